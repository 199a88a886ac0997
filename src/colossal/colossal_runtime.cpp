/*
 * Answers questions about the colossal structures round a point in the world. Most queries get the
 * world's generator, collect the plans whose boxes reach the point, and either hand them to a
 * shape's own function or test the point in the plan's local frame. Without a generator nothing is
 * collected, and they answer false, zero or nothing. Each query keeps one list per thread and
 * empties it on return, so it must not be entered again while its list is being walked. The roof
 * test and the section mask skip the generator and read what the world already holds.
 */
#include "colossal/colossal_runtime.h"

#include <algorithm>
#include <cmath>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_siting.h"
#include "colossal/shapes/cantera_runtime.h"
#include "colossal/shapes/forja_runtime.h"
#include "colossal/shapes/maelstrom_runtime.h"
#include "colossal/shapes/nido_wind.h"
#include "colossal/shapes/santuario_runtime.h"
#include "colossal/slow_fall_zones.h"
#include "worldgen/world_column_source.h"

namespace {

using PlanList = std::vector<std::shared_ptr<const DungeonPlan>>;

// The generator behind the world's column source; null for a world without generation.
WorldGenerator* GeneratorOf(const World& world)
{
    // The cast yields null both for an absent source and for one of another type, so callers need
    // a single test.
    auto* source = dynamic_cast<WorldColumnSource*>(world.generator.get());
    return source == nullptr ? nullptr : &source->Generator();
}

// Fills the query's own list with the structures around the point; it is emptied again by
// the caller's ListScope so that the next step reuses its storage.
struct ListScope {
    PlanList& list;
    // Clearing also lets go of the shared plans, so an idle thread's list does not keep them
    // alive.
    ~ListScope() { list.clear(); }
};

bool Collect(const World& world, const Vector3& point, std::int32_t radius, PlanList& list)
{
    CollectColossalsAround(world, point, radius, list);
    return !list.empty();
}

// The structures round the point asked in list order; the first that answers true decides.
// `list` is the query's own thread-local list, emptied again before returning.
template <typename Ask>
bool FirstTrue(const World& world, const Vector3& point, std::int32_t radius, PlanList& list, Ask ask)
{
    const ListScope scope{list};
    if (!Collect(world, point, radius, list))
        return false;
    // The list runs by region z, then region x, then definition index, so where two structures of
    // one region both answer, the earlier definition wins.
    for (const std::shared_ptr<const DungeonPlan>& plan : list)
        if (plan != nullptr && ask(*plan))
            return true;
    return false;
}

const ColossalPlan* ShapeFrame(const std::shared_ptr<const DungeonPlan>& plan, ColossalShape shape)
{
    if (plan == nullptr || plan->colossal == nullptr || plan->colossal->definition == nullptr)
        return nullptr;
    return plan->colossal->definition->shape == shape ? plan->colossal.get() : nullptr;
}

}  // namespace

void CollectColossalsAround(const World& world, const Vector3& point, std::int32_t radius,
                            std::vector<std::shared_ptr<const DungeonPlan>>& out)
{
    // Emptied before the generator is looked up, so that a world without one leaves no stale plans
    // behind.
    out.clear();
    WorldGenerator* generator = GeneratorOf(world);
    if (generator == nullptr)
        return;
    // Floor, not a bare cast: x = -0.5 lies in block -1, while truncation would put it in block 0.
    CollectColossalsNear(*generator, static_cast<std::int32_t>(std::floor(point.x)),
                         static_cast<std::int32_t>(std::floor(point.z)), radius, out);
}

void SetColossalPlanStage(World& world, const std::shared_ptr<const DungeonPlan>& plan, std::int32_t stage)
{
    WorldGenerator* generator = GeneratorOf(world);
    if (generator == nullptr || plan == nullptr)
        return;
    world.SetColossalStage(ColossalFootprintOf(*generator, plan), stage);
}

bool IsUnderStructureRoof(const World& world, const Vector3& point)
{
    const ColossalFootprintRef& current = world.GetCurrentColossal();
    if (current == nullptr)
        return false;
    const auto x = static_cast<std::int32_t>(std::floor(point.x));
    const auto y = static_cast<std::int32_t>(std::floor(point.y));
    const auto z = static_cast<std::int32_t>(std::floor(point.z));
    // Both ends count as inside because the point was floored: with maxX = 100, x = 100.9 is still
    // in and 101.0 is out.
    return x >= current->minX && x <= current->maxX && z >= current->minZ && z <= current->maxZ &&
           y >= current->minY && y <= current->topHeight;
}

