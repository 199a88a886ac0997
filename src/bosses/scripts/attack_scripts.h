// The scripts of the running boss attacks, chosen by attack id: the walking boss's AI step
// hands each of its steps to the running attack's script here.
#pragma once

#include "core/vector_math.h"

namespace game {

struct BossStep;

// Runs one step of the boss's running attack (its `attackId`) against the target point (the
// nearest player this step). Call it after the step has added dt to `attackElapsed` and
// cleared `moving`. An id outside 1..165, an id without a walking script, or a script whose
// attack entry is gone ends the attack and answers false (the ordinary creature step then
// runs); otherwise the script runs and, when its step time is up and it did not end or advance
// the attack itself, the attack ends. True when the boss was handled this step.
bool RunBossAttackScript(BossStep& step, const Vector3& target);

}  // namespace game
