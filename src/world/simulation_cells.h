#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "core/hash.h"
#include "core/vector_math.h"
#include "world/block_ids.h"
#include "world/world_coords.h"

// What the block simulations (liquids, falling blocks, fire) share: the packed key of a
// block position, one block a simulation wrote, and the blocks a liquid may replace.

inline constexpr std::int32_t kLowestBlockY = kMinBlockY;
inline constexpr std::int32_t kHighestBlockY = kMaxBlockY;

// Any 32-bit height, one read from a file too: the difference is taken in 64 bits.
constexpr bool IsCellHeightInRange(std::int32_t y)
{
    return static_cast<std::int64_t>(y) >= kLowestBlockY && static_cast<std::int64_t>(y) <= kHighestBlockY;
}

// A packed block position: bits 0..9 y + 448, bits 10..30 z, bits 31..51 x (both
// offset by 2^20 and taken modulo 2^21), bits 52..63 zero. Only positions with y in
// range are ever packed into a stored key.
using CellKey = std::uint64_t;

constexpr CellKey MakeCellKey(std::int32_t x, std::int32_t y, std::int32_t z)
{
    const auto field = [](std::int32_t v) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v) - 1048576u) & 0x1FFFFFu;
    };
    return (field(x) << 31) | (field(z) << 10) | (static_cast<std::uint64_t>(y - kLowestBlockY) & 0x3FFu);
}

constexpr CellKey MakeCellKey(const Vector3i& p) { return MakeCellKey(p.x, p.y, p.z); }

constexpr Vector3i DecodeCellKey(CellKey key)
{
    return {static_cast<std::int32_t>((key >> 31) & 0x1FFFFFu) - 1048576,
            static_cast<std::int32_t>(key & 0x3FFu) + kLowestBlockY,
            static_cast<std::int32_t>((key >> 10) & 0x1FFFFFu) - 1048576};
}

using CellLevelMap = std::unordered_map<CellKey, std::uint8_t, Fnv1aKeyHash>;
using CellKeySet = std::unordered_set<CellKey, Fnv1aKeyHash>;

// One block written by a simulation; the session broadcasts it and feeds it to the others.
struct BlockChange {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    BlockId id = blocks::kAir;

    bool operator==(const BlockChange&) const = default;
};

// The twelve blocks a spreading liquid replaces: air and the small land plants.
inline constexpr std::array<bool, 256> kFlowThroughBlocks = [] {
    std::array<bool, 256> table{};
    for (BlockId id : {blocks::kAir, blocks::kFlowerRed, blocks::kFlowerYellow, blocks::kTallGrass, blocks::kPebbles,
                       blocks::kMushroomRed, blocks::kMushroomBrown, blocks::kDryTallGrass, blocks::kDeadBush,
                       blocks::kFlowerBlue, blocks::kFlowerWhite, blocks::kFlowerPink})
        table[id] = true;
    return table;
}();

constexpr bool IsFlowThroughBlock(BlockId id) { return kFlowThroughBlocks[id]; }
