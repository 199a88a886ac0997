// The carvers' shared runs: writing one block over a run of heights must leave what writing it
// block by block leaves, counts of non-air blocks and dirty marks included, and the span
// intersections the run finders build must hold exactly the heights both sides hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "colossal/shapes/column_runs.h"
#include "colossal/shapes/shape_blocks.h"
#include "shape_test_column.h"

namespace {

// Stone with a few air holes, and one section missing, so runs meet every kind of cell.
void Prepare(ShapeTestColumn& column)
{
    for (const std::int32_t y : {-447, -30, -1, 0, 31, 32, 100})
        SetCarvedBlock(column.sections, 5, y, 9, blocks::kAir);
    column.sections[static_cast<std::size_t>((64 >> 5) + 14)] = nullptr;  // heights 64..95
}

TEST(ColumnRuns, ClearColumnRunLeavesWhatAirBlockByBlockLeaves)
{
    struct Run {
        std::int32_t bottom, top;
    };
    const Run runs[] = {{-448, -400}, {-500, -440}, {-20, 40}, {31, 32}, {50, 110}, {300, 400}, {7, 7}, {10, 3}};
    for (const Run& run : runs) {
        ShapeTestColumn cleared(0, 0, blocks::kStone, 64);
        ShapeTestColumn written(0, 0, blocks::kStone, 64);
        Prepare(cleared);
        Prepare(written);
        ClearColumnRun(cleared.sections, 5, 9, run.bottom, run.top);
        for (std::int32_t y = std::max(run.bottom, kCarveLowestY); y <= std::min(run.top, kCarveTopY - 1); ++y)
            SetCarvedBlock(written.sections, 5, y, 9, blocks::kAir);
        for (std::size_t s = 0; s < cleared.owned.size(); ++s) {
            ASSERT_EQ(cleared.owned[s]->nonAirCount, written.owned[s]->nonAirCount)
                << "run " << run.bottom << ".." << run.top << ", section " << s;
            ASSERT_TRUE(cleared.owned[s]->blocks == written.owned[s]->blocks)
                << "run " << run.bottom << ".." << run.top << ", section " << s;
        }
    }
}

// A run written whole leaves the blocks, the sections' counts of solid blocks and their dirty
// marks as the rules' carve leaves them block by block.
TEST(ColumnRuns, AFilledRunIsWrittenAsTheCarveWritesItBlockByBlock)
{
    struct FillCase {
        const char* what;
        std::int32_t bottom, top;
        BlockId block;
    };
    const std::vector<FillCase> cases = {
        {"stone across a section's edge over air and stone", 20, 40, blocks::kStone},
        {"air over the same", 20, 40, blocks::kAir},
        {"sand where the stone already lies", 0, 10, blocks::kStone},
        {"a run past the carved heights", kCarveTopY - 4, kCarveTopY + 8, blocks::kSand},
    };
    for (const FillCase& c : cases) {
        ShapeTestColumn filled(0, 0, blocks::kStone, 70);
        ShapeTestColumn carved(0, 0, blocks::kStone, 70);
        for (ShapeTestColumn* column : {&filled, &carved}) {
            for (std::int32_t y = 24; y < 36; ++y)
                SetCarvedBlock(column->sections, 3, y, 5, blocks::kAir);
            for (auto& section : column->owned)
                section->dirty = 0;
        }
        FillColumnRun(filled.sections, 3, 5, c.bottom, c.top, c.block);
        SpanList run;
        AddSpan(run, c.bottom, c.top);
        CarveSpans(carved.sections, 3, 5, run, kCarveLowestY, kCarveTopY, [&](std::int32_t, BlockId) { return c.block; });
        for (std::size_t s = 0; s < filled.owned.size(); ++s) {
            EXPECT_EQ(filled.owned[s]->blocks, carved.owned[s]->blocks) << c.what << " section " << s;
            EXPECT_EQ(filled.owned[s]->nonAirCount, carved.owned[s]->nonAirCount) << c.what << " section " << s;
            EXPECT_EQ(filled.owned[s]->dirty, carved.owned[s]->dirty) << c.what << " section " << s;
        }
    }
}

// Spans as (start, end) pairs, so lists compare and print whole.
using Heights = std::vector<std::pair<std::int32_t, std::int32_t>>;

SpanList SpansOf(const Heights& spans)
{
    SpanList list;
    for (const auto& [start, end] : spans)
        AddSpan(list, start, end);
    return list;
}

Heights Listed(const SpanList& list)
{
    Heights out;
    for (std::int32_t n = 0; n < list.count; ++n)
        out.emplace_back(list.spans[static_cast<std::size_t>(n)].start, list.spans[static_cast<std::size_t>(n)].end);
    return out;
}

// Intersections keep list a's order (a finder may hand its spans unsorted), lose nothing where
// spans only touch, and add nothing where either side is empty.
TEST(ColumnRuns, SpansInBothHoldTheHeightsBothListsHold)
{
    struct Case {
        const char* what;
        Heights a, b, both;
    };
    const std::vector<Case> cases = {
        {"apart", {{0, 9}, {20, 29}}, {{10, 19}}, {}},
        {"touching by one height", {{0, 10}}, {{10, 20}}, {{10, 10}}},
        {"one span over several", {{-50, 50}}, {{-40, -30}, {0, 5}, {45, 60}}, {{-40, -30}, {0, 5}, {45, 50}}},
        {"a unsorted", {{100, 120}, {0, 30}}, {{10, 20}, {25, 110}}, {{100, 110}, {10, 20}, {25, 30}}},
        {"one side empty", {{0, 9}}, {}, {}},
    };
    for (const Case& c : cases) {
        const Heights both = Listed(SpansInBoth(SpansOf(c.a), SpansOf(c.b)));
        EXPECT_EQ(both, c.both) << c.what;
    }
}

TEST(ColumnRuns, AddSpansWithinAppendsOnlyThePartsInsideTheRun)
{
    struct Case {
        const char* what;
        HeightRun run;
        Heights within;
    };
    const SpanList spans = SpansOf({{-20, -10}, {0, 9}, {30, 40}});
    const std::vector<Case> cases = {
        {"cutting two spans", {-15, 5}, {{7, 7}, {-15, -10}, {0, 5}}},
        {"between spans", {10, 29}, {{7, 7}}},
        {"the empty run", {}, {{7, 7}}},
        {"over all", {-100, 100}, {{7, 7}, {-20, -10}, {0, 9}, {30, 40}}},
    };
    for (const Case& c : cases) {
        SpanList out = SpansOf({{7, 7}});  // what the list held stays first
        AddSpansWithin(spans, c.run, out);
        EXPECT_EQ(Listed(out), c.within) << c.what;
    }
}

// Every cut takes its heights out, whether it splits a span, covers it whole or misses it.
TEST(ColumnRuns, CutSpansTakesEveryCutOut)
{
    struct Case {
        const char* what;
        Heights cuts, left;
    };
    const SpanList spans = SpansOf({{0, 20}, {40, 50}});
    const std::vector<Case> cases = {
        {"a split and a whole span", {{5, 9}, {38, 52}}, {{0, 4}, {10, 20}}},
        {"two splits in one span", {{2, 3}, {10, 10}}, {{0, 1}, {4, 9}, {11, 20}, {40, 50}}},
        {"ends by one height", {{20, 40}}, {{0, 19}, {41, 50}}},
        {"no cut", {}, {{0, 20}, {40, 50}}},
    };
    for (const Case& c : cases) {
        SpanList left = spans;
        CutSpans(left, SpansOf(c.cuts));
        EXPECT_EQ(Listed(left), c.left) << c.what;
    }
}

}  // namespace
