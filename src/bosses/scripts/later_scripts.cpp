/*
 * Ends whatever attack is running, without reading its terms, and reports it unhandled.
 */
#include "bosses/scripts/later_scripts.h"

#include "bosses/state/attack_cycle.h"

namespace game {

ScriptEnd LateGroundBossScript(const BossStep& step, const ScriptTerms& /*terms*/)
{
    EndBossAttack(step);
    return ScriptEnd::kUnhandled;
}

}  // namespace game
