#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QPropertyAnimation;
class QToolButton;
class ViewController;

// A stack of screens under a navigation bar. The bar shows the top screen's navigation item: its
// title view in the middle, its bar button items, and a back button when there is a screen to go
// back to. Pushing slides the new screen in from the trailing edge, popping slides it out; the
// screen below stays where it is. Escape or Alt+Left goes back. A screen leaving the stack is
// deleted.
class NavigationController : public QWidget
{
    Q_OBJECT
public:
    static constexpr int barHeight = 52;
    static constexpr int transitionMs = 300;

    // Takes ownership of the root screen.
    explicit NavigationController(ViewController* root, QWidget* parent = nullptr);
    ~NavigationController() override;

    // Takes ownership.
    void pushViewController(ViewController* screen, bool animated);
    // Nothing happens on the root screen.
    void popViewController(bool animated);
    const QList<ViewController*>& viewControllers() const { return m_stack; }
    ViewController* topViewController() const { return m_stack.isEmpty() ? nullptr : m_stack.last(); }
    bool isTransitioning() const { return !m_transition.isNull(); }

    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden);
    QWidget* navigationBar() const { return m_bar; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showNavigationItemOf(ViewController* screen);
    void clearBar();
    void placeScreens();
    QRect contentRect() const;
    // From and to are in screen widths right of the content's left edge, so a resize while the
    // screen slides keeps it sliding to the right place.
    void slide(ViewController* screen, int fromWidths, int toWidths, std::function<void()> done);
    QPoint slidePosition(int widths) const;
    void finishTransition();

    QWidget* m_bar;
    QHBoxLayout* m_leftItems;
    QHBoxLayout* m_titleArea;
    QHBoxLayout* m_rightItems;
    QToolButton* m_backButton;
    QList<ViewController*> m_stack;
    QPointer<QPropertyAnimation> m_transition;
    std::function<void()> m_transitionDone;
    int m_slideFrom = 0;
    int m_slideTo = 0;
    bool m_barHidden = false;
};
