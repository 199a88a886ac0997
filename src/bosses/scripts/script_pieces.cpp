/*
 * Stores an attack's line in the creature's leapStart and leapTarget with the animation time back
 * at 0, and gives offsets with the height left out.
 */
#include "bosses/scripts/script_pieces.h"

#include "bosses/state/boss_body.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_record.h"

namespace game {

void SetAttackMarker(creatures::Creature& boss, const Vector3& from, const Vector3& to)
{
    boss.attackAnimating = 1;
    boss.attackAnimTime = 0.0f;
    boss.leapStart = from;
    boss.leapTarget = to;
}

Vector3 FlatOffset(const Vector3& from, const Vector3& to) { return {to.x - from.x, 0.0f, to.z - from.z}; }

}  // namespace game
