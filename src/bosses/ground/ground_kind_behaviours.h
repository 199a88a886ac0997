// What some boss kinds do in every step of their AI, whatever attack runs: follow the
// target's height, puff sulphur, keep a tempo, break their way, remember their health and
// measure how still the target stands.
#pragma once

#include "core/vector_math.h"

namespace game {

struct BossStep;

// The behaviours of the boss's kind, in their fixed order; true when a beat falls in this
// step (the carillon's tempo, the ankhor's seconds).
bool RunKindBehaviours(BossStep& step, const Vector3& target);

// Adds beats to a beat counter kept below 4096; true when its whole part changed.
bool AdvanceBeatClock(float& clock, float beats);

}  // namespace game