bool MaelstromCurrentAt(World& world, const Vector3& point, CurrentVector& out)
{
    out = {};
    thread_local PlanList list;
    return FirstTrue(world, point, 0, list, [&](const DungeonPlan& plan) { return MaelstromCurrent(plan, point, out); });
}

bool SlowFallZoneAt(World& world, const Vector3& point)
{
    thread_local PlanList list;
    return FirstTrue(world, point, 0, list, [&](const DungeonPlan& plan) { return SlowFallZoneContains(plan, point); });
}

float DenHazeAt(World& world, const Vector3& point)
{
    thread_local PlanList list;
    const ListScope scope{list};
    if (!Collect(world, point, 0, list))
        return 0.0f;
    // The strongest haze of all the dens wins, so this loop cannot stop at the first match as
    // FirstTrue does.
    float haze = 0.0f;
    for (const std::shared_ptr<const DungeonPlan>& plan : list) {
        const ColossalPlan* frame = ShapeFrame(plan, kShapeGuarida);
        // Bit 0 of the structure's stage switches its haze off.
        if (frame == nullptr || (world.ColossalStage(plan->siteKey) & 1) != 0)
            continue;
        const LocalPoint p = frame->WorldToLocal(point.x, point.z);
        if (std::abs(p.u) > 100.0f)
            continue;
        const float h = point.y - 64.0f;
        // In world heights the band runs from baseY - 29 to baseY + 141, as h is counted from 64
        // and h0 from 63.
        const float h0 = static_cast<float>(frame->baseY - 63);
        if (h < h0 - 30.0f || h > h0 + 140.0f)
            continue;
        // A trapezoid along v: zero at -98 and -12, rising over 8 blocks at each end to a full 1
        // between -90 and -20. At v = -16 the nearer edge is 4 blocks off, giving 4 * 0.125 = 0.5.
        haze = std::max(haze, std::clamp(std::min(-12.0f - p.v, p.v + 98.0f) * 0.125f, 0.0f, 1.0f));
    }
    return haze;
}

bool NestStormAt(World& world, const Vector3& point, float nidoClock, NestStormState& out)
{
    out = {};
    thread_local PlanList list;
    // The search is widened by 120 blocks because the wind is also asked about outside the
    // structure's box.
    return FirstTrue(world, point, 120, list, [&](const DungeonPlan& plan) {
        NidoWind wind;
        if (!QueryNidoWind(plan, point, nidoClock, wind))
            return false;
        // Filled by position: changing the member order of NestStormState would silently swap
        // these flags.
        out = {wind.inside, wind.warning, wind.gust, Vector3(wind.pushX, wind.pushY, wind.pushZ)};
        return true;
    });
}

bool MagnetPullAt(World& world, const Vector3& point, PullVector& out)
{
    out = {};
    thread_local PlanList list;
    return FirstTrue(world, point, 0, list, [&](const DungeonPlan& plan) { return QuarryMagnetPull(plan, point, out); });
}

bool ForgeHazardsAt(const World& world, const Vector3& point, float forjaClock, ForgeHazardState& out)
{
    out = {};
    thread_local PlanList list;
    return FirstTrue(world, point, 0, list, [&](const DungeonPlan& plan) { return ForjaHazards(plan, point, forjaClock, out); });
}

// Appends to `out` without emptying it; the caller clears it between uses.
void ForgeEventsNear(World& world, const Vector3& point, float previousClock, float clock, std::vector<ForgeEvent>& out)
{
    thread_local PlanList list;
    thread_local std::vector<ForgeEvent> scratch;
    const ListScope scope{list};
    if (!Collect(world, point, 48, list))
        return;
    for (const std::shared_ptr<const DungeonPlan>& plan : list) {
        if (plan == nullptr)
            continue;
        // Emptied for each plan, or the events of the plan before would be tested and appended
        // again.
        scratch.clear();
        ForjaEvents(*plan, previousClock, clock, scratch);
        for (const ForgeEvent& event : scratch) {
            const float dx = event.position.x - point.x;
            const float dy = event.position.y - point.y;
            const float dz = event.position.z - point.z;
            // Squared lengths spare the root. Offsets 30, 30, 20 give 2200, under 2304, so the
            // event is kept; one exactly 48 away is not.
            if (dx * dx + dy * dy + dz * dz < 48.0f * 48.0f)
                out.push_back(event);
        }
    }
    scratch.clear();
}

bool SanctuaryLoopAt(World& world, const Vector3& point, const Vector3& motion, Vector3& newPosition, std::uint8_t& kind)
{
    thread_local PlanList list;
    // `newPosition` and `kind` are not reset here, so with no structure in reach they keep the
    // caller's values.
    return FirstTrue(world, point, 0, list,
                     [&](const DungeonPlan& plan) { return SantuarioLoop(plan, point, motion, newPosition, kind); });
}

