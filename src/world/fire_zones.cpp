/*
 * Decides where fire may not spread, in two parts: cities and villages, judged by column, and
 * dungeons, judged by height as well. The first answer is cached per 4 x 4 cell of columns, while
 * the second is worked out on every call that gets past it. The lists in FireProtection are
 * scratch space, cleared before each search.
 */
#include "world/fire_zones.h"

#include <cstdlib>

#include "world/world.h"

namespace {

constexpr std::int32_t kCityMarginBlocks = 6;
constexpr std::int32_t kVillageReachBlocks = 28;
constexpr std::int32_t kPlanReachBlocks = 3;
constexpr std::int32_t kPlanHeightMarginBlocks = 3;
constexpr std::int32_t kEntranceReachBlocks = 5;
constexpr std::int32_t kEntranceHeightBlocks = 5;

// The centre of the 4 x 4 cell: the two low bits replaced by binary 10.
std::int32_t CellCentre(std::int32_t v) { return (v & ~3) | 2; }

// Without isPlainPiece every village piece found protects the cell; with it, only those that are
// not plain do.
bool IsSettlementCell(const World& world, FireProtection& protection, const FireZoneQueries& queries,
                      std::int32_t cx, std::int32_t cz)
{
    if (queries.isInCity && queries.isInCity(cx, cz, kCityMarginBlocks)) return true;
    protection.villagePieces.clear();
    world.FindVillagesNear(cx, cz, kVillageReachBlocks, protection.villagePieces);
    for (const StructurePlacement& piece : protection.villagePieces) {
        if (!queries.isPlainPiece || !queries.isPlainPiece(piece)) return true;
    }
    return false;
}

// Without describePlan nothing counts as a dungeon.
bool IsInDungeon(const World& world, FireProtection& protection, const FireZoneQueries& queries, std::int32_t x,
                 std::int32_t y, std::int32_t z)
{
    protection.plans.clear();
    if (world.FindStructurePlansNear(x, z, kPlanReachBlocks, protection.plans) <= 0 || !queries.describePlan)
        return false;
    for (const auto& plan : protection.plans) {
        FirePlanExtent extent;
        if (!plan || !queries.describePlan(*plan, extent)) continue;
        // A plan spanning heights 20 to 35 protects 17 to 38.
        if (y >= extent.lowestY - kPlanHeightMarginBlocks && y <= extent.highestY + kPlanHeightMarginBlocks)
            return true;
        // The way in has no lower limit: with the entrance at 64, everything from 69 down is
        // protected within 5 blocks on each axis.
        if (std::abs(x - extent.entranceX) <= kEntranceReachBlocks &&
            std::abs(z - extent.entranceZ) <= kEntranceReachBlocks && y <= extent.entranceY + kEntranceHeightBlocks)
            return true;
    }
    return false;
}

}  // namespace

std::uint64_t FireProtectionCellKey(std::int32_t x, std::int32_t z)
{
    // The shift rounds down, so -4 to -1 share cell -1. The cast to 32 bits keeps a negative z
    // from filling the upper half with ones.
    const std::uint64_t high = static_cast<std::uint32_t>(x >> 2);
    const std::uint64_t low = static_cast<std::uint32_t>(z >> 2);
    return (high << 32) | low;
}

bool IsFireProtected(const World& world, FireProtection& protection, const FireZoneQueries& queries,
                     std::int32_t x, std::int32_t y, std::int32_t z)
{
    const std::uint64_t key = FireProtectionCellKey(x, z);
    auto found = protection.cache.find(key);
    bool settled;
    if (found != protection.cache.end()) {
        settled = found->second;
    } else {
        // All 16 columns share the answer for the centre: x = 13 lies in 12 to 15 and asks for 14.
        settled = IsSettlementCell(world, protection, queries, CellCentre(x), CellCentre(z));
        // Past the limit the whole cache goes; lost answers are simply worked out again.
        if (protection.cache.size() > kFireProtectionCacheLimit) protection.cache.clear();
        protection.cache.emplace(key, settled);
    }
    if (settled) return true;
    // Dungeons depend on the height as well, so this part is asked every time.
    return IsInDungeon(world, protection, queries, x, y, z);
}
