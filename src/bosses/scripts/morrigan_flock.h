// Where the crow witch re-forms after turning into a flock: behind her target, or close round
// it, on ground near its height, with room for her body and a clear view of it.
#pragma once

#include "bosses/state/boss_step.h"
#include "core/vector_math.h"

namespace game {

// Tries 7 angles × 3 distances behind the target, then 7 rings × 12 places round it, and
// gives the first place that fits (its ground height in y); false when none of the 105 does.
bool FindFlockReformPoint(const BossStep& step, const Vector3& target, Vector3& point);

}  // namespace game