bool SanctuaryDarkWaterAt(World& world, const Vector3& point)
{
    thread_local PlanList list;
    const ListScope scope{list};
    if (!Collect(world, point, 0, list))
        return false;
    const float h = point.y - 64.0f;
    for (const std::shared_ptr<const DungeonPlan>& plan : list) {
        const ColossalPlan* frame = ShapeFrame(plan, kShapeSantuario);
        if (frame == nullptr)
            continue;
        const LocalPoint p = frame->WorldToLocal(point.x, point.z);
        // A disc of radius 22 round local (70, 0), from just above world height 8 up to and
        // including 16.2.
        if (std::sqrt((p.u - 70.0f) * (p.u - 70.0f) + p.v * p.v) < 22.0f && h > -56.0f && h <= -47.8f)
            return true;
    }
    return false;
}

namespace {

std::int32_t RegionOf(float block)
{
    // Flooring the quotient keeps negative blocks in their own region: block -1 gives -1, where
    // truncation would give 0.
    return static_cast<std::int32_t>(std::floor(std::floor(block) / static_cast<float>(kColossalRegionBlocks)));
}

}  // namespace

std::shared_ptr<const DungeonPlan> NearestColossal(World& world, float x, float z)
{
    WorldGenerator* generator = GeneratorOf(world);
    if (generator == nullptr)
        return nullptr;
    const std::int64_t bx = static_cast<std::int64_t>(std::floor(x));
    const std::int64_t bz = static_cast<std::int64_t>(std::floor(z));
    const std::int32_t rx = RegionOf(x);
    const std::int32_t rz = RegionOf(z);
    const std::int32_t definitions = static_cast<std::int32_t>(ColossalDefinitions().size());
    std::shared_ptr<const DungeonPlan> best;
    std::int64_t bestDistance = 0;
    // Only the nine regions round the point are looked at; null means that none of them holds a
    // plan.
    for (std::int32_t dz = -1; dz <= 1; ++dz)
        for (std::int32_t dx = -1; dx <= 1; ++dx)
            for (std::int32_t d = 0; d < definitions; ++d) {
                std::shared_ptr<const DungeonPlan> plan = ColossalPlanForRegion(*generator, rx + dx, rz + dz, d, false);
                if (plan == nullptr)
                    continue;
                const std::int64_t ex = plan->entranceX - bx;
                const std::int64_t ez = plan->entranceZ - bz;
                const std::int64_t distance = ex * ex + ez * ez;
                // Strictly nearer, so a tie keeps the plan found first. The null test lets the
                // first plan in while bestDistance is still 0.
                if (best == nullptr || distance < bestDistance) {
                    best = std::move(plan);
                    bestDistance = distance;
                }
            }
    return best;
}

std::string ColossalRegionReport(World& world, float x, float z, std::int32_t definitionIndex)
{
    WorldGenerator* generator = GeneratorOf(world);
    const std::vector<ColossalDefinition>& definitions = ColossalDefinitions();
    if (generator == nullptr || definitionIndex < 0 || definitionIndex >= static_cast<std::int32_t>(definitions.size()))
        return {};
    const std::int32_t rx = RegionOf(x);
    const std::int32_t rz = RegionOf(z);
    // The report explains an absence, so a region that does hold the structure gives an empty
    // string, like a bad index.
    if (ColossalPlanForRegion(*generator, rx, rz, definitionIndex, false) != nullptr)
        return {};
    ColossalSitingStats stats;
    CountColossalSiting(*generator, rx, rz, definitionIndex, stats);
    return definitions[static_cast<std::size_t>(definitionIndex)].name + " (región " + std::to_string(rx) + ", " +
           std::to_string(rz) + "): " + ColossalSiteStats(stats);
}

std::uint32_t ColumnSectionMask(World& world, float x, float z)
{
    const std::int32_t cx = static_cast<std::int32_t>(std::floor(std::floor(x) / 32.0f));
    const std::int32_t cz = static_cast<std::int32_t>(std::floor(std::floor(z) / 32.0f));
    const auto found = world.blocks.columns.find(ColumnKey(cx, cz));
    if (found == world.blocks.columns.end())
        return 0;
    std::uint32_t mask = 0;
    // Bit i stands for slot i. A column that is not loaded gives 0, the same as one without
    // sections.
    for (std::size_t i = 0; i < found->second.slots.size(); ++i)
        if (found->second.slots[i].section != nullptr)
            mask |= 1u << i;
    return mask;
}
