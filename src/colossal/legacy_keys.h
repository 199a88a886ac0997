// The keys a world saved by an older generator keeps: the village cells, dungeon cells and
// colossal regions where its players built, edited or explored, so that those places keep
// their old form (or, for colossal structures, get none).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/list_keys.h"

struct PlacedFurniture;
struct World;
struct WorldGenerator;

// A rectangle of block columns, bounds inclusive.
struct KeyRectangle {
    std::int32_t x0 = 0;
    std::int32_t z0 = 0;
    std::int32_t x1 = 0;
    std::int32_t z1 = 0;
};

// Accepts the pieces that do not count as a change (ones the settlements place themselves).
using PieceFilter = std::function<bool(const PlacedFurniture& piece)>;

inline constexpr std::int32_t kLegacyVillageCellBlocks = 160;
inline constexpr std::int32_t kLegacyDungeonCellBlocks = 1024;

std::uint64_t VillageCellLegacyKey(std::int32_t cellX, std::int32_t cellZ);
std::uint64_t DungeonCellLegacyKey(std::int32_t cellX, std::int32_t cellZ);

// What players changed in the world: each column with an edit other than spread water as its
// 32 x 32 blocks, each piece the generator did not place (unless the filter accepts it), each
// crop, as one block.
std::vector<KeyRectangle> ChangedAreasOf(const World& world, const PieceFilter& filter);

// The generator behind the World, or null when it has none of ours.
WorldGenerator* GeneratorOfWorld(World& world);

// The village cells within `margin` of a change, sorted and unique.
std::vector<std::uint64_t> CollectChangedVillageCells(const World& world, std::int32_t margin,
                                                      const PieceFilter& filter);

// The dungeon cells whose dungeon (ordinary or trench, forced) a change overlaps, with the
// extra keys retagged as dungeon keys; sorted and unique.
std::vector<std::uint64_t> CollectChangedDungeonKeys(const World& world, WorldGenerator& generator,
                                                     const std::vector<std::uint64_t>& extraKeys);

// The regions whose forced plan of definition `definitionIndex` a change or one of the given
// rectangles overlaps (grown by 208 for a bioma site); empty for an index outside the list.
std::vector<std::uint64_t> CollectChangedColossalRegions(const World& world, WorldGenerator& generator,
                                                         const std::vector<KeyRectangle>& rectangles,
                                                         std::int32_t definitionIndex);
