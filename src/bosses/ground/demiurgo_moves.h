// The steps of the void architect's attacks that live in their own file.
#pragma once

#include "bosses/scripts/script_frame.h"
#include "bosses/state/boss_step.h"

namespace game {

// Void weave: the glide to the boss's place on the circle, then the six shadow lunges.
ScriptEnd WeaveGlide(const BossStep& step, const ScriptTerms& terms);
ScriptEnd WeaveLunge(const BossStep& step, const ScriptTerms& terms);
// Divine fury: the wind-up, the leap, the four waves along the cross.
ScriptEnd FuryWindUp(const BossStep& step, const ScriptTerms& terms);
ScriptEnd FuryLeap(const BossStep& step, const ScriptTerms& terms);
ScriptEnd FuryWaves(const BossStep& step, const ScriptTerms& terms);

}  // namespace game
