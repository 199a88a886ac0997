/*
 * Tests a point against the block bounds of generated structure plans. One shared box test serves
 * both the dungeon and the colossal check, which differ only in whether a plan must have a
 * colossal part. The world query first gathers the plans near the point's column, then runs both
 * checks on them.
 */
#include "session/play/gameplay/events/incursion_shelter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "world/world.h"
#include "worldgen/dungeon_plan.h"

namespace {

// Plans whose bounds come this near the column are looked at.
constexpr std::int32_t kPlanSearchBlocks = 2;

bool InsideBoundsOf(StructurePlans plans, const Vector3& point, bool colossal)
{
    // Floored rather than cast, so negative coordinates land in the right block: -0.5 becomes -1,
    // where a cast would give 0.
    const auto x = static_cast<std::int32_t>(std::floor(point.x));
    const auto y = static_cast<std::int32_t>(std::floor(point.y));
    const auto z = static_cast<std::int32_t>(std::floor(point.z));
    // Both ends of each range count as inside, and null entries are skipped.
    return std::any_of(plans.begin(), plans.end(), [&](const std::shared_ptr<const DungeonPlan>& plan) {
        return plan != nullptr && (plan->colossal != nullptr) == colossal && plan->minX <= x && x <= plan->maxX &&
               plan->minY <= y && y <= plan->maxY && plan->minZ <= z && z <= plan->maxZ;
    });
}

}  // namespace

bool InsideDungeonPlans(StructurePlans plans, const Vector3& point) { return InsideBoundsOf(plans, point, false); }

bool InsideColossalPlans(StructurePlans plans, const Vector3& point) { return InsideBoundsOf(plans, point, true); }

bool InsideDungeonOrColossal(const World& world, const Vector3& point)
{
    std::vector<std::shared_ptr<const DungeonPlan>> plans;
    if (world.FindStructurePlansNear(static_cast<std::int32_t>(std::floor(point.x)),
                                     static_cast<std::int32_t>(std::floor(point.z)), kPlanSearchBlocks, plans) <= 0)
        return false;
    return InsideDungeonPlans(plans, point) || InsideColossalPlans(plans, point);
}
