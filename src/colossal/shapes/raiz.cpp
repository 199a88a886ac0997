#include "colossal/shapes/raiz.h"

// Stand-in until the raiz shape is built: it plans and carves nothing.
std::shared_ptr<const DungeonPlan> PlanRaiz(WorldGenerator&, const ColossalDefinition&, std::int32_t, std::int32_t,
                                            std::int32_t, std::int32_t, std::int32_t, std::uint32_t)
{
    return nullptr;
}

void CarveRaiz(WorldGenerator&, const DungeonPlan&, std::int32_t, std::int32_t, const ColumnSections&, std::int32_t,
              std::int32_t, const std::int32_t*)
{
}
