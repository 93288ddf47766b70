/*
 * Pure list operations on tobbles, matched by name only. Each returns a new list and stores
 * nothing.
 */
#include "core/FavoritesOrder.h"

#include <algorithm>

bool FavoritesOrder::holds(const QList<Tobble>& list, const QString& name)
{
    return std::ranges::find(list, name, &Tobble::_name) != list.end();
}

QList<Tobble> FavoritesOrder::shown(const QList<Tobble>& pins, const QList<Tobble>& sent, qsizetype limit)
{
    QList<Tobble> set = pins;
    qsizetype others = 0;
    for (const Tobble& tobble : sent) {
        // The cap is checked before each entry, so a limit of 0 shows only the pins, and a
        // negative limit never matches and shows all.
        if (others == limit)
            break;
        if (holds(set, tobble._name))
            continue;
        set.append(tobble);
        ++others;
    }
    return set;
}

QList<Tobble> FavoritesOrder::sentFirst(
    QList<Tobble> sent, const Tobble& tobble, const QList<Tobble>& pins, qsizetype limit)
{
    // Removing any entry with the same name first means a resend moves the tobble instead of
    // duplicating it.
    sent.removeIf([&](const Tobble& entry) { return entry._name == tobble._name; });
    sent.prepend(tobble);
    qsizetype others = 0;
    // The counter rises only for unpinned entries. With limit 2 and [A, P, B, C] where P is
    // pinned, C is the third unpinned entry and is removed.
    sent.removeIf([&](const Tobble& entry) { return !holds(pins, entry._name) && ++others > limit; });
    return sent;
}

QList<Tobble> FavoritesOrder::pinnedLast(QList<Tobble> pins, const Tobble& tobble)
{
    if (!holds(pins, tobble._name))
        pins.append(tobble);
    return pins;
}

QList<Tobble> FavoritesOrder::unpinned(QList<Tobble> pins, const Tobble& tobble)
{
    pins.removeIf([&](const Tobble& entry) { return entry._name == tobble._name; });
    return pins;
}
