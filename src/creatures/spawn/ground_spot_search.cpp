// The spots of ground and air creatures, and the flying height of a flyer in a cave.
#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/spawn/spawn_spots.h"
#include "creatures/world/habitat_sample.h"
#include "creatures/world/creature_world.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace creatures {

namespace {

constexpr int kTries = 12;
constexpr float kRadiusMin = 3.0f;
constexpr float kRadiusSpan = 7.0f;
// The lowest feet level CaveFloor can return, which also ends its loop over a bottomless column.
constexpr std::int32_t kLowestCaveFloor = -446;
constexpr std::int32_t kLowestFall = -447;
constexpr std::int32_t kMinHeadroom = 2;
constexpr float kCaveHeightTop = 4.0f;
constexpr float kCaveHeightLowest = 0.5f;
constexpr float kCaveHeightStep = 0.5f;
constexpr float kCaveHeightFallback = 0.3f;

// What a fall meets: trunks reject, the open small blocks and leaves let it go on, the rest
// (water and solid ground) holds it.
enum class FallStep { kReject, kFallOn, kStop };

// The order matters: trunks are turned down before the passable test can see them, and water is
// taken out of the passable blocks so that a fall ends on its surface.
FallStep FallThrough(BlockId below)
{
    if (IsTreeLogBlock(below)) return FallStep::kReject;
    if ((IsPassableBlock(below) && !IsWaterCell(below)) || IsLeavesBlock(below)) return FallStep::kFallOn;
    return FallStep::kStop;
}

// Down from y while the cell below is passable.
std::int32_t CaveFloor(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    while (y > kLowestCaveFloor && IsPassableBlock(world.GetBlock(x, y - 1, z))) --y;
    return y;
}

// Both ends are included; a range with toY below fromY is empty and passes.
bool ColumnPassable(const World& world, std::int32_t x, std::int32_t fromY, std::int32_t toY, std::int32_t z)
{
    for (std::int32_t y = fromY; y <= toY; ++y) {
        if (!IsPassableBlock(world.GetBlock(x, y, z))) return false;
    }
    return true;
}

}  // namespace

// Tries the caller's own column first, then up to eleven random ones 3 to 10 blocks away. The
// result is not found, with the point left at `at`, only when no try had a loaded column or,
// underground, an open cell at the start level.
SpawnSpot FindGroundSpot(CreatureWorld& creatures, const World& world, const Vector3& at, float scale, float height)
{
    SpawnSpot spot;
    spot.point = at;
    bool hasFallback = false;
    Vector3 fallback;
    const bool underground = IsUnderground(world, at);
    const std::int32_t y0 = FloorToInt(at.y) + 1;
    // Whole cells the body needs: scale 1.5 and height 1.8 give 2.7, so 3 cells; small bodies
    // still ask for 2.
    const std::int32_t headroom = std::max(kMinHeadroom, static_cast<std::int32_t>(std::ceil(scale * height)));
    for (int i = 0; i < kTries; ++i) {
        const float radius = i == 0 ? 0.0f : kRadiusMin + kRadiusSpan * creatures.RandomUnit();
        const float angle = kTwoPi * creatures.RandomUnit();
        const float cx = at.x + radius * std::sin(angle);
        const float cz = at.z + radius * std::cos(angle);
        const std::int32_t x = FloorToInt(cx);
        const std::int32_t z = FloorToInt(cz);
        if (!world.HasColumn(x, z)) continue;

        if (underground) {
            // Underground just this one cell must be open; the headroom is not measured on this
            // path.
            if (!IsPassableBlock(world.GetBlock(x, y0, z))) continue;
            spot.point = {cx, static_cast<float>(CaveFloor(world, x, y0, z)), cz};
            spot.found = true;
            return spot;
        }

        const std::int32_t surface = world.GetSurfaceY(x, z);
        std::int32_t y = surface;
        // Under a roof or in a cave mouth the caller's own level is the start.
        if (surface > y0 + 1 && IsPassableBlock(world.GetBlock(x, y0, z))) y = y0;
        bool rejected = false;
        // y is the feet cell and the block under it decides. The fall ends at the first block that
        // holds it, at a trunk, or at the lowest level.
        while (y > kLowestFall) {
            const FallStep step = FallThrough(world.GetBlock(x, y - 1, z));
            if (step == FallStep::kStop) break;
            if (step == FallStep::kReject) {
                rejected = true;
                break;
            }
            --y;
        }
        // With y 64 and a headroom of 3, cells 64, 65 and 66 must be passable.
        if (!rejected && ColumnPassable(world, x, y, y + headroom - 1, z)) {
            spot.point = {cx, static_cast<float>(y), cz};
            spot.found = true;
            return spot;
        }
        // Remembers the first loaded column that failed, at its surface level and not at the level
        // the fall reached.
        if (!hasFallback) {
            fallback = {cx, static_cast<float>(surface), cz};
            hasFallback = true;
        }
    }
    if (hasFallback) {
        spot.point = fallback;
        spot.found = true;
    }
    return spot;
}

// Looks for the highest free hover level above the cave floor, from 4 blocks down to 0.5 in
// half-block steps. If none is free it returns 0.3 above the floor without a check.
float CaveFlightFeetY(const World& world, float fromY, std::int32_t x, std::int32_t z, float bodyHeight)
{
    const float floor = static_cast<float>(CaveFloor(world, x, FloorToInt(fromY), z));
    for (float d = kCaveHeightTop; d >= kCaveHeightLowest; d -= kCaveHeightStep) {
        // For floor 10, d 4 and a body of 1.8 this tests cells 14 and 15.
        if (ColumnPassable(world, x, FloorToInt(floor + d), FloorToInt(floor + d + bodyHeight), z)) return floor + d;
    }
    return floor + kCaveHeightFallback;
}

}  // namespace creatures
