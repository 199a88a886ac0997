#include "colossal/shapes/canon.h"

// Stand-in: it plans and carves nothing until the canon shape of «Colossal structures I: definitions,
// siting and the first shapes» is built.
std::shared_ptr<const DungeonPlan> PlanCanon(WorldGenerator&, const ColossalDefinition&, std::int32_t, std::int32_t,
                                            std::int32_t, std::int32_t, std::uint32_t)
{
    return nullptr;
}

void CarveCanon(WorldGenerator&, const DungeonPlan&, std::int32_t, std::int32_t, const ColumnSections&, std::int32_t,
              std::int32_t, const std::int32_t*)
{
}

const char* CanonRoomName(const DungeonPlan&, float, float, float) { return ""; }

void CanonSectionSlots(const DungeonPlan&, ColossalSectionSlotPairs& out) { out = {}; }
