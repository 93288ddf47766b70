/*
 * Watches paints across the application and fires painted() once, when every tobble cell in sight
 * has painted its image over its placeholder. Each paint of an AnimatedImageView that has a
 * placeholder marks that view, then pageIsPainted checks whether every visible cell in every
 * top-level window has a marked view. On the first yes the filter sets m_done, takes itself off
 * the application and emits painted().
 */
#include "views/main/FirstGridPage.h"

#include "views/images/AnimatedImageView.h"
#include "views/main/TobblesCollectionViewCell.h"

#include <QApplication>
#include <QEvent>

bool FirstGridPage::eventFilter(QObject* watched, QEvent* event)
{
    // The filter always returns false, so every paint still reaches its widget.
    if (event->type() != QEvent::Paint || m_done)
        return false;
    auto* view = qobject_cast<AnimatedImageView*>(watched);
    if (!view || view->placeholder().isNull())
        return false;
    m_painted.insert(view);
    if (pageIsPainted()) {
        m_done = true;
        QCoreApplication::instance()->removeEventFilter(this);
        emit painted();
    }
    return false;
}

bool FirstGridPage::pageIsPainted() const
{
    int inSight = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (auto* cell : window->findChildren<TobblesCollectionViewCell*>()) {
            if (!cell->isVisible() || cell->visibleRegion().isEmpty())
                continue;
            if (!m_painted.contains(cell->animatedImageView()))
                return false;
            ++inSight;
        }
    }
    // With no cell in sight the page does not count as painted, so an empty grid never fires the
    // signal.
    return inSight > 0;
}
