// The caldera's run finder: every run it gives whole is the block the rules give at each of its
// heights, whatever the column held there, and a run is written as the rules' carve writes it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/caldera.h"
#include "colossal/shapes/caldera_runs.h"
#include "colossal/shapes/shape_blocks.h"
#include "shape_test_column.h"
#include "worldgen/world_generator.h"

namespace {

// Checks the shortcut that yields runs of equal blocks against the rule that decides one block at
// a time. A single plan and carve state serve a table of local cells. For each cell the column is
// measured first, since both the run finder and the block rule read the measured column. The runs
// are then walked height by height and compared with the rule.
constexpr std::int32_t kSeed = 20261220;

ColossalDefinition ShippedCaldera()
{
    for (const ColossalDefinition& d : ColossalDefinitions())
        if (d.shape == kShapeCaldera)
            return d;
    // Reached when the shipped list holds no caldera, so the test still has a shape, priority and
    // radius to plan with.
    ColossalDefinition d;
    d.shape = kShapeCaldera;
    d.priority = 13;
    d.footprintRadius = 215;
    return d;
}

struct RunCase {
    const char* what;
    float u, v;
    bool surface;  // measured with the ground's heights (the surface pass) or without
};

TEST(CalderaRuns, EveryKnownRunIsWhatTheRulesGiveWhateverTheColumnHeld)
{
    const ColossalDefinition definition = ShippedCaldera();
    WorldGenerator generator(kSeed);
    const auto plan = PlanCaldera(generator, definition, 0, 0, 3000, 2000, ColossalRollState(kSeed));
    const ColossalPlan& frame = *plan->colossal;
    const auto* fields = ShapeFieldsOf<CalderaFields>(*plan);
    ASSERT_NE(fields, nullptr);
    const caldera::CalderaCarve k = caldera::CalderaCarveOf(generator, *plan, *fields);
    const std::vector<RunCase> cases = {
        {"rift's middle over the hall", 0.5f, 0.5f, true},
        {"rift's side", 2.5f, 13.5f, true},
        {"islands over the rift", 14.5f, -2.5f, true},
        {"pit and its rocks", 30.5f, 4.5f, true},
        {"pit's floor", 40.5f, -30.5f, false},
        {"hall floor and walkway", -30.5f, 0.5f, true},
        {"walkway's pillar", 3.5f, 30.5f, false},
        {"heart chamber's columns", 0.5f, 70.5f, true},
        {"cone beyond the rift", 100.5f, 60.5f, true},
        {"antechamber and trench", -118.5f, 0.5f, true},
        {"lava tube", -150.5f, 34.5f, false},
        {"tube's walkway", -150.5f, 33.5f, true},
        {"magma chamber", -150.5f, 0.5f, false},
        {"magma chamber's island", -149.5f, 1.5f, false},
    };
    for (const RunCase& c : cases) {
        const ColumnCell cell = frame.LocalToWorld(static_cast<std::int32_t>(c.u), static_cast<std::int32_t>(c.v));
        const LocalColumn local = LocalColumnAt(frame, cell.x, cell.z);
        caldera::CalderaColumn col;
        // Position is read back from the world cell, not copied from the table, so u, v, rho and
        // the world coordinates describe one and the same column.
        col.u = local.u;
        col.v = local.v;
        col.rho = local.r;
        col.wx = cell.x;
        col.wz = cell.z;
        const std::int32_t surface = generator.SampleColumn(cell.x, cell.z).height;
        caldera::MeasureColumn(k, col, c.surface ? &surface : nullptr, 0);
        const caldera::KnownRuns known = caldera::KnownRunsOf(k, col, caldera::SkyLineOf(col));
        std::int32_t heights = 0;
        for (std::int32_t n = 0; n < known.count; ++n) {
            const caldera::KnownRun& run = known.runs[static_cast<std::size_t>(n)];
            if (n > 0) {
                // Runs must ascend without overlap, but may touch: after a run ending at 10 the
                // next may start at 11.
                EXPECT_GT(run.span.start, known.runs[static_cast<std::size_t>(n - 1)].span.end) << c.what;
            }
            for (std::int32_t y = run.span.start; y <= run.span.end; ++y, ++heights) {
                // A height whose block depends on what stood there must stay out of the runs;
                // trying air, stone and water exposes one that slipped in.
                for (const BlockId was : {blocks::kAir, blocks::kStone, blocks::kWater}) {
                    ASSERT_EQ(caldera::CalderaBlock(k, col, y, was), run.block)
                        << c.what << " at height " << y - 64 << " over block " << int{was};
                }
            }
        }
        // With no runs the loops above would check nothing and pass, so an empty result has to
        // fail here.
        EXPECT_GT(heights, 0) << c.what << " has no known run";
    }
}

}  // namespace
