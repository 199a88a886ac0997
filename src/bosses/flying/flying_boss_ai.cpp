// «Winged bosses and boss looks» builds the winged bosses' AI; until then the ordinary flying AI
// moves them.
#include "bosses/boss_ai_steps.h"

namespace game {

bool RunFlyingBossAi(creatures::CreatureWorld& /*creatures*/, creatures::Creature& /*boss*/,
                     const CreatureSpecies& /*species*/, const World& /*world*/, float /*dt*/,
                     const Vector3& /*nearestPlayer*/)
{
    return false;
}

}  // namespace game
