// The choice of a walking boss's next attack, made in each step in which none runs: the idle
// gates (rest, awakening, standing guard), then the candidate lists of its body and its kind,
// tried in a fixed order; the first candidate whose conditions hold starts and ends the step.
#pragma once

#include "core/vector_math.h"

namespace game {

struct BossStep;

// True when the boss was dealt with this step (an attack started, or it was made to stand or
// walk home); false lets the ordinary creature behaviour move it toward the target. `beat` is
// the step's tempo flag of the kind behaviours (the carillon's tick, the ankhor's second).
bool ChooseGroundBossAttack(BossStep& step, const Vector3& target, bool beat);

}  // namespace game
