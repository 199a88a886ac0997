#include "colossal/shapes/taller.h"

// Stand-in until the taller shape is built: it plans and carves nothing.
std::shared_ptr<const DungeonPlan> PlanTaller(WorldGenerator&, const ColossalDefinition&, std::int32_t, std::int32_t,
                                            std::int32_t, std::int32_t, std::uint32_t)
{
    return nullptr;
}

void CarveTaller(WorldGenerator&, const DungeonPlan&, std::int32_t, std::int32_t, const ColumnSections&, std::int32_t,
              std::int32_t, const std::int32_t*)
{
}

const char* TallerRoomName(const DungeonPlan&, float, float, float) { return ""; }

void TallerSectionSlots(const DungeonPlan&, ColossalSectionSlotPairs& out) { out = {}; }
