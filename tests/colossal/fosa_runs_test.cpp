// The fosa's run finder: the runs it cuts a column's heights into hold every height of the
// column once, each run gives, height by height, what the whole rule gives there, and the
// carver, run by run and section by section, leaves what the whole rule gives.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/fosa.h"
#include "colossal/shapes/fosa_runs.h"
#include "shape_test_column.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 1337;
constexpr std::int32_t kSiteX = -2081;
constexpr std::int32_t kSiteZ = -4577;

const ColossalDefinition& ShippedFosa()
{
    for (const ColossalDefinition& d : ColossalDefinitions())
        if (d.shape == kShapeFosa)
            return d;
    return ColossalDefinitions().front();
}

// What a run of `kind` leaves at height y over `was`; for the pit's wall, the block-by-block rule
// of the cells the wall may cross, which the run's other cells settle whole; for a slab, the slab
// of the terrace it lies under.
BlockId RunBlock(const fosa::FosaCarve& k, fosa::FosaColumn& col, fosa::FosaRun kind, std::int32_t y, BlockId was)
{
    switch (kind) {
    case fosa::FosaRun::kDetailed:
        return fosa::FosaBlock(k, col, y, was);
    case fosa::FosaRun::kAir:
        return blocks::kAir;
    case fosa::FosaRun::kWater:
        return blocks::kWater;
    case fosa::FosaRun::kDeepWater:
        return fosa::WaterBlock(k, col, y);
    case fosa::FosaRun::kGround:
        return fosa::GroundBlock(k, col, y, was);
    case fosa::FosaRun::kWall:
        return fosa::PitWallCrossingBlock(k, col, y, was);
    case fosa::FosaRun::kSlab:
        for (const float Rk : fosa::kTerraces)
            if (static_cast<float>(y - 64) + 0.5f > Rk - 3.0f && static_cast<float>(y - 64) + 0.5f <= Rk)
                return fosa::TerraceSlabBlock(k, col, Rk);
        return blocks::kAir;  // a slab run off every terrace's slab: the test fails
    }
    return blocks::kAir;
}

struct PlannedFosa {
    const ColossalDefinition& definition = ShippedFosa();
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan =
        PlanFosa(generator, definition, -1, -1, kSiteX, kSiteZ, ColossalRollState(kSeed));
    fosa::FosaCarve k{&definition.blocks, &fosa::Tables(), plan->keyRoom >= 0};
};

TEST(FosaRuns, EachRunGivesWhatTheWholeRuleGivesAcrossTheStructure)
{
    PlannedFosa planned;
    ASSERT_EQ(planned.definition.shape, kShapeFosa);
    WorldGenerator& generator = planned.generator;
    const ColossalPlan& frame = *planned.plan->colossal;
    const fosa::FosaCarve& k = planned.k;
    // Every part: the lighthouse, the village, the ship and chain, the whirlpool, the pit, the
    // eye and the pearl chamber, and the footprint's edge.
    const auto owned = std::make_unique<fosa::FosaColumn>();
    fosa::FosaColumn& col = *owned;
    for (std::int32_t u = -200; u <= 216; u += 3) {
        for (std::int32_t v = -104; v <= 104; v += 3) {
            const ColumnCell cell = frame.LocalToWorld(u, v);
            fosa::MeasureFosaColumn(generator, frame, cell.x, cell.z, nullptr, col);
            if (!col.inside)
                continue;
            fosa::FindFosaRuns(*k.tables, col);
            std::int32_t spanHeights = 0;
            for (std::int32_t n = 0; n < col.spans.count; ++n)
                spanHeights += col.spans.spans[static_cast<std::size_t>(n)].end -
                               col.spans.spans[static_cast<std::size_t>(n)].start + 1;
            std::int32_t runHeights = 0;
            for (std::int32_t n = 0; n < col.runs.count; ++n) {
                const fosa::TypedRun run = col.runs.runs[static_cast<std::size_t>(n)];
                runHeights += run.end - run.start + 1;
                for (std::int32_t y = run.start; y <= run.end; ++y)
                    for (const BlockId was : {blocks::kStone, blocks::kWater, blocks::kAir}) {
                        const BlockId whole = fosa::FosaBlock(k, col, y, was);
                        const BlockId ran = RunBlock(k, col, run.kind, y, was);
                        // Millions of heights agree: gtest's comparison is built only for one that does not.
                        if (ran != whole)
                            ASSERT_EQ(ran, whole) << "u " << u << " v " << v << " y " << y << " run kind "
                                                  << static_cast<int>(run.kind);
                    }
            }
            // The runs are apart, so together they hold each height of the spans once.
            EXPECT_EQ(runHeights, spanHeights) << "u " << u << " v " << v;
        }
    }
}

// Whether height y lies in one of the spans.
bool InSpans(const SpanList& spans, std::int32_t y)
{
    for (std::int32_t n = 0; n < spans.count; ++n)
        if (y >= spans.spans[static_cast<std::size_t>(n)].start && y <= spans.spans[static_cast<std::size_t>(n)].end)
            return true;
    return false;
}

TEST(FosaRuns, TheCarverLeavesWhatTheWholeRuleGivesOverStone)
{
    PlannedFosa planned;
    const ColossalPlan& frame = *planned.plan->colossal;
    // The pit's wall under the village, over the eye and beside the ship, the bubble, and the
    // lighthouse and the pearl chamber where the footprint's edge blends into the sea bed.
    const std::array<std::array<std::int32_t, 2>, 6> cells = {
        {{-110, 10}, {145, -47}, {17, 49}, {40, 0}, {-176, 0}, {200, 0}}};
    for (const auto& [u, v] : cells) {
        const auto chunk = ShapeTestColumn::ChunkOf(frame.LocalToWorld(u, v));
        ShapeTestColumn column(chunk[0], chunk[1], blocks::kStone, 40);
        // As a chunk worker carves: the deep pass one call per section below zero, then the
        // surface pass with the column's surface heights.
        for (std::int32_t bottom = kCarveLowestY; bottom < 0; bottom += 32)
            CarveFosa(planned.generator, *planned.plan, column.cx, column.cz, column.sections, bottom, bottom + 32,
                      nullptr);
        CarveFosa(planned.generator, *planned.plan, column.cx, column.cz, column.sections, 0, kCarveTopY,
                  column.heights.data());
        const auto owned = std::make_unique<fosa::FosaColumn>();
        fosa::FosaColumn& col = *owned;
        for (std::int32_t z = 0; z < 32; ++z)
            for (std::int32_t x = 0; x < 32; ++x) {
                const ColumnCell cell{32 * column.cx + x, 32 * column.cz + z};
                for (const bool deep : {true, false}) {
                    const std::int32_t* surface = deep ? nullptr : &column.heights[static_cast<std::size_t>(z * 32 + x)];
                    fosa::MeasureFosaColumn(planned.generator, frame, cell.x, cell.z, surface, col);
                    for (std::int32_t y = deep ? kCarveLowestY : 0; y < (deep ? 0 : kCarveTopY); ++y) {
                        const bool carved = col.inside && InSpans(col.spans, y);
                        const BlockId expected =
                            carved ? fosa::FosaBlock(planned.k, col, y, blocks::kStone) : blocks::kStone;
                        const BlockId left = column.At(cell, y);
                        if (left != expected)
                            ASSERT_EQ(left, expected)
                                << "u " << u << " v " << v << " x " << x << " z " << z << " y " << y;
                    }
                }
            }
    }
}

}  // namespace
