// Stand-in until the attack-effects pass is built in this folder: no effect exists.
#include "bosses/effects/attack_effects_pass.h"

namespace game {

void UpdateAttackEffects(creatures::CreatureWorld& /*creatures*/, float /*dt*/, const World& /*world*/,
                         const std::vector<CreatureSpecies>& /*species*/)
{
}

}  // namespace game
