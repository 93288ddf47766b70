#pragma once

#include "core/Tobble.h"

#include <QByteArray>
#include <QList>

#include <mutex>
#include <optional>

// The favorites list last stored or read whole, with its bytes. Every write reads the stored list
// first, and that is nearly always the one this process wrote last: a comparison of its bytes then
// stands in for a decode, which costs more than the write itself.
class KnownFavorites
{
public:
    std::optional<QList<Tobble>> find(const QByteArray& bytes) const;
    void remember(const QByteArray& bytes, const QList<Tobble>& favorites);

private:
    mutable std::mutex m_mutex;
    QByteArray m_bytes;
    QList<Tobble> m_favorites;
};
