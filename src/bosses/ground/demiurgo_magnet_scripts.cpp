// The void architect's attacks and the magnet.
#include "bosses/ground/late_ground_scripts.h"

#include "bosses/state/attack_cycle.h"

namespace game {

// «Late ground bosses and sea bosses» writes its attacks; until then the boss drops them.
ScriptEnd DemiurgoScript(const BossStep& step, const ScriptTerms& /*terms*/)
{
    EndBossAttack(step);
    return ScriptEnd::kUnhandled;
}

// «Late ground bosses and sea bosses» writes its attacks; until then the boss drops them.
ScriptEnd MagnetScript(const BossStep& step, const ScriptTerms& /*terms*/)
{
    EndBossAttack(step);
    return ScriptEnd::kUnhandled;
}

}  // namespace game
