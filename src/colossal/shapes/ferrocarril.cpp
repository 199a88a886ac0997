#include "colossal/shapes/ferrocarril.h"

// Stand-in: it plans and carves nothing until the ferrocarril shape of «Colossal structures I: definitions,
// siting and the first shapes» is built.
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

// The track comes with the ferrocarril's planner («Colossal structures I: definitions, siting and the first shapes»).
bool FerrocarrilCartSpot(const DungeonPlan& plan, Vector3& position, float& heading)
{
    (void)plan, (void)position, (void)heading;
    return false;
}
