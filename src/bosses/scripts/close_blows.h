// The beast's close blows, which any boss whose definition lists them may use: the swipe and
// double swipe (attack ids 1 and 2), the slam (4), the roar (5), the stunned state (6) and the
// breath (8).
#pragma once

#include "bosses/scripts/script_frame.h"

namespace game {

ScriptEnd SwipeScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd SlamScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd RoarScript(const BossStep& step, const ScriptTerms& terms);
// The stunned state holds the body until its time is up; it has no entry.
ScriptEnd StunnedScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd BreathScript(const BossStep& step, const ScriptTerms& terms);

}  // namespace game
