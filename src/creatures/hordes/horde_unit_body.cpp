/*
 * Derives a horde unit's sizes and shooting reach from its species, and refreshes the light values
 * stored on the unit at intervals.
 */
#include "creatures/hordes/horde_unit_body.h"

#include <algorithm>

#include "models/definitions/creature_species.h"
#include "world/world.h"

namespace creatures {

namespace {

constexpr float kLightSeconds = 0.3f;
constexpr float kLightLevels = 15.0f;

}  // namespace

void SizeUnit(HordeUnit& unit, const game::CreatureSpecies& kind, float scale)
{
    unit.scale = scale;
    unit.width = scale * kind.width;
    unit.height = scale * kind.height;
    // Reach takes the larger of body and model: width 0.7 and boundsWidth 1.2 at scale 2 give
    // width 1.4 but reachWidth 2.4.
    unit.reachWidth = scale * std::max(kind.width, kind.boundsWidth);
    unit.reachHeight = scale * std::max(kind.boundsHeight, kind.height);
}

float RangedReach(const game::CreatureSpecies& kind)
{
    return kind.rangedKind != game::RangedKind::kNone && kind.rangedRange > 0.0f ? kind.rangedRange : 0.0f;
}

void SampleUnitLight(HordeUnit& unit, World& world, float dt)
{
    unit.lightTimer -= dt;
    if (unit.lightTimer > 0.0f) return;
    // Restarts from the full interval instead of adding to the remainder, so a long dt still costs
    // one sample.
    unit.lightTimer = kLightSeconds;
    const Vector3 middle{unit.position.x, unit.position.y + unit.height * 0.5f, unit.position.z};
    // Level 12 becomes 0.8.
    unit.blockLight = static_cast<float>(world.BlockLightAt(middle)) / kLightLevels;
    unit.skyLight = static_cast<float>(world.SkyLightAt(middle)) / kLightLevels;
}

}  // namespace creatures
