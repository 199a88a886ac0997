/*
 * Chooses which of the two sea shapes answers a room-name or section-slot query, by the shape in
 * the plan's definition.
 */
#include "colossal/shapes/sea_colossal.h"

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/atlantida.h"
#include "colossal/shapes/maelstrom.h"

namespace {

bool IsDrownedCity(const DungeonPlan& plan)
{
    // The pointers are tested before the shape is read; a plan lacking either goes to the
    // maelstrom's functions.
    return plan.colossal != nullptr && plan.colossal->definition != nullptr &&
           plan.colossal->definition->shape == kShapeAtlantida;
}

}  // namespace

const char* SeaColossalRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    return IsDrownedCity(plan) ? AtlantidaRoomName(plan, x, y, z) : MaelstromRoomName(plan, x, y, z);
}

void SeaColossalSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    if (IsDrownedCity(plan))
        AtlantidaSectionSlots(plan, out);
    else
        MaelstromSectionSlots(plan, out);
}
