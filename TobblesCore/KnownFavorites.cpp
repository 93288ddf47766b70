#include "core/KnownFavorites.h"

std::optional<QList<Tobble>> KnownFavorites::find(const QByteArray& bytes) const
{
    const std::lock_guard lock(m_mutex);
    if (m_bytes.isNull() || bytes != m_bytes)
        return std::nullopt;
    return m_favorites;
}

void KnownFavorites::remember(const QByteArray& bytes, const QList<Tobble>& favorites)
{
    const std::lock_guard lock(m_mutex);
    m_bytes = bytes;
    m_favorites = favorites;
}
