/*
 * Keeps a stack of ViewController screens under a bar whose left, title and right rows hold the
 * top screen's item widgets beside a fixed back button. Push and pop settle any running slide
 * through finishTransition, change the stack, refill the bar with showNavigationItemOf, then slide
 * one screen by its position and hide or delete the other when it ends. placeScreens lays out the
 * bar and screens on each resize or bar toggle and retargets a running slide from m_slideFrom and
 * m_slideTo.
 */
#include "views/kit/NavigationController.h"

#include "views/kit/Appearance.h"
#include "views/kit/BarButtonItem.h"
#include "views/kit/FocusRing.h"
#include "views/kit/NavigationItem.h"
#include "views/kit/ViewController.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QShortcut>
#include <QToolButton>

namespace {

class BackButton : public QToolButton
{
public:
    explicit BackButton(QWidget* parent)
        : QToolButton(parent)
    {
        setObjectName(QStringLiteral("backButton"));
        setAccessibleName(NavigationController::tr("Back"));
        setToolTip(accessibleName());
        setMinimumSize(BarButtonItem::minimumSide, BarButtonItem::minimumSide);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(
            isDown() ? QColor(255, 255, 255, 150) : QColor(Qt::white), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Back points where the user's language came from: left, or right in Arabic.
        const QPointF c = QRectF(rect()).center();
        const qreal x = isRightToLeft() ? -5 : 5;
        // Tip at the centre less x, ends at the centre plus x and 10 up or down: with x 5 the
        // chevron is 10 wide and 20 tall.
        painter.drawPolyline(QList<QPointF> {c + QPointF(x, -10), c + QPointF(-x, 0), c + QPointF(x, 10)});
        if (hasFocus())
            FocusRing::paint(painter, rect());
    }
};

QHBoxLayout* itemRow(Qt::Alignment alignment)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->setAlignment(alignment);
    return row;
}
} // namespace

NavigationController::NavigationController(ViewController* root, QWidget* parent)
    : QWidget(parent)
    , m_bar(new QWidget(this))
    , m_leftItems(itemRow(Qt::AlignLeft | Qt::AlignVCenter))
    , m_titleArea(itemRow(Qt::AlignCenter))
    , m_rightItems(itemRow(Qt::AlignRight | Qt::AlignVCenter))
    , m_backButton(new BackButton(m_bar))
{
    setObjectName(QStringLiteral("navigationController"));
    m_bar->setObjectName(QStringLiteral("navigationBar"));
    m_bar->setAccessibleName(tr("Navigation bar"));
    m_bar->setAutoFillBackground(true);
    Appearance::follow(m_bar, [this] {
        QPalette palette = m_bar->palette();
        palette.setColor(QPalette::Window, Appearance::shared().colors().chrome);
        palette.setColor(QPalette::WindowText, Qt::white);
        m_bar->setPalette(palette);
    });

    auto* grid = new QGridLayout(m_bar);
    grid->setContentsMargins(4, 0, 4, 0);
    grid->setSpacing(0);
    // The back button stays first in the left row for good: clearBar skips it and item buttons are
    // added after it.
    m_leftItems->addWidget(m_backButton);
    grid->addLayout(m_leftItems, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addLayout(m_titleArea, 0, 1, Qt::AlignCenter);
    grid->addLayout(m_rightItems, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    grid->setColumnStretch(0, 1); // equal sides keep the title in the middle
    grid->setColumnStretch(2, 1);
    connect(m_backButton, &QToolButton::clicked, this, [this] { popViewController(true); });

    // With WidgetWithChildrenShortcut these keys fire only while focus is inside this controller;
    // on the root the pop does nothing.
    for (const QKeySequence& back : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left)}) {
        auto* shortcut = new QShortcut(back, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] { popViewController(true); });
    }

    root->setParent(this);
    m_stack.append(root);
    showNavigationItemOf(root);
    placeScreens();
}

NavigationController::~NavigationController()
{
    if (m_transition)
        m_transition->stop();
    clearBar();
}

void NavigationController::pushViewController(ViewController* screen, bool animated)
{
    // A running slide ends first, so below is the settled top and the earlier closure has hidden
    // or deleted its screen.
    finishTransition();
    ViewController* below = topViewController();
    screen->setParent(this);
    m_stack.append(screen);
    showNavigationItemOf(screen);
    const QRect content = contentRect();
    screen->setGeometry(content);
    screen->raise();
    screen->show();
    screen->setFocus(Qt::OtherFocusReason);
    // Animated, the old top stays shown under the incoming screen and hides only when the slide
    // from one width off ends.
    if (!animated || Appearance::shared().reducesMotion()) {
        below->hide();
        return;
    }
    slide(screen, 1, 0, [below] { below->hide(); });
}

