/*
 * Lays out seven skin tone swatches under a heading and keeps at most one checked, the one for the
 * stored tone. Each swatch's toggled signal goes to skinToneDidSelect, which re-checks that swatch
 * with signals blocked, stores a valid tone through chooseSkinTone and plays selection feedback.
 * viewWillAppear shows DataStore's tone the same quiet way, so showing a choice never starts a new
 * one. layoutSubviews places the swatches by hand in centred rows.
 */
#include "views/options/SkinToneViewController.h"

#include "core/DataStore.h"
#include "core/Logger.h"
#include "core/SkinToneChoice.h"
#include "core/SkinTones.h"
#include "platform/Platform.h"
#include "platform/SelectionFeedback.h"
#include "views/kit/Appearance.h"
#include "views/kit/SkinToneSwatch.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>

namespace {
constexpr int optionSide = 64;
constexpr int optionSpacing = 12;
constexpr int headingHeight = 32;
} // namespace

SkinToneViewController::SkinToneViewController(QWidget* parent)
    : ViewController(parent)
    , m_heading(new QLabel(tr("Choose a skin tone"), this))
{
    m_heading->setObjectName(QStringLiteral("headingLabel"));
    m_heading->setAlignment(Qt::AlignCenter);
    QFont font = m_heading->font();
    font.setPixelSize(17);
    font.setBold(true);
    m_heading->setFont(font);
    setObjectName(QStringLiteral("skinToneViewController"));
    setAccessibleName(tr("Skin Tones"));
    setAutoFillBackground(true);
    Appearance::follow(this, [this] {
        QPalette background = palette();
        background.setColor(QPalette::Window, Appearance::shared().colors().screen);
        background.setColor(QPalette::WindowText, Appearance::shared().colors().text);
        setPalette(background);
    });
    // The outlets are filled through pointers in index order, so btnSkinToneOption3 holds the
    // swatch made for tone 3.
    std::array<QPointer<QPushButton>*, optionCount> outlets {&btnSkinToneOption0, &btnSkinToneOption1,
        &btnSkinToneOption2, &btnSkinToneOption3, &btnSkinToneOption4, &btnSkinToneOption5, &btnSkinToneOption6};
    for (int index = 0; index < optionCount; ++index) {
        auto* button = new SkinToneSwatch(index, optionSide, this);
        button->setObjectName(QStringLiteral("btnSkinToneOption%1").arg(index));
        *outlets.at(size_t(index)) = button;
        // Toggled, not clicked: an assistive tool's toggle action changes the state without a click.
        // Choosing the chosen option unchecks it, and the choice checks it again.
        connect(button, &QPushButton::toggled, this, [this, index] { skinToneDidSelect(index); });
    }
}

// The QPointers read as null for any swatch already deleted; both callers skip or reject null
// entries.
std::array<QPushButton*, SkinToneViewController::optionCount> SkinToneViewController::buttons() const
{
    return {btnSkinToneOption0, btnSkinToneOption1, btnSkinToneOption2, btnSkinToneOption3, btnSkinToneOption4,
        btnSkinToneOption5, btnSkinToneOption6};
}

void SkinToneViewController::viewDidLoad()
{
    feedbackGenerator = &Platform::selectionFeedback();
    feedbackGenerator->prepare();
    setTitleLogo(QStringLiteral("big-logo-top-bar"));
}

// Shows the stored choice, which the grids show too.
void SkinToneViewController::viewWillAppear(bool)
{
    toggleSkinToneButton(DataStore::shared().skinTone());
}

void SkinToneViewController::skinToneDidSelect(int index)
{
    // Re-checking first keeps the option checked even when the toggle that got here was an uncheck
    // of the current one.
    toggleSkinToneButton(index);
    // Only an index that SkinTones::isOption accepts is stored; the check and the feedback happen
    // either way.
    if (SkinTones::isOption(index))
        chooseSkinTone(index);
    if (feedbackGenerator)
        feedbackGenerator->selectionChanged();
}

void SkinToneViewController::toggleSkinToneButton(int index)
{
    log().warning([&] { return QStringLiteral("toggleSkinToneButton:%1").arg(index); });
    // Clearing every swatch first is what keeps at most one checked.
    deselectAllSkinToneButtons();
    const auto all = buttons();
    // An index outside 0 to 6, such as -1 or 7, gives null, so all swatches stay unchecked after
    // the error is logged.
    QPushButton* chosen = index >= 0 && index < optionCount ? all.at(size_t(index)) : nullptr;
    if (!chosen) {
        log().error([&] { return QStringLiteral("buttons[%1] == nil??").arg(index); });
        return;
    }
    log().info([&] { return chosen->objectName(); });
    const QSignalBlocker quiet(chosen); // showing a choice is no choice
    chosen->setChecked(true);
}

void SkinToneViewController::deselectAllSkinToneButtons()
{
    for (QPushButton* button : buttons()) {
        if (!button)
            continue;
        // Blocking stops the uncheck from emitting toggled and calling skinToneDidSelect back;
        // setDown clears a pressed look left by a tap.
        const QSignalBlocker quiet(button);
        button->setChecked(false);
        button->setDown(false);
    }
}

// The options in rows, centred, as many across as fit.
void SkinToneViewController::layoutSubviews()
{
    const int step = optionSide + optionSpacing;
    // Worked example, 400 wide: step is 76, (400 - 12) / 76 gives 5 per row, so 7 options take 2
    // rows. At least 1 per row even in a very narrow view.
    const int perRow = qBound(1, (width() - optionSpacing) / step, optionCount);
    const int rows = (optionCount + perRow - 1) / perRow;
    // At 600 high with 2 rows, (600 - 152) / 3 is 149, so the rows start at 149 and the heading
    // sits at 105; the lower bound of 44 always leaves room for the heading above.
    const int top = qMax(headingHeight + optionSpacing, (height() - rows * step) / 3);
    m_heading->setGeometry(0, top - headingHeight - optionSpacing, width(), headingHeight);
    const auto all = buttons();
    for (int index = 0; index < optionCount; ++index) {
        const int row = index / perRow;
        const int inRow = qMin(perRow, optionCount - row * perRow);
        // Each row is centred on its own count: at 400 wide the full row of 5 starts at 16, the
        // row of 2 at 130.
        const int left = (width() - inRow * step + optionSpacing) / 2;
        if (QPushButton* button = all.at(size_t(index)))
            button->setGeometry(QStyle::visualRect(layoutDirection(), rect(),
                QRect(QPoint(left + (index % perRow) * step, top + row * step), button->size())));
    }
}
