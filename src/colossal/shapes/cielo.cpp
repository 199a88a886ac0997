#include "colossal/shapes/cielo.h"

// Stand-in until the cielo shape is built: it plans and carves nothing.
std::shared_ptr<const DungeonPlan> PlanCielo(WorldGenerator&, const ColossalDefinition&, std::int32_t, std::int32_t,
                                            std::int32_t, std::int32_t, std::uint32_t)
{
    return nullptr;
}

void CarveCielo(WorldGenerator&, const DungeonPlan&, std::int32_t, std::int32_t, const ColumnSections&, std::int32_t,
              std::int32_t, const std::int32_t*)
{
}

void CieloSectionSlots(const DungeonPlan&, ColossalSectionSlotPairs& out) { out = {}; }

bool CieloWindAt(const DungeonPlan&, const Vector3&, SkyWindState& out)
{
    out = {};
    return false;
}
