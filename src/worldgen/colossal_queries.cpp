#include "worldgen/colossal_queries.h"

// Carves and finds the colossal structures once «Colossal structures I: definitions, siting and the first shapes» lands.
void CarveColossalsInColumn(WorldGenerator&, std::int32_t, std::int32_t, const std::array<ChunkSection*, kColumnSlotCount>&,
                            std::int32_t, std::int32_t, const std::int32_t*)
{
}

// Carves and finds the colossal structures once «Colossal structures I: definitions, siting and the first shapes» lands.
bool ColossalOccupiesArea(WorldGenerator&, std::int32_t, std::int32_t, std::int32_t, std::int32_t) { return false; }

// Carves and finds the colossal structures once «Colossal structures I: definitions, siting and the first shapes» lands.
void CollectColossalsNear(WorldGenerator&, std::int32_t, std::int32_t, std::int32_t,
                          std::vector<std::shared_ptr<const DungeonPlan>>&)
{
}
