// What the hazards and looks of the four star styles (ankhor, behemoth, aethelgard, kraken)
// share: the species' entry of the running attack, a moment of the step met in this pass and
// the top of the floor under a point.
#pragma once

#include "bosses/effects/later_attack_effects.h"
#include "core/vector_math.h"

struct World;

namespace creatures {
struct Creature;
}  // namespace creatures

namespace game {

struct BossAttack;

// The species' entry of the running attack; none between attacks or without an entry.
const BossAttack* RunningAttackEntry(const CreatureEffects& effects);

// The moment (seconds into the step) falls in (elapsed - dt, elapsed].
bool MomentMetThisPass(const creatures::Creature& boss, float moment, float dt);

// (radius sin a, height, radius cos a): a point round a centre at the heading a.
Vector3 HeadingOffset(float radius, float angle, float height);

// The length of the creature's horizontal velocity.
float HorizontalSpeed(const creatures::Creature& boss);

// The top of the first solid block under the point, searched from one block below its height;
// false when the column has none within reach.
bool FloorTopUnder(const World& world, const Vector3& point, float& floorTop);

}  // namespace game
