/*
 * Keeps a throw's state on the boss: ThrowToward sets the path, shows the marker and zeroes
 * attackClock, and KeepThrowClock, called once per step afterwards, advances that clock and hides
 * the marker.
 */
#include "bosses/scripts/thrown_attacks.h"

#include "bosses/state/boss_body.h"
#include "creatures/world/creature_record.h"

namespace game {

void KeepThrowClock(const BossStep& step, float showSeconds)
{
    creatures::Creature& boss = step.boss;
    boss.boss.attackClock += step.dt;
    if (boss.attackAnimating != 0 && boss.boss.attackClock > showSeconds) boss.attackAnimating = 0;
}

void ThrowToward(const BossStep& step, const Vector3& landing)
{
    creatures::Creature& boss = step.boss;
    boss.attackAnimating = 1;
    boss.attackAnimTime = 0.0f;
    boss.leapStart = boss.position;
    boss.leapTarget = landing;
    boss.boss.attackClock = 0.0f;
}

float GroundHeightOr(const BossStep& step, float x, float z, float fromHeight)
{
    float height = fromHeight;
    // The search result is not looked at, so the fallback holds only while a failed search leaves
    // height unchanged.
    FindGroundBelow(step, x, fromHeight, z, height);
    return height;
}

}  // namespace game
