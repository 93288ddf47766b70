#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class TabBarButton;
class TabBarDelegate;

// The row of tabs under the grid, one per catalog set, built when the bar is put into a view.
// A tap makes that tab the active one and, while a delegate is attached, stores and publishes it.
class TabBar : public QWidget
{
    Q_OBJECT
public:
    explicit TabBar(QWidget* parent = nullptr);

    TabBarDelegate* delegate = nullptr;
    const QList<TabBarButton*>& buttons() const { return m_buttons; }

    void buttonClicked(QObject* sender);
    TabBarButton* tabBarButtonFor(int id, const QString& iconActive, const QString& iconInactive);

protected:
    // Builds the buttons; called when the bar gets a parent view.
    virtual void willMoveToSuperview(QWidget* superview);
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void moveFocus(TabBarButton* from, int step);

    QHBoxLayout* m_layout;
    QList<TabBarButton*> m_buttons;
};
