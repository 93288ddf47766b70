/*
 * Reads and flips a tobble's pinned state through the shared tobbles() store, reports a failed
 * change with showError, and builds a one-action popup menu for it.
 */
#include "views/kit/FavoritePin.h"

#include "core/Notices.h"
#include "core/Tobbles.h"

#include <QCoreApplication>
#include <QMenu>

QString FavoritePin::actionText(const Tobble& tobble)
{
    return tobbles().isPinned(tobble.name()) ? QCoreApplication::translate("FavoritePin", "Unpin")
                                             : QCoreApplication::translate("FavoritePin", "Pin to Favorites");
}

void FavoritePin::toggle(const Tobble& tobble)
{
    const bool pinned = tobbles().isPinned(tobble.name());
    // The result tests true on success; otherwise its error() carries the message shown below.
    const auto changed = pinned ? tobbles().unpin(tobble) : tobbles().pin(tobble);
    if (changed)
        return;
    const QString message = pinned ? QCoreApplication::translate("FavoritePin", "%1 could not be unpinned: %2")
                                   : QCoreApplication::translate("FavoritePin", "%1 could not be pinned: %2");
    showError(QCoreApplication::translate("FavoritePin", "Error"),
        message.arg(tobble.localizedDescription, changed.error().message));
}

void FavoritePin::popupMenu(const Tobble& tobble, QWidget* parent, QPoint globalPosition)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("favoritePinMenu"));
    menu->setAccessibleName(QCoreApplication::translate("FavoritePin", "Favorites"));
    // The menu deletes itself once closed, so callers keep no pointer to it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* action = menu->addAction(actionText(tobble));
    action->setObjectName(QStringLiteral("favoritePinAction"));
    // The lambda holds its own copy of the tobble, so the action still works after the caller's
    // copy is gone.
    QObject::connect(action, &QAction::triggered, menu, [tobble] { toggle(tobble); });
    // Rows a finger can hit, and the whole menu over the window it came from.
    menu->setStyleSheet(QStringLiteral("QMenu::item { padding: 12px 24px; }"));
    const QRect window = parent->window()->geometry();
    const QSize size = menu->sizeHint();
    // Clamps the position so the menu stays inside the parent's window: with the window running
    // from 0 to 399 and a menu 150 wide, x 350 becomes 249.
    menu->popup({qBound(window.left(), globalPosition.x(), window.right() - size.width()),
        qBound(window.top(), globalPosition.y(), window.bottom() - size.height())});
    menu->setActiveAction(action); // Enter picks it at once, as a keyboard user expects
}
