#include "views/options/SkinToneViewController.h"

#include "core/Logger.h"
#include "platform/Platform.h"
#include "platform/SelectionFeedback.h"
#include "views/kit/FocusRing.h"
#include "views/kit/NamedImage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int optionSide = 64;
constexpr int optionSpacing = 12;
constexpr int headingHeight = 32;
constexpr QColor selectedRing {0x2d, 0x8c, 0xff};

constexpr std::array<const char*, SkinToneViewController::optionCount> optionNames {
    QT_TRANSLATE_NOOP("SkinToneViewController", "Default skin tone"),
    QT_TRANSLATE_NOOP("SkinToneViewController", "Light skin tone"),
    QT_TRANSLATE_NOOP("SkinToneViewController", "Medium-light skin tone"),
    QT_TRANSLATE_NOOP("SkinToneViewController", "Medium skin tone"),
    QT_TRANSLATE_NOOP("SkinToneViewController", "Medium-dark skin tone"),
    QT_TRANSLATE_NOOP("SkinToneViewController", "Dark skin tone"),
    QT_TRANSLATE_NOOP("SkinToneViewController", "Deepest skin tone"),
};

// One option: its face, a ring while selected, the focus ring while focused.
class SkinToneButton : public QPushButton
{
public:
    SkinToneButton(int index, QWidget* parent)
        : QPushButton(parent)
    {
        setCheckable(true);
        setAutoExclusive(false);
        setFlat(true);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setFixedSize(optionSide, optionSide);
        setObjectName(QStringLiteral("btnSkinToneOption%1").arg(index));
        setAccessibleName(QCoreApplication::translate("SkinToneViewController", optionNames.at(size_t(index))));
        setIcon(NamedImage::icon(QStringLiteral("skin-tone-option-%1").arg(index)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        icon().paint(&painter, rect().adjusted(6, 6, -6, -6));
        if (isChecked()) {
            painter.setPen(QPen(selectedRing, 3));
            painter.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
        }
        if (hasFocus())
            FocusRing::paint(painter, rect());
    }
};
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
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    std::array<QPointer<QPushButton>*, optionCount> outlets {&btnSkinToneOption0, &btnSkinToneOption1,
        &btnSkinToneOption2, &btnSkinToneOption3, &btnSkinToneOption4, &btnSkinToneOption5, &btnSkinToneOption6};
    for (int index = 0; index < optionCount; ++index) {
        auto* button = new SkinToneButton(index, this);
        *outlets.at(size_t(index)) = button;
        connect(button, &QPushButton::clicked, this, [this, index] { skinToneDidSelect(index); });
    }
}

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

void SkinToneViewController::viewWillAppear(bool)
{
    toggleSkinToneButton(0);
}

void SkinToneViewController::skinToneDidSelect(int index)
{
    toggleSkinToneButton(index);
    if (feedbackGenerator)
        feedbackGenerator->selectionChanged();
}

void SkinToneViewController::toggleSkinToneButton(int index)
{
    log().warning([&] { return QStringLiteral("toggleSkinToneButton:%1").arg(index); });
    deselectAllSkinToneButtons();
    const auto all = buttons();
    QPushButton* chosen = index >= 0 && index < optionCount ? all.at(size_t(index)) : nullptr;
    if (!chosen) {
        log().error([&] { return QStringLiteral("buttons[%1] == nil??").arg(index); });
        return;
    }
    log().info([&] { return chosen->objectName(); });
    chosen->setChecked(true);
}

void SkinToneViewController::deselectAllSkinToneButtons()
{
    for (QPushButton* button : buttons()) {
        if (!button)
            continue;
        button->setChecked(false);
        button->setDown(false);
    }
}

// The options in rows, centred, as many across as fit.
void SkinToneViewController::layoutSubviews()
{
    const int step = optionSide + optionSpacing;
    const int perRow = qBound(1, (width() - optionSpacing) / step, optionCount);
    const int rows = (optionCount + perRow - 1) / perRow;
    const int top = qMax(headingHeight + optionSpacing, (height() - rows * step) / 3);
    m_heading->setGeometry(0, top - headingHeight - optionSpacing, width(), headingHeight);
    const auto all = buttons();
    for (int index = 0; index < optionCount; ++index) {
        const int row = index / perRow;
        const int inRow = qMin(perRow, optionCount - row * perRow);
        const int left = (width() - inRow * step + optionSpacing) / 2;
        if (QPushButton* button = all.at(size_t(index)))
            button->move(left + (index % perRow) * step, top + row * step);
    }
}
