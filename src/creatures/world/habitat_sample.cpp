/*
 * Judges whether a point is underground from the sampled surface height of its column.
 */
#include "creatures/world/habitat_sample.h"

#include "creatures/ai/point_patterns.h"
#include "world/column_source.h"
#include "world/world.h"

namespace creatures {

namespace {
constexpr float kUndergroundDepth = 6.0f;
}  // namespace

bool IsUnderground(const World& world, const Vector3& point)
{
    TerrainSample sample;
    world.SampleColumn(FloorToInt(point.x), FloorToInt(point.z), sample);
    // Strict: with the surface at 70, y = 64 is not underground but 63.9 is.
    return static_cast<float>(sample.surfaceHeight) - kUndergroundDepth > point.y;
}

}  // namespace creatures
