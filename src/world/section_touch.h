#pragma once

#include <cstdint>

#include "world/block_edit_types.h"
#include "world/world_coords.h"

// Appends the section of a cell and, when the cell lies on a section border, the
// neighbour section across it (slots outside 0..23 are left for the consumer to skip).
inline void AppendSectionWithBorders(SectionKeyList& list, std::int32_t x, std::int32_t y, std::int32_t z)
{
    const std::int32_t cx = ColumnOf(x);
    const std::int32_t cz = ColumnOf(z);
    const std::int32_t s = SlotOfY(y);
    const std::uint64_t key = ColumnKey(cx, cz);
    list.emplace_back(key, s);
    const std::int32_t lx = LocalOf(x);
    const std::int32_t ly = LocalOf(y);
    const std::int32_t lz = LocalOf(z);
    if (ly == 0) list.emplace_back(key, s - 1);
    if (ly == 31) list.emplace_back(key, s + 1);
    if (lx == 0) list.emplace_back(ColumnKey(cx - 1, cz), s);
    if (lx == 31) list.emplace_back(ColumnKey(cx + 1, cz), s);
    if (lz == 0) list.emplace_back(ColumnKey(cx, cz - 1), s);
    if (lz == 31) list.emplace_back(ColumnKey(cx, cz + 1), s);
}
