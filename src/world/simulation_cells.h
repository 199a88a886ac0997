#pragma once

#include <cstdint>

#include "world/block_ids.h"
#include "world/world_coords.h"

// The cell keys and written-block records shared by the block simulations (liquids,
// falling blocks, fire).

// A block position packed into 64 bits: bits 0..9 hold y + 448, bits 10..30 z and
// bits 31..51 x, each of x and z offset by -2^20 and taken mod 2^21; bits 52..63 are 0.
using CellKey = std::uint64_t;

inline constexpr std::int32_t kCellKeyOffset = 1048576;
inline constexpr std::uint64_t kCellKeyFieldMask = 0x1FFFFFu;

// Only for in-range y (IsBlockYInRange); callers test it first.
inline CellKey PackCellKey(std::int32_t x, std::int32_t y, std::int32_t z)
{
    const auto field = [](std::int32_t v) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v - kCellKeyOffset)) & kCellKeyFieldMask;
    };
    return (field(x) << 31) | (field(z) << 10) | static_cast<std::uint64_t>(y - kMinBlockY);
}

inline std::int32_t CellKeyX(CellKey key)
{
    return static_cast<std::int32_t>((key >> 31) & kCellKeyFieldMask) - kCellKeyOffset;
}
inline std::int32_t CellKeyY(CellKey key) { return static_cast<std::int32_t>(key & 0x3FFu) + kMinBlockY; }
inline std::int32_t CellKeyZ(CellKey key)
{
    return static_cast<std::int32_t>((key >> 10) & kCellKeyFieldMask) - kCellKeyOffset;
}

// One block written by a simulation, for the session to broadcast and to hand on.
struct BlockChange {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    BlockId id = 0;
};
