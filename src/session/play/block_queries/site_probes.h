// Questions about the cells around a crop site.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

struct World;

inline constexpr std::int32_t kOpenSkyProbeBlocks = 48;

// The sky a crop sees: every block from one above up to `height` above is air, water, a
// land plant, glass, a ladder, kelp or sea grass.
bool HasCropSky(const World& world, const Vector3i& block, std::int32_t height);
// The cell lies in a dungeon's protected walls.
bool IsInProtectedWall(const World& world, const Vector3i& cell);
// Water, kelp or sea grass at the block's height or one below, within `radius` on x and z.
bool HasWaterNear(const World& world, const Vector3i& block, std::int32_t radius);
