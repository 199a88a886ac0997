/*
 * Builds a temple plan for a seed and site by running the temple's planner on one fixed
 * definition.
 */
#include "planned_temple.h"

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/templo.h"
#include "worldgen/world_generator.h"

std::shared_ptr<const DungeonPlan> PlannedTemple(std::int32_t seed, std::int32_t x, std::int32_t z)
{
    // Static, because a ColossalPlan points to its definition and the returned plan outlives this
    // call.
    static const ColossalDefinition definition = [] {
        ColossalDefinition d;
        d.id = "templo";
        d.name = "Templo";
        d.shape = kShapeTemplo;
        d.site = kSiteDesierto;
        d.priority = 11;
        d.footprintRadius = 120;
        return d;
    }();
    WorldGenerator generator(seed);
    return PlanTemplo(generator, definition, 0, 0, x, z, ColossalRollState(seed));
}
