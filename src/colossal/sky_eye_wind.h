// The eye-wind of the sky fortresses: what the player step asks at the body each step.
#pragma once

#include "colossal/colossal_query_records.h"
#include "core/vector_math.h"
#include "world/world.h"

// True when the point (world coordinates) lies in a cielo's eye-wind; the first structure
// around it that answers fills `out` (zeroed first). Allocates nothing once warmed up.
bool SkyEyeWindAt(World& world, const Vector3& point, SkyWindState& out);
