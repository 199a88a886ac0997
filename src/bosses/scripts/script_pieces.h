// Small pieces the mammoth's, the smith's and the crow witch's scripts share beyond the common
// terms: the attack marker along a line, the flat offset between two points.
#pragma once

#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/boss_step.h"
#include "core/vector_math.h"

namespace creatures {
struct Creature;
}  // namespace creatures

namespace game {

inline constexpr float kRadiansPerDegree = 0.017453293f;

// Shows the attack marker along the line from one point to the other.
void SetAttackMarker(creatures::Creature& boss, const Vector3& from, const Vector3& to);
// The horizontal offset from one point to the other.
Vector3 FlatOffset(const Vector3& from, const Vector3& to);

}  // namespace game
