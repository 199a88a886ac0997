// The bookkeeping of an attack that throws or fires something the attack-effects pass flies:
// the clock since the last throw, the marker that launches it, and the landing point.
#pragma once

#include "bosses/state/boss_step.h"
#include "core/vector_math.h"

namespace game {

// Every step of a throwing attack: the clock grows by dt, and a shown marker is taken down
// once the clock has passed `showSeconds`.
void KeepThrowClock(const BossStep& step, float showSeconds);
// Throws from the boss's position toward the landing point: the marker goes up with its time
// at 0, the throw's path is set and the clock starts again.
void ThrowToward(const BossStep& step, const Vector3& landing);
// The ground under (x, z) searched from the height, or the height itself when none is found.
float GroundHeightOr(const BossStep& step, float x, float z, float fromHeight);

}  // namespace game
