// Where the hazards a boss leaves stand right now, and how strongly they show: a thrown or
// dropped hazard on its way, a burning strip's width as it spreads and fades, a timed ground
// effect's glow, and whether a point stands on a basalt column that has risen.
#pragma once

#include "core/vector_math.h"
#include "creatures/world/boss_effect_records.h"

namespace creatures {
class CreatureWorld;
}  // namespace creatures

namespace game {

// A lobbed hazard on its arc, or a dropped one hanging until its last 0.45 s and falling.
Vector3 MovingHazardPoint(const creatures::FallingHazard& hazard);
// The strip's current half-width: spreading over its ramp, narrowing in its last 1.5 s.
float EffectFadeFactor(const creatures::BurningGround& strip);
// True when the point stands on a basalt column risen at least 0.25 s ago.
bool PointOnRisenColumn(const creatures::CreatureWorld& creatures, const Vector3& point);

}  // namespace game
