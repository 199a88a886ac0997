// Putting a player on safe ground where no other player's body already stands.
#pragma once

#include <cstdint>
#include <span>

#include "core/vector_math.h"

struct World;

// `World::FindSafeSurfaceNear`'s search, passing over every standing point at which the
// placed body would overlap one of the bodies standing at `bodyFeet`; with no free point
// on the rings, the search's own fallback.
Vector3 FindSafeSurfaceClearOf(const World& world, std::int32_t x, std::int32_t z, std::span<const Vector3> bodyFeet);
