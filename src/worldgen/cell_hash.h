#pragma once

#include <cstdint>

#include "world/world_coords.h"

// The hashes the settlement and cave planners draw their choices from. Every choice
// of a planned cell is one of these hashes with a fixed salt, so any generator of a
// world makes the same plan for the same cell. All arithmetic wraps in 32 bits.

// The finaliser shared by every coordinate hash.
inline std::uint32_t MixHash(std::uint32_t v)
{
    v ^= v >> 13;
    v *= 0x5BD1E995u;
    v ^= v >> 15;
    return v;
}

// The settlement hash of a cell (a, b) and a salt.
inline std::uint32_t CellHash(std::int32_t a, std::int32_t b, std::uint32_t salt)
{
    return MixHash(static_cast<std::uint32_t>(a) * 0x8DA6B343u ^ static_cast<std::uint32_t>(b) * 0xCB1AB31Fu ^ salt);
}

// The salt of the k-th hash of a numbered series (tries, entries, races): each step
// moves the base by the y multiplier of the coordinate hash.
inline std::uint32_t SeriesSalt(std::uint32_t base, std::uint32_t k)
{
    return (base + k * 0xD8163841u) ^ 0xD89AF8D2u;
}

// The cache key of a planning cell: x in the high 32 bits, the 32 bits of z below.
inline std::uint64_t CellKey(std::int32_t cellX, std::int32_t cellZ) { return ColumnKey(cellX, cellZ); }

// a + b wrapping in 32 bits like the hashes. Planned coordinates of the outermost cells
// may pass the end of the 32-bit range; they wrap instead of overflowing.
inline std::int32_t WrapAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// a - b wrapping in 32 bits: the offset between two wrapped coordinates.
inline std::int32_t WrapSub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// The lowest block coordinate of cell `cell` of `size` blocks, wrapping like the
// hashes do for the outermost cells.
inline std::int32_t CellOrigin(std::int32_t cell, std::int32_t size)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(cell) * static_cast<std::uint32_t>(size));
}
