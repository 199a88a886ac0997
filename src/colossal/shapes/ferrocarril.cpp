#include "colossal/shapes/ferrocarril.h"

// Stand-in until the ferrocarril shape is built: it plans and carves nothing.
std::shared_ptr<const DungeonPlan> PlanFerrocarril(WorldGenerator&, const ColossalDefinition&, std::int32_t, std::int32_t,
                                            std::int32_t, std::int32_t, std::int32_t, std::uint32_t)
{
    return nullptr;
}

void CarveFerrocarril(WorldGenerator&, const DungeonPlan&, std::int32_t, std::int32_t, const ColumnSections&, std::int32_t,
              std::int32_t, const std::int32_t*)
{
}

const char* FerrocarrilRoomName(const DungeonPlan&, float, float, float) { return ""; }

void FerrocarrilSectionSlots(const DungeonPlan&, ColossalSectionSlotPairs& out) { out = {}; }
