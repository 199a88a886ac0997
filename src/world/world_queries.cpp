#include "world/world_queries.h"

#include <algorithm>
#include <cmath>

#include "world/ray_pick.h"
#include "world/world.h"

namespace {

// How far above a position the cover test looks.
inline constexpr std::int32_t kCoverScanCells = 64;

}  // namespace

bool IsOreBlock(BlockId id)
{
    return id == blocks::kCoalOre || id == blocks::kIronOre || (id >= blocks::kCopperOre && id <= blocks::kPyrite) ||
           (id >= blocks::kGoldOre && id <= blocks::kMirageCrystal) ||
           (id >= blocks::kAdamantite && id <= blocks::kAlphaStone);
}

bool IsWaterPlantBlock(BlockId id) { return id == blocks::kKelp || id == blocks::kSeaGrass; }

bool IsCoveredAbove(const World& world, const Vector3& position)
{
    const std::int32_t x = static_cast<std::int32_t>(std::floor(position.x));
    const std::int32_t y = static_cast<std::int32_t>(std::floor(position.y));
    const std::int32_t z = static_cast<std::int32_t>(std::floor(position.z));
    const std::int32_t top = std::min(y + kCoverScanCells, kMaxBlockY);
    for (std::int32_t cy = y + 1; cy <= top; ++cy) {
        const BlockId id = world.GetBlock(x, cy, z);
        if (id != blocks::kAir && !IsSmallPlantBlock(id)) return true;
    }
    return false;
}

void World::TakeChangedBlocks(std::vector<Vector3i>& list)
{
    list.clear();
    list.swap(marks.changedBlocks);
}

bool World::IsStreamingSettled() const
{
    return streaming.wantedColumns.empty() && streaming.pendingMeshRequests.empty() && streaming.jobsInFlight == 0 && streaming.centreCx != kUnknownCentre;
}

TerrainSample& World::SampleColumn(std::int32_t x, std::int32_t z, TerrainSample& out) const
{
    if (generator) out = generator->SampleTerrain(x, z);
    return out;
}

void World::FindVillagesNear(std::int32_t x, std::int32_t z, std::int32_t radius,
                             std::vector<StructurePlacement>& out) const
{
    if (generator) generator->FindVillagesNear(x, z, radius, out);
}

std::int32_t World::FindStructurePlansNear(std::int32_t x, std::int32_t z, std::int32_t radius,
                                           std::vector<std::shared_ptr<const DungeonPlan>>& out) const
{
    return generator ? generator->FindStructurePlansNear(x, z, radius, out) : 0;
}
