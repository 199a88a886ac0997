#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "world/block_ids.h"
#include "world/world_coords.h"

// What the block simulations (liquids, falling blocks, fire) share: the packed key of a
// block position, one block a simulation wrote, and the blocks a liquid may replace.

// A block position packed into 64 bits:
//   bits 0..9   y + 448 (0..767)
//   bits 10..30 (z - 1048576) mod 2^21
//   bits 31..51 (x - 1048576) mod 2^21
//   bits 52..63 zero
// Only positions with y in range are ever packed into a stored key.
using CellKey = std::uint64_t;

inline constexpr std::int32_t kCellKeyBias = 1048576;
inline constexpr std::uint64_t kCellKeyFieldMask = 0x1FFFFFu;

inline CellKey PackCellKey(std::int32_t x, std::int32_t y, std::int32_t z)
{
    const std::uint64_t kx = (static_cast<std::uint32_t>(x) - static_cast<std::uint32_t>(kCellKeyBias)) & kCellKeyFieldMask;
    const std::uint64_t kz = (static_cast<std::uint32_t>(z) - static_cast<std::uint32_t>(kCellKeyBias)) & kCellKeyFieldMask;
    const std::uint64_t ky = static_cast<std::uint32_t>(y + 448) & 0x3FFu;
    return (kx << 31) | (kz << 10) | ky;
}

inline CellKey PackCellKey(const Vector3i& p) { return PackCellKey(p.x, p.y, p.z); }

inline Vector3i UnpackCellKey(CellKey key)
{
    return {static_cast<std::int32_t>((key >> 31) & kCellKeyFieldMask) - kCellKeyBias,
            static_cast<std::int32_t>(key & 0x3FFu) - 448,
            static_cast<std::int32_t>((key >> 10) & kCellKeyFieldMask) - kCellKeyBias};
}

// One block written by a simulation; the session broadcasts it and feeds it to the others.
struct BlockChange {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    BlockId id = 0;

    bool operator==(const BlockChange&) const = default;
};

// The twelve blocks a spreading liquid replaces: air and the small loose plants.
inline bool IsFlowThroughBlock(BlockId id)
{
    switch (id) {
    case 0: case 9: case 10: case 17: case 19: case 27: case 28: case 32: case 35: case 84: case 85: case 86:
        return true;
    default:
        return false;
    }
}
