/*
 * Answers whether a point lies in eye-wind by collecting the colossal plans around its column and
 * asking them in turn until one reports wind. A world whose generator is not a WorldColumnSource
 * has none, so the answer is false with `out` zeroed.
 */
#include "colossal/sky_eye_wind.h"

#include <cmath>
#include <memory>
#include <vector>

#include "colossal/colossal_siting.h"
#include "colossal/shapes/cielo_wind.h"
#include "worldgen/world_column_source.h"

bool SkyEyeWindAt(World& world, const Vector3& point, SkyWindState& out)
{
    out = {};
    auto* source = dynamic_cast<WorldColumnSource*>(world.generator.get());
    if (source == nullptr)
        return false;
    // Asked every player step: one list per thread, emptied before and after, never shrunk.
    thread_local std::vector<std::shared_ptr<const DungeonPlan>> plans;
    plans.clear();
    CollectColossalsNear(source->Generator(), static_cast<std::int32_t>(std::floor(point.x)),
                         static_cast<std::int32_t>(std::floor(point.z)), 0, plans);
    bool found = false;
    for (const std::shared_ptr<const DungeonPlan>& plan : plans) {
        if (plan != nullptr && CieloWindAt(*plan, point, out)) {
            found = true;
            break;
        }
    }
    // Drops the shared references now, so the idle list keeps no plan alive between calls.
    plans.clear();
    return found;
}
