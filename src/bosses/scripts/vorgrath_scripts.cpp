#include "bosses/scripts/dungeon_boss_scripts.h"

#include "bosses/state/attack_cycle.h"

namespace game {

// Written with the dungeon bosses: until then the attack ends at once.
ScriptEnd VorgrathScript(const BossStep& step, const ScriptTerms& /*terms*/)
{
    EndBossAttack(step);
    return ScriptEnd::kUnhandled;
}

}  // namespace game
