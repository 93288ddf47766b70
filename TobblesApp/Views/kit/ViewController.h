#pragma once

#include <QWidget>

class NavigationController;
class NavigationItem;
struct StoryboardSegue;

// A screen with the life cycle the screens are written in:
// - viewDidLoad() once, before the screen first appears (or when loadViewIfNeeded() is called);
// - viewWillAppear() / viewDidAppear() each time it becomes visible, viewWillDisappear() /
//   viewDidDisappear() each time it stops being visible (window minimising aside);
// - a layout pass after every resize or layout request, at most one per event-loop turn:
//   layoutSubviews() places what the screen places by hand, then viewDidLayoutSubviews().
// A plain ViewController is a screen without logic of its own.
class ViewController : public QWidget
{
    Q_OBJECT
public:
    explicit ViewController(QWidget* parent = nullptr);
    ~ViewController() override;

    void loadViewIfNeeded();
    bool isViewLoaded() const { return m_loaded; }
    // What the navigation bar shows while this screen is on top.
    NavigationItem& navigationItem();
    // The navigation controller of this screen or of the screen it is embedded in; null when none.
    NavigationController* navigationController() const;

    // The layout pass runs on the next turn of the event loop; layoutIfNeeded() runs it now.
    void setNeedsLayout();
    void layoutIfNeeded();

    // Puts the named image, 54 × 38 and aspect-fit, in the navigation bar's title.
    void setTitleLogo(const QString& name);

    // Called before a segue from this screen shows its destination.
    virtual void prepareForSegue(StoryboardSegue& segue, QObject* sender);

protected:
    virtual void viewDidLoad() { }
    virtual void viewWillAppear(bool /*animated*/) { }
    virtual void viewDidAppear(bool /*animated*/) { }
    virtual void viewWillDisappear(bool /*animated*/) { }
    virtual void viewDidDisappear(bool /*animated*/) { }
    virtual void layoutSubviews() { }
    virtual void viewDidLayoutSubviews() { }

    bool event(QEvent* event) override;

private:
    void runLayoutPass();

    bool m_loaded = false;
    bool m_layoutPending = false;
    NavigationItem* m_navigationItem = nullptr;
};
