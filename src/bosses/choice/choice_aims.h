// Where a started attack aims its leap record: the marked line from the boss to a point that
// the scripts, the effects and the drawing read.
#pragma once

#include "core/vector_math.h"

namespace game {

struct BossStep;

// Shows the marker (its age 0) on the line from the boss's position to the point.
void AimLeapAt(const BossStep& step, const Vector3& point);

}  // namespace game