void NavigationController::popViewController(bool animated)
{
    if (m_stack.size() <= 1)
        return;
    finishTransition();
    // Taken off before the bar refills, so showNavigationItemOf counts the new stack and hides the
    // back button once only the root is left.
    ViewController* leaving = m_stack.takeLast();
    ViewController* below = topViewController();
    showNavigationItemOf(below);
    const QRect content = contentRect();
    below->setGeometry(content);
    below->show();
    below->setFocus(Qt::OtherFocusReason);
    // Raised over the one below so it slides out on top, from 0 to 1 width.
    leaving->raise();
    const auto remove = [leaving] {
        leaving->hide();
        leaving->deleteLater();
    };
    if (!animated || Appearance::shared().reducesMotion()) {
        remove();
        return;
    }
    slide(leaving, 0, 1, remove);
}

void NavigationController::setNavigationBarHidden(bool hidden)
{
    m_barHidden = hidden;
    placeScreens();
}

void NavigationController::resizeEvent(QResizeEvent*)
{
    placeScreens();
}

void NavigationController::showNavigationItemOf(ViewController* screen)
{
    // Each refill empties the rows and drops every stack item's changed connections to this, so
    // only the item shown is followed.
    clearBar();
    NavigationItem& item = screen->navigationItem();
    m_backButton->setVisible(m_stack.size() > 1 && !item.hidesBackButton());
    for (BarButtonItem* button : item.leftBarButtonItems())
        m_leftItems->addWidget(button), button->show();
    if (QWidget* title = item.titleView())
        m_titleArea->addWidget(title), title->show();
    for (BarButtonItem* button : item.rightBarButtonItems())
        m_rightItems->addWidget(button), button->show();
    // Only the top screen's item refills the bar; a change to a covered screen's item waits until
    // it is shown again, when its item is read afresh.
    connect(&item, &NavigationItem::changed, this, [this, screen] {
        if (screen == topViewController())
            showNavigationItemOf(screen);
    });
}

// The bar's widgets go back to the screens whose items own them.
void NavigationController::clearBar()
{
    for (QHBoxLayout* row : {m_leftItems, m_titleArea, m_rightItems}) {
        for (int i = row->count() - 1; i >= 0; --i) {
            QWidget* widget = row->itemAt(i)->widget();
            if (!widget || widget == m_backButton)
                continue;
            row->removeWidget(widget);
            widget->hide();
            // Unparented, the widget is deleted by its item, not with the bar.
            widget->setParent(nullptr);
        }
    }
    for (ViewController* screen : std::as_const(m_stack))
        disconnect(&screen->navigationItem(), &NavigationItem::changed, this, nullptr);
}

void NavigationController::placeScreens()
{
    m_bar->setVisible(!m_barHidden);
    m_bar->setGeometry(0, 0, width(), barHeight);
    const QRect content = contentRect();
    for (ViewController* screen : std::as_const(m_stack))
        if (!isTransitioning() || screen != m_transition->targetObject())
            screen->setGeometry(content);
    // The sliding screen only takes the new size; its animation's ends are recomputed from the
    // stored widths, so a resize mid-slide still ends at the new edge.
    if (isTransitioning()) {
        if (auto* sliding = qobject_cast<QWidget*>(m_transition->targetObject()))
            sliding->resize(content.size());
        m_transition->setStartValue(slidePosition(m_slideFrom));
        m_transition->setEndValue(slidePosition(m_slideTo));
    }
}

QRect NavigationController::contentRect() const
{
    // Bar hidden, content fills the whole height from 0; shown, it starts barHeight (52) down.
    const int top = m_barHidden ? 0 : barHeight;
    return {0, top, width(), height() - top};
}

void NavigationController::slide(ViewController* screen, int fromWidths, int toWidths, std::function<void()> done)
{
    // DeleteWhenStopped disposes of the animation once stopped; m_transition is a QPointer, so it
    // reads null afterwards.
    auto* animation = new QPropertyAnimation(screen, "pos", this);
    animation->setDuration(transitionMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    m_slideFrom = fromWidths;
    m_slideTo = toWidths;
    animation->setStartValue(slidePosition(fromWidths));
    animation->setEndValue(slidePosition(toWidths));
    m_transition = animation;
    m_transitionDone = std::move(done);
    screen->move(slidePosition(fromWidths));
    connect(animation, &QPropertyAnimation::finished, this, &NavigationController::finishTransition);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QPoint NavigationController::slidePosition(int widths) const
{
    const QRect content = contentRect();
    // A pushed screen comes in from where the user's language ends a line.
    const int across = isRightToLeft() ? -widths : widths;
    // For example, content 400 wide at y 52: widths 1 gives (400, 52) left-to-right and (-400, 52)
    // right-to-left.
    return content.topLeft() + QPoint(across * content.width(), 0);
}

// Ends the running transition at its end state, so a new one starts from a settled stack.
void NavigationController::finishTransition()
{
    if (m_transition) {
        QPropertyAnimation* animation = m_transition;
        m_transition.clear();
        auto* screen = qobject_cast<QWidget*>(animation->targetObject());
        if (screen)
            screen->move(animation->endValue().toPoint());
        // m_transition is cleared and the connection dropped before stop, so a finished signal
        // from stopping cannot re-enter with this animation.
        disconnect(animation, nullptr, this, nullptr);
        animation->stop();
    }
    // std::exchange empties the closure before it runs, so it runs once even if it leads back
    // here.
    if (auto done = std::exchange(m_transitionDone, nullptr))
        done();
}
