// Small pieces the later boss scripts share: a blow that falls once in a step, the attack
// marker, the ground under a point with a fallback, a player seen from a point.
#pragma once

#include "bosses/state/boss_step.h"
#include "core/vector_math.h"

namespace creatures {
struct Creature;
}  // namespace creatures

namespace game {

inline constexpr float kRadiansPerDegree = 0.017453293f;

// Once the step time has reached the moment: true the first time, with the attack flag set.
bool OnceAt(creatures::Creature& boss, float seconds);
// Shows the attack marker along the line from one point to the other.
void SetAttackMarker(creatures::Creature& boss, const Vector3& from, const Vector3& to);
// The ground height at (x, z) searched from y, or the fallback when there is none.
float GroundHeightOr(const BossStep& step, float x, float y, float z, float fallback);
// A clear line from the point to the player's feet raised one block.
bool SeesPlayer(const BossStep& step, const Vector3& from, const Vector3& playerFeet);
// The horizontal offset from one point to the other.
Vector3 FlatOffset(const Vector3& from, const Vector3& to);

}  // namespace game
