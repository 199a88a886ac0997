#pragma once

#include <cstdint>

#include "core/vector_math.h"

struct World;

// Questions about the cells around a crop site and around a swimming player.

inline constexpr std::int32_t kOpenSkyProbeBlocks = 48;

// Every block from one above up to `height` above is passable.
bool HasOpenSky(const World& world, const Vector3i& block, std::int32_t height);
// The sky a crop sees: every block from one above up to `height` above is air, water, a
// land plant, glass, a ladder, kelp or sea grass.
bool HasCropSky(const World& world, const Vector3i& block, std::int32_t height);
// The cell lies in a dungeon's protected walls.
bool IsInProtectedWall(const World& world, const Vector3i& cell);
// Water, kelp or sea grass at the block's height or one below, within `radius` on x and z.
bool HasWaterNear(const World& world, const Vector3i& block, std::int32_t radius);
// The point's block is water, kelp or sea grass; or it is passable with such a block above or beside it.
bool IsInWater(const World& world, const Vector3& point);
// At the columns x ± 0.3, z ± 0.3 below the point, through water, kelp and sea grass for
// at most `depth` blocks (never below -447), the first other block is a bubble coral.
bool BubbleCoralBelow(const World& world, const Vector3& point, std::int32_t depth);
