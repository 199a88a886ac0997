#include "colossal/shapes/later_shapes.h"

#include <algorithm>

// Comes with «Colossal structures II and their stages in play».
std::shared_ptr<const DungeonPlan> PlanJotunn(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    (void)generator, (void)definition, (void)regionX, (void)regionZ, (void)siteX, (void)siteZ;
    (void)rollState;
    return nullptr;
}

// Comes with «Colossal structures II and their stages in play».
void CarveJotunn(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    (void)generator, (void)plan, (void)cx, (void)cz, (void)sections, (void)yMin, (void)yMax, (void)columnHeights;
}

// Comes with «Colossal structures II and their stages in play».
void JotunnSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    (void)plan;
    out = {};
}

