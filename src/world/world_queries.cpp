/*
 * Answers small read-only questions: block id tests, whether streaming has caught up, and terrain
 * or structure lookups passed on to the generator. The generator may be null, so each forwarding
 * method checks it first and otherwise leaves the caller's output untouched.
 */
#include "world/world_queries.h"

#include <algorithm>
#include <cmath>

#include "world/ray_pick.h"
#include "world/world.h"

namespace {


}  // namespace

bool IsOreBlock(BlockId id)
{
    return id == blocks::kCoalOre || id == blocks::kIronOre || (id >= blocks::kCopperOre && id <= blocks::kPyrite) ||
           (id >= blocks::kGoldOre && id <= blocks::kMirageCrystal) ||
           (id >= blocks::kAdamantite && id <= blocks::kAlphaStone);
}

bool IsWaterPlantBlock(BlockId id) { return id == blocks::kKelp || id == blocks::kSeaGrass; }

bool World::IsStreamingSettled() const
{
    // The centre test keeps a world that has not been streamed around any position yet, and whose
    // queues are therefore empty too, from counting as settled.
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
