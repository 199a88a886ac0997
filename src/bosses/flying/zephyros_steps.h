// The sky lord's moves inside its hall: its flight between the floor and the ceiling, the
// circle round its target, the target's speed it watches, its breaking step and its four
// attacks' steps.
#pragma once

#include "bosses/flying/celestial_terms.h"
#include "core/vector_math.h"

namespace game {

// The body's height per size scale.
inline constexpr float kSkyLordHeight = 24.5f;

// Every half second the target's horizontal speed over the last half second.
void SampleTargetSpeed(FlyingBossFrame& frame);
// One flight step toward the goal at most at `speed`: never below the ground + 2 (rising at up
// to 12 blocks/s), never with its head in the ceiling, stopped sideways by a wall.
void HallFlyToward(CelestialStep& call, const Vector3& goal, float speed, float responsiveness);
// Holding where it is.
void HallHold(CelestialStep& call, float speed, float responsiveness);
// Circling 18 blocks round the target at `share` of its flight speed, facing it.
void HallCircle(CelestialStep& call, float share);
// Its breaking step: a slab ahead of its body, wider above the shoulders.
void BreakSkyLordPath(CelestialStep& call);

// The running attack's step; the attack has its entry.
void RunCelestialArc(CelestialStep& call, const BossAttack& entry);
void RunGravityWell(CelestialStep& call, const BossAttack& entry);
void RunTwinTornadoes(CelestialStep& call, const BossAttack& entry);
void RunMeteorRain(CelestialStep& call, const BossAttack& entry);

}  // namespace game
