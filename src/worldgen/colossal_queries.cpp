#include "worldgen/colossal_queries.h"

void CarveColossalsInColumn(WorldGenerator&, std::int32_t, std::int32_t, const std::array<ChunkSection*, kColumnSlotCount>&,
                            std::int32_t, std::int32_t, const std::int32_t*)
{
}

bool ColossalOccupiesArea(WorldGenerator&, std::int32_t, std::int32_t, std::int32_t, std::int32_t) { return false; }

void CollectColossalsNear(WorldGenerator&, std::int32_t, std::int32_t, std::int32_t,
                          std::vector<std::shared_ptr<const DungeonPlan>>&)
{
}
