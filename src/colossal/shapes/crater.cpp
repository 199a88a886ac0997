#include "colossal/shapes/crater.h"

// Stand-in until the crater shape is built: it plans and carves nothing.
std::shared_ptr<const DungeonPlan> PlanCrater(WorldGenerator&, const ColossalDefinition&, std::int32_t, std::int32_t,
                                            std::int32_t, std::int32_t, std::uint32_t)
{
    return nullptr;
}

void CarveCrater(WorldGenerator&, const DungeonPlan&, std::int32_t, std::int32_t, const ColumnSections&, std::int32_t,
              std::int32_t, const std::int32_t*)
{
}

void CraterSectionSlots(const DungeonPlan&, ColossalSectionSlotPairs& out) { out = {}; }
