// The attack scripts that later work brings: until then each group ends its attack at once
// and leaves the step to the ordinary creature AI.
#pragma once

#include "bosses/scripts/script_frame.h"

namespace game {

// The crawler's, the giant's, the chief's and captain's, the mine golem's, the sorcerer's and
// the first dungeon bosses' attacks (ids 20-34, 44-53, 59-64, 69-77, 86-103):
// «Dungeons at play and the early dungeon bosses» writes them.
ScriptEnd EarlyDungeonBossScript(const BossStep& step, const ScriptTerms& terms);

// The late walking bosses' attacks (ids 108-110, 112-123, 128-131, 136-148, 157-165):
// «Late ground bosses and sea bosses» writes them.
ScriptEnd LateGroundBossScript(const BossStep& step, const ScriptTerms& terms);

}  // namespace game
