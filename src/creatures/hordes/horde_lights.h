// The lights of the horde units: under the Crimson Moon their eyes glow red.
#pragma once

#include <vector>

#include "core/vector_math.h"
#include "creatures/drawing/creature_lights.h"

namespace creatures {

class HordeSystem;

// Appends one red eye glow for every living unit within 48 blocks of the camera (or the
// rules' draw distance when it is shorter); never removes anything from the list.
void CollectHordeLights(const HordeSystem& hordes, const Vector3& camera, std::vector<GlowLight>& lights);

}  // namespace creatures
