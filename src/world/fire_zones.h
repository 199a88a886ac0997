// Where fire may not burn: cities, village pieces and dungeon walls, asked of the layers
// above through the queries the session fills in. Reads the world; keeps its own cache.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/hash.h"
#include "world/settlement_buildings.h"

struct World;

// The horizontal bounds, heights and surface entrance of a dungeon plan, as fire reads them.
struct FirePlanExtent {
    std::int32_t x0 = 0;
    std::int32_t z0 = 0;
    std::int32_t x1 = 0;
    std::int32_t z1 = 0;
    std::int32_t lowestY = 0;
    std::int32_t highestY = 0;
    std::int32_t entranceX = 0;
    std::int32_t entranceY = 0;
    std::int32_t entranceZ = 0;
};

// The questions of protected places that only the layers above the world can answer; the
// session fills them in. Left empty: nothing is in a city, every village piece protects, and
// no dungeon plan can be read (so none protects).
struct FireZoneQueries {
    // Whether (x, z) lies in a city or near one of its roads, within margin blocks.
    std::function<bool(std::int32_t x, std::int32_t z, std::int32_t margin)> isInCity;
    // A plain village piece (no index, a prefab open to all that is no well and no villagers'
    // or guards' building) does not protect.
    std::function<bool(const StructurePlacement& piece)> isPlainPiece;
    // Fills the extent of a plan; false when it cannot be read.
    std::function<bool(const DungeonPlan& plan, FirePlanExtent& out)> describePlan;
};

// The cached answers per 4 x 4 block cell, and the scratch lists of the searches.
struct FireProtection {
    std::unordered_map<std::uint64_t, bool, Fnv1aKeyHash> cache;
    std::vector<StructurePlacement> villagePieces;
    std::vector<std::shared_ptr<const DungeonPlan>> plans;
};

inline constexpr std::size_t kFireProtectionCacheLimit = 16384;

// The cache key of the 4 x 4 cell holding (x, z): x >> 2 in the high half, z >> 2 in the
// low half, each masked to 32 bits so that a negative z cannot spill into the x half.
std::uint64_t FireProtectionCellKey(std::int32_t x, std::int32_t z);

// Settlements (cities and villages) and dungeons are protected: fire lit by hand burns
// there, but nothing catches fire from it.
bool IsFireProtected(const World& world, FireProtection& protection, const FireZoneQueries& queries,
                     std::int32_t x, std::int32_t y, std::int32_t z);
