#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class BarButtonItem;

// What the navigation bar shows for one screen: a title view (else the title text) in the middle,
// bar button items on either side, and the back button unless the screen hides it. The item owns
// its widgets; the bar borrows them while the screen is on top.
class NavigationItem : public QObject
{
    Q_OBJECT
public:
    explicit NavigationItem(QObject* parent = nullptr);
    ~NavigationItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QWidget* titleView() const { return m_titleView; }
    // Takes ownership; replaces (and deletes) the previous title view.
    void setTitleView(QWidget* view);
    const QList<BarButtonItem*>& leftBarButtonItems() const { return m_left; }
    const QList<BarButtonItem*>& rightBarButtonItems() const { return m_right; }
    // Take ownership of the items.
    void setLeftBarButtonItems(const QList<BarButtonItem*>& items);
    void setRightBarButtonItems(const QList<BarButtonItem*>& items);
    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides);

signals:
    void changed();

private:
    void adopt(const QList<BarButtonItem*>& items);

    QString m_title;
    QPointer<QWidget> m_titleView;
    QList<BarButtonItem*> m_left;
    QList<BarButtonItem*> m_right;
    bool m_hidesBackButton = false;
};
