/*
 * Shows one swatch per variant that has a skin tone, keeping m_variants and m_swatches
 * index-aligned so check() can match swatches to tobbles by name. Picking a swatch re-checks the
 * row and emits variantChosen. setVariants rebuilds the row, and place() lays the swatches out
 * again on every resize.
 */
#include "views/share/SkinToneRow.h"

#include "core/SkinTones.h"
#include "views/kit/SkinToneSwatch.h"

#include <QSignalBlocker>
#include <QStyle>

namespace {
constexpr int spacing = 6;
} // namespace

SkinToneRow::SkinToneRow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("skinToneRow"));
    setAccessibleName(tr("Skin tone of this tobble"));
}

void SkinToneRow::setVariants(const QList<Tobble>& variants, const Tobble& shown)
{
    // Old swatches are deleted first, so a second call replaces the row rather than adding to it.
    qDeleteAll(m_swatches);
    m_swatches.clear();
    m_variants.clear();
    for (const Tobble& variant : variants) {
        const auto tone = SkinTones::toneOf(variant);
        // A variant without a tone gets neither a swatch nor an entry in m_variants, keeping both
        // lists aligned.
        if (!tone)
            continue;
        auto* swatch = new SkinToneSwatch(*tone, swatchSide, this);
        swatch->setObjectName(QString(u"toneSwatch-" % QLatin1StringView(SkinTones::options().at(size_t(*tone)).key)));
        // Toggled, as on the skin tone screen: a toggle action of an assistive tool counts too.
        connect(swatch, &SkinToneSwatch::toggled, this, [this, chosen = variant] {
            check(chosen);
            emit variantChosen(chosen);
        });
        m_variants.append(variant);
        m_swatches.append(swatch);
        swatch->show();
    }
    check(shown);
    place();
}

int SkinToneRow::rowWidth() const
{
    // Swatches plus the gaps between them, so three swatches give 3 × 50 − 6 = 144 pixels.
    return m_swatches.isEmpty() ? 0 : int(m_swatches.size()) * (swatchSide + spacing) - spacing;
}

void SkinToneRow::check(const Tobble& shown)
{
    for (qsizetype i = 0; i < m_swatches.size(); ++i) {
        // Blocked so that setting the state programmatically does not fire toggled and re-emit
        // variantChosen.
        const QSignalBlocker quiet(m_swatches[i]);
        m_swatches[i]->setChecked(m_variants[i].name() == shown.name());
    }
}

void SkinToneRow::resizeEvent(QResizeEvent*)
{
    place();
}

// Centred in the row, the first tone where the user's language starts a line.
void SkinToneRow::place()
{
    int left = (width() - rowWidth()) / 2;
    for (SkinToneSwatch* swatch : m_swatches) {
        swatch->setGeometry(QStyle::visualRect(
            layoutDirection(), rect(), QRect(left, (height() - swatchSide) / 2, swatchSide, swatchSide)));
        left += swatchSide + spacing;
    }
}
