/*
 * Checks when the search probe fires, how its ring search stops and what its report lines say. One
 * run state is stepped many times to find the due step. The ring search gets its plans from a
 * lambda over a small map, which lets the test count the regions asked. The report tests pass a
 * bare world and one definition, then compare the text.
 */
#include "session/play/upkeep/colossal_search_probe.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

#include "colossal/colossal_definitions.h"
#include "world/world.h"
#include "worldgen/dungeon_plan.h"

namespace {

using RegionKey = std::pair<std::int32_t, std::int32_t>;

// The bounds shrink to a single point, so distances to the plan can be worked out by hand.
std::shared_ptr<const DungeonPlan> PlanAt(float x, float z)
{
    auto plan = std::make_shared<DungeonPlan>();
    plan->minX = plan->maxX = static_cast<std::int32_t>(x);
    plan->minZ = plan->maxZ = static_cast<std::int32_t>(z);
    return plan;
}

TEST(ColossalSearchProbe, RunsOnceOnTheStepThatPassesSixSeconds)
{
    ColossalSearchProbeRun run;
    int firstDue = -1;
    int dueCount = 0;
    // 360 steps make 6 s; the loop runs on to 1000 to show that the run never comes due again.
    for (int step = 1; step <= 1000; ++step) {
        if (ColossalSearchProbeDue(run)) {
            ++dueCount;
            if (firstDue < 0) firstDue = step;
        }
    }
    EXPECT_EQ(dueCount, 1);
    EXPECT_GE(firstDue, 360) << "not before 6 s of steps";
    EXPECT_LE(firstDue, 361);
    EXPECT_TRUE(run.done);
}

TEST(ColossalSearchProbe, RingsStopOnceNoFartherRingCanHoldANearerPlan)
{
    struct Case {
        const char* name;
        std::map<RegionKey, std::shared_ptr<const DungeonPlan>> plans;
        const DungeonPlan* best;  // filled below
        std::uint32_t asked;
        std::uint32_t plansAsked;  // regions that answered with a plan
    };
    // The player stands in the middle of region (0, 0).
    const float x = 4096.0f;
    const float z = 4096.0f;
    const auto nearHome = PlanAt(5000.0f, 4096.0f);
    // From (4096, 4096) this corner is 12196 blocks away on both axes, about 17247 in all. Ring 2
    // begins at x = 16384, only 12288 away, so it must still be asked. Its plan at 12298 then
    // rules out ring 3, which begins 20480 away.
    const auto farCorner = PlanAt(16292.0f, 16292.0f);  // ring 1, 17.2 km
    const auto ringTwo = PlanAt(16394.0f, 4096.0f);     // ring 2, 12.3 km: nearer
    const auto ringThree = PlanAt(24576.0f + 10.0f, 4096.0f);
    // Rings 0 to n form a square of 2n + 1 regions a side: 23 for twelve rings, 5 for rings 0 to
    // 2.
    Case cases[] = {
        {"nothing anywhere: all twelve rings", {}, nullptr, 23u * 23u, 0u},
        {"one at home: rings 0 and 1", {{{0, 0}, nearHome}}, nullptr, 9u, 1u},
        {"a nearer plan in ring 2 beats the corner of ring 1; ring 3 is never asked",
         {{{1, 1}, farCorner}, {{2, 0}, ringTwo}, {{3, 0}, ringThree}}, nullptr, 25u, 2u},
    };
    cases[1].best = nearHome.get();
    cases[2].best = ringTwo.get();
    for (const Case& c : cases) {
        std::uint32_t misses = 0;
        const ColossalRingSearch search = SearchColossalRings(
            x, z,
            [&](std::int32_t rx, std::int32_t rz) -> std::shared_ptr<const DungeonPlan> {
                const auto found = c.plans.find({rx, rz});
                return found != c.plans.end() ? found->second : nullptr;
            },
            [&](std::int32_t, std::int32_t) { ++misses; });
        EXPECT_EQ(search.best.get(), c.best) << c.name;
        EXPECT_EQ(search.regionsAsked, c.asked) << c.name;
        EXPECT_EQ(misses, c.asked - c.plansAsked) << c.name << ": every region without a plan is counted";
    }
}

TEST(ColossalSearchProbe, AnUnknownIdWritesOnlyTheNoDefinitionLine)
{
    World world;
    std::vector<ColossalDefinition> definitions(1);
    definitions[0].id = "cielo";
    const auto lines = ColossalSearchLines(world, definitions, "atlantida", {0.0f, 70.0f, 0.0f});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "SONDA colosal busca: no hay ninguna ficha «atlantida» (mods/dungeons/colosales)");
}

TEST(ColossalSearchProbe, AKnownIdWithNoPlanSaysHowManyRegionsWereAsked)
{
    World world;
    std::vector<ColossalDefinition> definitions(1);
    definitions[0].id = "cielo";
    const auto lines = ColossalSearchLines(world, definitions, "cielo", {-100.0f, 70.0f, 20000.0f});
    ASSERT_EQ(lines.size(), 1u);
    // rfind from position 0 matches only a prefix. The elapsed time after it varies between runs,
    // so the checks stop before the number and resume at its unit.
    EXPECT_EQ(lines[0].rfind("SONDA colosal busca: ninguna «cielo» a menos de 88 km (529 regiones, ", 0), 0u)
        << lines[0];
    EXPECT_NE(lines[0].find("ms): de 0 regiones, 0 con una,"), std::string::npos) << lines[0];
}

}  // namespace
