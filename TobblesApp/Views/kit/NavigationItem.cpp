/*
 * Holds one screen's bar content and deletes the widgets it was given; each setter emits changed,
 * the bar button setters through adopt.
 */
#include "views/kit/NavigationItem.h"

#include "views/kit/BarButtonItem.h"

NavigationItem::NavigationItem(QObject* parent)
    : QObject(parent)
{
}

// The bar may hold the widgets as its children; they go with the item that owns them.
NavigationItem::~NavigationItem()
{
    // m_titleView is a QPointer, so a title view already deleted elsewhere reads null here and is
    // skipped.
    delete m_titleView;
    qDeleteAll(m_left);
    qDeleteAll(m_right);
}

void NavigationItem::setTitle(const QString& title)
{
    m_title = title;
    emit changed();
}

void NavigationItem::setTitleView(QWidget* view)
{
    delete m_titleView;
    m_titleView = view;
    emit changed();
}

void NavigationItem::setLeftBarButtonItems(const QList<BarButtonItem*>& items)
{
    qDeleteAll(m_left);
    m_left = items;
    adopt(items);
}

void NavigationItem::setRightBarButtonItems(const QList<BarButtonItem*>& items)
{
    qDeleteAll(m_right);
    m_right = items;
    adopt(items);
}

void NavigationItem::setHidesBackButton(bool hides)
{
    m_hidesBackButton = hides;
    emit changed();
}

void NavigationItem::adopt(const QList<BarButtonItem*>& items)
{
    for (BarButtonItem* item : items)
        connect(item, &QObject::destroyed, this, [this, item] {
            m_left.removeOne(item);
            m_right.removeOne(item);
        });
    emit changed();
}
