#pragma once

#include <array>
#include <cstdint>

#include "world/block_ids.h"

// The block sets that decide what the voxel mesher draws and what the section
// visibility flood walks through. Constant tables, usable in constant expressions.

namespace mesh_classes {
inline constexpr std::uint8_t kSmallPlant = 1u << 0;
inline constexpr std::uint8_t kMineral = 1u << 1;
inline constexpr std::uint8_t kDrawnAsModel = 1u << 2;

inline constexpr std::array<BlockId, 13> kSmallPlantIds = {
    blocks::kFlowerRed,   blocks::kFlowerYellow, blocks::kTallGrass,   blocks::kPebbles,    blocks::kMushroomRed,
    blocks::kMushroomBrown, blocks::kDryTallGrass, blocks::kDeadBush,  blocks::kKelp,       blocks::kSeaGrass,
    blocks::kFlowerBlue,  blocks::kFlowerWhite,  blocks::kFlowerPink,
};

// Drawn by the prop and model passes instead of the section mesh: every partial block
// and four full-size ones that still have a model of their own.
inline constexpr std::array<BlockId, 4> kModelButNotPartialIds = {
    blocks::kCactus, blocks::kCrate, blocks::kDwarfPillar, blocks::kCobaltBeam};

constexpr std::array<std::uint8_t, 256> MakeTable()
{
    std::array<std::uint8_t, 256> bits{};
    for (BlockId id : kSmallPlantIds) bits[id] |= kSmallPlant;
    bits[blocks::kCoalOre] |= kMineral;
    bits[blocks::kIronOre] |= kMineral;
    for (int id = blocks::kCopperOre; id <= blocks::kPyrite; ++id) bits[id] |= kMineral;
    for (int id = blocks::kGoldOre; id <= blocks::kMirageCrystal; ++id) bits[id] |= kMineral;
    for (int id = blocks::kAdamantite; id <= blocks::kAlphaStone; ++id) bits[id] |= kMineral;
    for (int id = 0; id < 256; ++id) {
        if (block_class::kTable[id] & block_class::kPartial) bits[id] |= kDrawnAsModel;
    }
    for (BlockId id : kModelButNotPartialIds) bits[id] |= kDrawnAsModel;
    return bits;
}

inline constexpr std::array<std::uint8_t, 256> kTable = MakeTable();
}  // namespace mesh_classes

// The terrain generator defines tests of the same names for itself in a layer this one
// cannot link, so these live in their own namespace.
namespace scene {
// The small plants: flowers, grasses, pebbles, mushrooms, dead bush, kelp and sea grass.
constexpr bool IsBlockInGroupA(BlockId id) { return (mesh_classes::kTable[id] & mesh_classes::kSmallPlant) != 0; }
// The ore and mineral blocks 24, 25, 67-83, 96-116 and 137-159.
constexpr bool IsBlockInGroupB(BlockId id) { return (mesh_classes::kTable[id] & mesh_classes::kMineral) != 0; }
}  // namespace scene

// Furniture, stations, rails, traps, stalactites, slabs, stairs, placed corals, fire and
// the like: left out of section meshes because other passes draw them.
constexpr bool IsBlockDrawnAsModel(BlockId id)
{
    return (mesh_classes::kTable[id] & mesh_classes::kDrawnAsModel) != 0;
}
