// Stand-in until the boss reactions are built in this folder: no boss reacts, dodges or weighs a blow.
#include "bosses/reactions/boss_reactions.h"

namespace game {

void BossReactToHit(creatures::CreatureWorld& /*creatures*/, creatures::Creature& /*boss*/,
                    const CreatureSpecies& /*species*/, const Vector3& /*point*/, float /*damage*/)
{
}

bool BossDodgeFrontalHit(creatures::CreatureWorld& /*creatures*/, std::int32_t /*bossId*/, const Vector3& /*point*/)
{
    return false;
}

float BossHitMultiplier(creatures::CreatureWorld& /*creatures*/, std::int32_t /*bossId*/, const Vector3& /*point*/)
{
    return 1.0f;
}

}  // namespace game
