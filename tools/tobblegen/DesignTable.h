#pragma once

#include <array>
#include <cstddef>

// The painters keep one row per design of a part (a face, a prop, a motion), in the declaration
// order of its enum, so that a design's row is found by its key's value.
namespace DesignTable {

template <typename Row, std::size_t count>
constexpr bool inKeyOrder(const std::array<Row, count>& rows)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (static_cast<std::size_t>(rows[i].key) != i)
            return false;
    }
    return true;
}

// Throws rather than reads past the end when an enum grows a design without its row.
template <typename Row, std::size_t count, typename Key>
const Row& row(const std::array<Row, count>& rows, Key key)
{
    return rows.at(static_cast<std::size_t>(key));
}

} // namespace DesignTable
