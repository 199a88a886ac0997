// The crawling boss's attacks, its underground travel, and the rest and awakening that many
// bosses use to lie in wait.
#pragma once

#include "bosses/scripts/script_frame.h"
#include "core/vector_math.h"

namespace game {

// One step of travel under the ground toward the goal at the speed. True when the boss has
// arrived (within 0.6 blocks) or cannot go on: the next column is unloaded, has no ground in
// reach, or its top block is not soft ground a burrower digs through.
bool BurrowStep(const BossStep& step, const Vector3& goal, float speed);

// The centipede's attacks, one script each (ids 20 to 26).
ScriptEnd CrawlScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd BurrowScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd BiteScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd CoilScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd LashScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd SpitScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd EmergeScript(const BossStep& step, const ScriptTerms& terms);

// Lying in wait until a player comes near or strikes (ids 27 and 28); both answer unhandled
// when the target is more than 120 blocks away, so the boss goes back to its ordinary ways.
ScriptEnd RestScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd AwakenScript(const BossStep& step, const ScriptTerms& terms);

}  // namespace game
