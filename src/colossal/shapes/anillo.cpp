#include "colossal/shapes/anillo.h"

// Stand-in until the anillo shape is built: it plans and carves nothing.
std::shared_ptr<const DungeonPlan> PlanAnillo(WorldGenerator&, const ColossalDefinition&, std::int32_t, std::int32_t,
                                            std::int32_t, std::int32_t, std::uint32_t)
{
    return nullptr;
}

void CarveAnillo(WorldGenerator&, const DungeonPlan&, std::int32_t, std::int32_t, const ColumnSections&, std::int32_t,
              std::int32_t, const std::int32_t*)
{
}

const char* AnilloRoomName(const DungeonPlan&, float, float, float) { return ""; }

void AnilloSectionSlots(const DungeonPlan&, ColossalSectionSlotPairs& out) { out = {}; }
