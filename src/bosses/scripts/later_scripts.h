// The attack scripts that later work brings: until then each group ends its attack at once
// and leaves the step to the ordinary creature AI.
#pragma once

#include "bosses/scripts/script_frame.h"

namespace game {

// The late walking bosses' attacks (ids 108-110, 112-123, 128-131, 136-148, 157-165):
// «Late ground bosses and sea bosses» writes them.
ScriptEnd LateGroundBossScript(const BossStep& step, const ScriptTerms& terms);

}  // namespace game
