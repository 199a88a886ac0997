// What the air and water steps share with the boss code.
#pragma once

#include "core/vector_math.h"

struct World;

namespace creatures {

// True when a cell of the point's column from floor(y) up to floor(y + height) is not passable.
bool ColumnBlocked(const World& world, const Vector3& point, float height);

}  // namespace creatures
