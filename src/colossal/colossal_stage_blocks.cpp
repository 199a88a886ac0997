/*
 * Answers two questions about a structure already carved, each by switching on the shape of its
 * definition: which block a stage mask imposes at a position, and whether a point lies in the boss
 * arena. The templo and caldera cases are worked out here in the plan's local frame, where u and v
 * are measured from the anchor; atlantida and roble pass to their own runtimes. A plan without
 * colossal data or with a shape not listed gets its input block back, or false for the arena. No
 * state is kept here between calls.
 */
#include "colossal/colossal_stage_blocks.h"

#include <algorithm>
#include <cmath>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/atlantida_runtime.h"
#include "colossal/shapes/roble_runtime.h"
#include "colossal/shapes/templo.h"

namespace {

// The templo's stage window: structure heights and the reach round the anchor.
constexpr std::int32_t kTemploLowest = -12;
constexpr std::int32_t kTemploHighest = 34;
constexpr float kTemploReach = 68.0f;

// The caldera's plug under the Antesala: world heights and local cells.
constexpr std::int32_t kPlugLowestY = -36;
constexpr std::int32_t kPlugHighestY = -33;
constexpr std::int32_t kPlugFirstU = -66;
constexpr std::int32_t kPlugLastU = -64;
constexpr std::int32_t kPlugHalfWidth = 1;
constexpr std::uint32_t kBothSeals = 3;

// The ciudad's arena: a cylinder round the anchor between two structure heights.
constexpr float kCityArenaRadius = 148.0f;
constexpr float kCityArenaLowest = 2.0f;
constexpr float kCityArenaHighest = 140.0f;

// The anillo's arena band round the ring, its height margins and the mouth cut across it.
constexpr float kRingBandMargin = 4.0f;
constexpr float kRingBelow = 12.0f;
constexpr float kRingAbove = 30.0f;
constexpr float kRingMouthHalfWidth = 30.0f;

// A non-null result also proves that plan.colossal is set, so callers test this one pointer before
// they dereference the frame.
const ColossalDefinition* DefinitionOf(const DungeonPlan& plan)
{
    return plan.colossal != nullptr ? plan.colossal->definition : nullptr;
}

// The window is a square of half-side 68 turned with the structure, and its heights -12 to 34 are
// world y 52 to 98. `imposed` counts only when TemploStageBlock returns true.
BlockId TemploWindowBlock(const ColossalPlan& frame, std::uint32_t mask, std::int32_t x, std::int32_t y,
                          std::int32_t z, BlockId current)
{
    const std::int32_t h = y - 64;
    if (h < kTemploLowest || h > kTemploHighest) return current;
    const LocalPoint p = frame.WorldToLocal(static_cast<float>(x) + 0.5f, static_cast<float>(z) + 0.5f);
    if (std::max(std::abs(p.u), std::abs(p.v)) > kTemploReach) return current;
    BlockId imposed = current;
    return TemploStageBlock(*frame.definition, mask, p.u, p.v, static_cast<float>(h) + 0.5f, h, imposed) ? imposed
                                                                                                         : current;
}

// Both low mask bits must be set to open the plug: masks 1 and 2 still give verdin, 3 and 7 give
// air. Heights here are world y, without the offset of 64.
BlockId CalderaPlugBlock(const ColossalPlan& frame, std::uint32_t mask, std::int32_t x, std::int32_t y,
                         std::int32_t z, BlockId current)
{
    if (y < kPlugLowestY || y > kPlugHighestY) return current;
    const LocalPoint p = frame.WorldToLocal(static_cast<float>(x) + 0.5f, static_cast<float>(z) + 0.5f);
    // Floor, not a plain cast: u = -63.5 belongs to cell -64 and is in the plug, while truncation
    // would make it -63 and leave it out.
    const auto u = static_cast<std::int32_t>(std::floor(p.u));
    const auto v = static_cast<std::int32_t>(std::floor(p.v));
    if (u < kPlugFirstU || u > kPlugLastU || std::abs(v) > kPlugHalfWidth) return current;
    return (mask & kBothSeals) == kBothSeals ? blocks::kAir : frame.definition->blocks.verdin;
}

}  // namespace

BlockId ColossalStageBlock(const DungeonPlan& plan, std::uint32_t mask, std::int32_t x, std::int32_t y, std::int32_t z,
                           BlockId current)
{
    const ColossalDefinition* definition = DefinitionOf(plan);
    if (definition == nullptr) return current;
    switch (definition->shape) {
    case kShapeAtlantida: return AtlantidaStageBlock(plan, mask, x, y, z, current);
    case kShapeTemplo: return TemploWindowBlock(*plan.colossal, mask, x, y, z, current);
    case kShapeCaldera: return CalderaPlugBlock(*plan.colossal, mask, x, y, z, current);
    case kShapeRoble: return RobleStageBlock(plan, mask, x, y, z, current);
    default: return current;
    }
}

bool ColossalArenaContains(const DungeonPlan& plan, const Vector3& point)
{
    const ColossalDefinition* definition = DefinitionOf(plan);
    if (definition == nullptr) return false;
    const LocalPoint p = plan.colossal->WorldToLocal(point.x, point.z);
    const float r = std::sqrt(p.u * p.u + p.v * p.v);
    const float h = point.y - 64.0f;
    switch (definition->shape) {
    case kShapeCiudad: return r < kCityArenaRadius && h > kCityArenaLowest && h < kCityArenaHighest;
    case kShapeAnillo: {
        const ColossalRing& ring = definition->ring;
        const auto radius = static_cast<float>(ring.radius);
        const auto band = static_cast<float>(ring.arenaRadius) + kRingBandMargin;
        if (h < static_cast<float>(ring.y) - kRingBelow || h > static_cast<float>(ring.y + ring.tube) + kRingAbove)
            return false;
        if (p.u > radius + band && std::abs(p.v) < kRingMouthHalfWidth) return false;
        // Measured from the ring's centre line, so the middle of the ring is outside: radius 100
        // and arenaRadius 20 give a band of 24, hence distances between 76 and 124.
        return std::abs(r - radius) < band;
    }
    default: return false;
    }
}
