// The beast's moving attacks and calls, which any boss whose definition lists them may use:
// the charge (attack id 3), the pounce (7), the howl that calls its pack (9), the dodge (10),
// the stalk (11) and the frost howl (12).
#pragma once

#include "bosses/scripts/script_frame.h"

namespace game {

// A run at the target; against a wall the boss crashes and, with the entry's `stun`, stands
// stunned.
ScriptEnd ChargeScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd PounceScript(const BossStep& step, const ScriptTerms& terms);
// Calls the entry's `summon` species to both sides of the target line.
ScriptEnd HowlScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd DodgeScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd StalkScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd FrostHowlScript(const BossStep& step, const ScriptTerms& terms);

}  // namespace game
