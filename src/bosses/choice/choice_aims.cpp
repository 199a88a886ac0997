/*
 * Raises the marker's flag, zeroes its age and records the boss's present position and the point
 * as its ends.
 */
#include "bosses/choice/choice_aims.h"

#include "bosses/state/boss_step.h"
#include "creatures/world/creature_record.h"

namespace game {

void AimLeapAt(const BossStep& step, const Vector3& point)
{
    creatures::Creature& boss = step.boss;
    boss.attackAnimating = 1;
    boss.attackAnimTime = 0.0f;
    boss.leapStart = boss.position;
    boss.leapTarget = point;
}

}  // namespace game
