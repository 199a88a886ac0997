#include "bosses/scripts/script_pieces.h"

#include "bosses/state/boss_body.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_record.h"

namespace game {

bool OnceAt(creatures::Creature& boss, float seconds)
{
    if (boss.boss.attackFlag != 0 || boss.attackElapsed < seconds) return false;
    boss.boss.attackFlag = 1;
    return true;
}

void SetAttackMarker(creatures::Creature& boss, const Vector3& from, const Vector3& to)
{
    boss.attackAnimating = 1;
    boss.attackAnimTime = 0.0f;
    boss.leapStart = from;
    boss.leapTarget = to;
}

float GroundHeightOr(const BossStep& step, float x, float y, float z, float fallback)
{
    float height = fallback;
    FindGroundBelow(step, x, y, z, height);
    return height;
}

bool SeesPlayer(const BossStep& step, const Vector3& from, const Vector3& playerFeet)
{
    return creatures::HasLineOfSight(step.world, from, playerFeet + Vector3{0.0f, 1.0f, 0.0f});
}

Vector3 FlatOffset(const Vector3& from, const Vector3& to) { return {to.x - from.x, 0.0f, to.z - from.z}; }

}  // namespace game
