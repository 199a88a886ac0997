#include "colossal/shapes/columnata.h"

// Stand-in until the columnata shape is built: it plans and carves nothing.
std::shared_ptr<const DungeonPlan> PlanColumnata(WorldGenerator&, const ColossalDefinition&, std::int32_t, std::int32_t,
                                            std::int32_t, std::int32_t, std::uint32_t)
{
    return nullptr;
}

void CarveColumnata(WorldGenerator&, const DungeonPlan&, std::int32_t, std::int32_t, const ColumnSections&, std::int32_t,
              std::int32_t, const std::int32_t*)
{
}

void ColumnataSectionSlots(const DungeonPlan&, ColossalSectionSlotPairs& out) { out = {}; }
