#include "views/kit/SheetView.h"

#include "platform/Platform.h"
#include "views/kit/Appearance.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int cardMaximumWidth = 480;
constexpr int buttonHeight = 48;
constexpr QColor dimming {0, 0, 0, 110};
} // namespace

SheetView::SheetView(QWidget& presenter, const QString& title)
    : QWidget(presenter.window())
    , m_card(new QWidget(this))
    , m_content(new QVBoxLayout)
{
    setAccessibleName(title);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    m_card->setObjectName(QStringLiteral("sheetCard"));
    m_card->setAutoFillBackground(true);
    Appearance::follow(m_card, [this] {
        QPalette palette = m_card->palette();
        palette.setColor(QPalette::Window, Appearance::shared().colors().screen);
        palette.setColor(QPalette::WindowText, Appearance::shared().colors().text);
        m_card->setPalette(palette);
    });
    auto* titleLabel = new QLabel(title, m_card);
    titleLabel->setObjectName(QStringLiteral("sheetTitle"));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setWordWrap(true);
    QFont font = titleLabel->font();
    font.setBold(true);
    font.setPixelSize(17);
    titleLabel->setFont(font);
    auto* layout = new QVBoxLayout(m_card);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    layout->addWidget(titleLabel);
    layout->addLayout(m_content);
    parentWidget()->installEventFilter(this);
}

void SheetView::present()
{
    m_opener = window()->focusWidget();
    setGeometry(parentWidget()->rect());
    placeCard();
    raise();
    show();
    const QList<QWidget*> controls = focusableControls();
    (controls.isEmpty() ? this : controls.first())->setFocus(Qt::OtherFocusReason);
    m_focusTrap
        = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepFocusInside(now); });
}

void SheetView::dismiss()
{
    parentWidget()->removeEventFilter(this);
    disconnect(m_focusTrap);
    if (m_opener && m_opener->isVisible() && m_opener->isEnabled())
        m_opener->setFocus(Qt::OtherFocusReason);
    hide();
    emit dismissed();
    close();
}

QPushButton* SheetView::addAction(const QString& text, const QString& objectName, std::function<void()> handler)
{
    auto* button = new QPushButton(text, m_card);
    button->setObjectName(objectName);
    button->setAccessibleName(text);
    button->setMinimumHeight(buttonHeight);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this, [this, handler = std::move(handler)] {
        dismiss();
        if (handler)
            handler();
    });
    m_content->addWidget(button);
    return button;
}

// Follows the window's size; the card sits at the bottom, centred, as wide as it may be.
bool SheetView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

QList<QWidget*> SheetView::focusableControls() const
{
    QList<QWidget*> controls;
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (isAncestorOf(widget) && widget->isVisibleTo(this) && widget->isEnabled()
            && (widget->focusPolicy() & Qt::TabFocus))
            controls.append(widget);
    }
    return controls;
}

// Tab and Shift+Tab go round the sheet's controls. A sheet being hidden hands focus on as any widget.
bool SheetView::focusNextPrevChild(bool next)
{
    if (!isVisible())
        return QWidget::focusNextPrevChild(next);
    const QList<QWidget*> controls = focusableControls();
    if (controls.isEmpty()) {
        setFocus(Qt::TabFocusReason);
        return true;
    }
    const qsizetype count = controls.size();
    const qsizetype at = controls.indexOf(window()->focusWidget());
    const qsizetype target = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    controls[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// Focus that something else moves to the window below (a screen that appears, a shortcut) comes
// back; a sheet opened over this one keeps it.
void SheetView::keepFocusInside(QWidget* now)
{
    if (!now || now->window() != window() || !isVisible())
        return;
    for (QWidget* widget = now; widget; widget = widget->parentWidget()) {
        if (qobject_cast<SheetView*>(widget))
            return;
    }
    const QList<QWidget*> controls = focusableControls();
    (controls.isEmpty() ? this : controls.first())->setFocus(Qt::OtherFocusReason);
}

void SheetView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SheetView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), dimming);
}

void SheetView::resizeEvent(QResizeEvent*)
{
    placeCard();
}

// A thumb reaches the card at the bottom edge; a pointer finds it in the middle of a desktop's
// window, where it does not sit far below the screen it came from.
void SheetView::placeCard()
{
    const int cardWidth = qMin(width(), cardMaximumWidth);
    const int cardHeight = qMin(height(), m_card->sizeHint().height());
    const int top = Platform::deviceChassis().isDesktop() ? (height() - cardHeight) / 2 : height() - cardHeight;
    m_card->setGeometry((width() - cardWidth) / 2, top, cardWidth, cardHeight);
}

// A tap on the dimmed window outside the card closes the sheet.
void SheetView::mousePressEvent(QMouseEvent* event)
{
    if (!m_card->geometry().contains(event->position().toPoint()))
        dismiss();
}
