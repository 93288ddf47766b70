#pragma once

#include "core/Tobble.h"

#include <QPoint>
#include <QString>

class QWidget;

// Pinning a tobble to the favorites or unpinning it, as a cell's menu and the share screen's button
// offer it. A change that cannot be stored is shown as an error notice.
namespace FavoritePin {
// "Pin to Favorites" or "Unpin", for the tobble as it stands now.
QString actionText(const Tobble& tobble);
void toggle(const Tobble& tobble);
// A menu with that one action at the given point, which closes by itself.
void popupMenu(const Tobble& tobble, QWidget* parent, QPoint globalPosition);
} // namespace FavoritePin
