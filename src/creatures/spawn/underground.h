#pragma once

#include "core/vector_math.h"

struct World;

namespace creatures {

// True when the point lies more than 6 blocks below the generated terrain surface of its
// column (the generator's sample, not the loaded blocks).
bool IsUnderground(const World& world, const Vector3& point);

}  // namespace creatures
