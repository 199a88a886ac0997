// Stand-in until the walking bosses' AI step is built in this folder: the ordinary AI moves them.
#include "bosses/ground/ground_boss_ai.h"

namespace game {

bool RunGroundBossAi(creatures::CreatureWorld& /*creatures*/, creatures::Creature& /*boss*/,
                     const CreatureSpecies& /*species*/, const World& /*world*/, float /*dt*/,
                     const Vector3& /*nearestPlayer*/)
{
    return false;
}

}  // namespace game
