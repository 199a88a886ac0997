// The carvers' shared writes: emptying a run of heights must leave what writing air block by
// block leaves, counts of non-air blocks included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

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

TEST(ShapeBlocks, ClearColumnRunLeavesWhatAirBlockByBlockLeaves)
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

}  // namespace
