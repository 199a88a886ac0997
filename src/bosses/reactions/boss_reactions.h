// A boss's say in a player's blow: its reactions to a direct hurt blow on the host, the frontal
// dodge and the damage multiplier of its running attack.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

struct World;

namespace creatures {
class CreatureWorld;
struct Creature;
}  // namespace creatures

namespace game {

struct CreatureSpecies;

// A boss hurt by a player's direct blow on the host, before its knock-back.
void BossReactToHit(creatures::CreatureWorld& creatures, creatures::Creature& boss, const CreatureSpecies& species,
                    const Vector3& point, float damage);
// True when the boss dodges the frontal blow struck from the point.
bool BossDodgeFrontalHit(creatures::CreatureWorld& creatures, std::int32_t bossId, const Vector3& point);
// The multiplier of a player's blow on the boss at the point (0: it rebounds).
float BossHitMultiplier(creatures::CreatureWorld& creatures, std::int32_t bossId, const Vector3& point);

}  // namespace game
