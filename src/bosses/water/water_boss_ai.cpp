// «Late ground bosses and sea bosses» builds the swimming bosses' AI; until then the ordinary
// swimming AI moves them.
#include "bosses/boss_ai_steps.h"

namespace game {

bool RunWaterBossAi(creatures::CreatureWorld& /*creatures*/, creatures::Creature& /*boss*/,
                     const CreatureSpecies& /*species*/, const World& /*world*/, float /*dt*/,
                     const Vector3& /*nearestPlayer*/)
{
    return false;
}

}  // namespace game
