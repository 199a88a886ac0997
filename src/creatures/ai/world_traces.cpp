/*
 * Answers movement and sight questions by sampling blocks, without changing the world. The traces
 * and sight lines step about half a block at a time through CellAt, while body-sized checks go
 * through BoxIsFree, which tests each cell the box covers. LeapArcClear repeats that box test
 * along an arc, and SideStepPoint and RadialClearance24 build on TraceWalkXZ. The block predicates
 * differ on glass, leaves and water, so they are not interchangeable.
 */
#include "creatures/ai/world_traces.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "world/column_cursor.h"
#include "world/world.h"

namespace creatures {

namespace {

constexpr std::int32_t kStandSearchDepth = 64;
constexpr std::int32_t kLowestStandHeight = -447;
constexpr int kLeapTries = 4;

BlockId CellAt(const World& world, float x, float y, float z)
{
    return world.GetBlock(static_cast<std::int32_t>(std::floor(x)), static_cast<std::int32_t>(std::floor(y)),
                          static_cast<std::int32_t>(std::floor(z)));
}

bool IsFreeCell(BlockId id)
{
    return id == blocks::kAir || IsPassableBlock(id);
}

}  // namespace

bool IsSeeThroughBlock(BlockId id)
{
    return IsPassableBlock(id) || id == blocks::kGlass;
}

bool IsOpenBlock(BlockId id)
{
    return IsPassableBlock(id) || IsLeavesBlock(id);
}

bool IsWaterCell(BlockId id)
{
    return id == blocks::kWater || id == blocks::kKelp || id == blocks::kSeaGrass;
}

bool IsSoftGround(BlockId id)
{
    switch (id) {
    case blocks::kGrass:
    case blocks::kDirt:
    case blocks::kSand:
    case blocks::kGravel:
    case blocks::kDryGrass:
    case blocks::kRedClay:
    case blocks::kPodzol:
    case blocks::kSteppeGrass:
    case blocks::kMud:
    case blocks::kVolcanicAsh:
    case blocks::kMossGrass:
    case blocks::kPaleGrass:
        return true;
    default:
        return false;
    }
}

bool HasLineOfSight(const World& world, const Vector3& from, const Vector3& to)
{
    const Vector3 span = to - from;
    // Two samples per block, rounded down: a span of 3 gives n = 6 and tests five interior points.
    // Spans shorter than 1 have no interior sample and count as visible.
    const std::int32_t n = static_cast<std::int32_t>(2.0f * span.Length());
    for (std::int32_t i = 1; i < n; ++i) {
        const Vector3 p = from + span * (static_cast<float>(i) / static_cast<float>(n));
        if (!IsSeeThroughBlock(CellAt(world, p.x, p.y, p.z))) {
            return false;
        }
    }
    return true;
}

Vector3 TraceWalkXZ(const World& world, const Vector3& from, const Vector3& to)
{
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    if (d < 0.01f) {
        return to;
    }
    // The whole walk is tested in one layer, the cell 1.2 above the start. From y 64 that is cell
    // 65, so obstacles one block high do not stop it.
    const float y = std::floor(from.y + 1.2f);
    Vector3 last = from;
    // The loop runs half a step past d and the share is capped, so the last sample falls exactly
    // on the goal: for d = 1.2 the samples are 0.5, 1.0 and 1.2.
    for (float m = 0.5f; m < d + 0.5f; m += 0.5f) {
        const float share = std::min(d, m) / d;
        const Vector3 p{from.x + dx * share, y, from.z + dz * share};
        if (!IsFreeCell(CellAt(world, p.x, p.y, p.z))) {
            break;
        }
        last = p;
    }
    // If the first sample is blocked, this is the start's x and z, still with the goal's y.
    return {last.x, to.y, last.z};
}

Vector3 TraceForwardOnGround(const World& world, const Vector3& start, const Vector3& direction, float maxDistance)
{
    Vector3 result = start;
    if (maxDistance < 0.5f) {
        return result;
    }
    for (float f = 0.5f; f <= maxDistance; f += 0.5f) {
        const Vector3 p = start + direction * f;
        // The small lift keeps feet that rest on a block boundary in the cell above the ground
        // despite rounding.
        const float y = p.y + 0.05f;
        if (!IsFreeCell(CellAt(world, p.x, y, p.z)) || !IsPassableBlock(CellAt(world, p.x, y + 1.0f, p.z))) {
            break;
        }
        const BlockId below = CellAt(world, p.x, y - 1.0f, p.z);
        // Stops at ledges and water, so the result is the last good sample before them, or the
        // start if the first one fails.
        if (below == blocks::kAir || IsWaterCell(below)) {
            break;
        }
        result = p;
    }
    return result;
}

bool BoxIsFree(const World& world, const Vector3& point, float width, float height)
{
    ColumnCursor cursor{world.blocks};
    return BoxIsFree(cursor, point, width, height);
}

bool BoxIsFree(ColumnCursor& cursor, const Vector3& point, float width, float height)
{
    // Trims the box at the sides, top and bottom, so a body touching a wall, ceiling or floor is
    // not blocked by it. At x 10.5 a width of 1 spans 10.05 to 10.95, one column; at y 64 a height
    // of 1.8 covers cells 64 and 65.
    const float w = std::max(width / 2.0f - 0.05f, 0.05f);
    const float h = std::max(height - 0.1f, 1.1f);
    const std::int32_t x0 = static_cast<std::int32_t>(std::floor(point.x - w));
    const std::int32_t x1 = static_cast<std::int32_t>(std::floor(point.x + w));
    const std::int32_t z0 = static_cast<std::int32_t>(std::floor(point.z - w));
    const std::int32_t z1 = static_cast<std::int32_t>(std::floor(point.z + w));
    const std::int32_t y0 = static_cast<std::int32_t>(std::floor(point.y + 0.1f));
    const std::int32_t y1 = static_cast<std::int32_t>(std::floor(point.y + h));
    for (std::int32_t y = y0; y <= y1; ++y) {
        for (std::int32_t z = z0; z <= z1; ++z) {
            for (std::int32_t x = x0; x <= x1; ++x) {
                if (!IsPassableBlock(BlockAt(cursor, x, y, z))) {
                    return false;
                }
            }
        }
    }
    return true;
}

bool BodyFitsAt(const Creature& creature, const World& world, const Vector3& point)
{
    return BoxIsFree(world, point, creature.body.width, creature.body.height);
}

// Tests the body's box along a sine arc and shortens the leap when it is blocked. The result is
// true when target has been replaced; it is false when the first arc is clear, and also when the
// start itself is blocked, with target untouched in both cases.
bool LeapArcClear(const World& world, const Vector3& start, Vector3& target, float base, float factor, float width,
                  float height)
{
    if (!BoxIsFree(world, start, width, height)) {
        return false;
    }
    bool moved = false;
    for (int attempt = 0; attempt < kLeapTries; ++attempt) {
        const Vector3 span = target - start;
        const float length = span.Length();
        // The arc's height above the straight line at mid-leap, growing with the length.
        const float arc = factor * length + base;
        // Estimates the path's length and takes about two samples per block, within 4 to 64. For
        // length 6 and arc 2.5 that is (5 + 6) * 2 = 22.
        const std::int32_t n =
            std::clamp(static_cast<std::int32_t>(std::ceil((2.0f * arc + length) * 2.0f)), 4, 64);
        Vector3 lastClear = start;
        bool clear = true;
        for (std::int32_t j = 1; j <= n; ++j) {
            const float v = static_cast<float>(j) / static_cast<float>(n);
            Vector3 sample = start + span * v;
            sample.y += arc * std::sin(v * kPi);
            if (!BoxIsFree(world, sample, width, height)) {
                clear = false;
                break;
            }
            lastClear = sample;
        }
        if (clear) {
            return moved;
        }
        // Not even the first sample was clear, so there is no shorter leap to try and the target
        // falls back to the start.
        if (lastClear.x == start.x && lastClear.y == start.y && lastClear.z == start.z) {
            break;
        }
        // Drop the last clear sample to the floor under it, when one lies within 12 blocks.
        const std::int32_t x = static_cast<std::int32_t>(std::floor(lastClear.x));
        const std::int32_t z = static_cast<std::int32_t>(std::floor(lastClear.z));
        const std::int32_t lowest = static_cast<std::int32_t>(std::floor(lastClear.y)) - 12;
        std::int32_t b = static_cast<std::int32_t>(std::floor(lastClear.y + 0.1f));
        while (b > lowest && IsPassableBlock(world.GetBlock(x, b - 1, z))) {
            --b;
        }
        // If no floor was found within the limit, the target stays at the height of the sample.
        if (b > lowest) {
            lastClear.y = static_cast<float>(b);
        }
        // The new target has not been tested as a leap, so the next attempt checks the arc to it.
        // After the last attempt it is dropped in favour of the start.
        target = lastClear;
        moved = true;
    }
    target = start;
    return true;
}

float FindStandingHeight(const World& world, float x, float z, float y)
{
    const std::int32_t bx = static_cast<std::int32_t>(std::floor(x));
    const std::int32_t bz = static_cast<std::int32_t>(std::floor(z));
    const std::int32_t top = world.GetSurfaceY(bx, bz);
    const std::int32_t d = static_cast<std::int32_t>(std::floor(y));
    // At or above the column's surface there is nothing to search, so the surface height is the
    // answer.
    if (d >= top) {
        return static_cast<float>(top);
    }
    // From an open cell it searches down for a floor. Leaves count as open only for this first
    // test; the descent stops on any block that is not passable.
    if (IsOpenBlock(world.GetBlock(bx, d, bz))) {
        for (std::int32_t k = d; k > d - kStandSearchDepth && k > kLowestStandHeight; --k) {
            if (!IsPassableBlock(world.GetBlock(bx, k - 1, bz))) {
                return static_cast<float>(k);
            }
        }
        return static_cast<float>(top);
    }
    // Inside a closed block it climbs to the first open cell instead: from 50, with 51 and 52
    // closed and 53 open, it returns 53. The surface is the fallback in both directions.
    for (std::int32_t k = d + 1; k < top && k < d + kStandSearchDepth; ++k) {
        if (IsOpenBlock(world.GetBlock(bx, k, bz))) {
            return static_cast<float>(k);
        }
    }
    return static_cast<float>(top);
}

Vector3 SideStepPoint(const World& world, const Vector3& centre, const Vector3& point, std::int32_t kind)
{
    if (kind != 1 && kind != 2) {
        return point;
    }
    const float turn = kind == 1 ? 0.85f : -0.85f;
    // The offset is lengthened by a quarter before it is turned, so the side step also leads
    // outward. The walk then ends early at an obstacle.
    const float dx = (point.x - centre.x) * 1.25f;
    const float dz = (point.z - centre.z) * 1.25f;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    const Vector3 turned{centre.x + c * dx + s * dz, point.y, centre.z + c * dz - s * dx};
    return TraceWalkXZ(world, point, turned);
}

void RadialClearance24(const World& world, const Vector3& centre, float radius, std::array<std::uint8_t, 24>& out)
{
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Steps of 15° from +z, so entry 0 looks along +z and entry 6 along +x.
        const float angle = 0.2617994f * static_cast<float>(i);
        const Vector3 end{centre.x + radius * std::sin(angle), centre.y, centre.z + radius * std::cos(angle)};
        const Vector3 reached = TraceWalkXZ(world, centre, end);
        const float dx = reached.x - centre.x;
        const float dz = reached.z - centre.z;
        const float free = std::sqrt(dx * dx + dz * dz);
        // Adding 0.5 rounds to the nearest quarter: 2.3 blocks become 9.7, stored as 9. A fully
        // blocked direction is stored as 1, never 0, and the cap of 255 is 63.75 blocks.
        out[i] = static_cast<std::uint8_t>(std::clamp(free * 4.0f + 0.5f, 1.0f, 255.0f));
    }
}

}  // namespace creatures
