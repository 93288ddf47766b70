#pragma once

#include "core/Tobble.h"

#include <QList>

// The order of the favorites set. Pinned tobbles stand first, in the order they were pinned; the
// others follow, the last sent first, and only they count towards the cap. A send moves a tobble to
// the front of the others and never moves or pushes out a pin; this bends the plain move-to-front
// rule on purpose, so a pin stays where the user put it.
namespace FavoritesOrder {

bool holds(const QList<Tobble>& list, const QString& name);
// The set as shown: the pins, then the sent tobbles that are not pinned, up to the cap.
QList<Tobble> shown(const QList<Tobble>& pins, const QList<Tobble>& sent, qsizetype limit);
// The sent list after a send: the tobble first, then the others, keeping `limit` tobbles that are not
// pinned (pinned ones in the list are kept, hidden, for when they are unpinned).
QList<Tobble> sentFirst(QList<Tobble> sent, const Tobble& tobble, const QList<Tobble>& pins, qsizetype limit);
// The pins with the tobble last; unchanged when it is pinned already.
QList<Tobble> pinnedLast(QList<Tobble> pins, const Tobble& tobble);
QList<Tobble> unpinned(QList<Tobble> pins, const Tobble& tobble);

} // namespace FavoritesOrder
