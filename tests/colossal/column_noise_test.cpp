// The carvers' noise up a column must be the frame's noise exactly: a block decided by a
// threshold must not change with the way the noise was worked out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/shapes/shape_blocks.h"

namespace {

TEST(ColumnNoise, GivesTheFramesNoiseToTheBitUpAndDownAColumn)
{
    struct Case {
        float x, z, cell;
        std::uint32_t seed;
    };
    const Case cases[] = {{0.5f, 0.5f, 7.0f, 51u}, {-186.5f, 26.25f, 4.0f, 63u}, {1234.75f, -987.5f, 3.0f, 61u},
                          {-0.5f, -7.0f, 7.0f, 51u}, {45.5f, 3.5f, 2.0f, 71u}};
    for (const Case& c : cases) {
        ColumnNoise column(c.x, c.z, c.cell, c.seed);
        // Up, then back down across cell edges, then a jump: the cached corners must follow.
        for (const float y : {-130.5f, -129.5f, -50.5f, -0.5f, 0.5f, 6.5f, 7.5f, 141.5f, 140.5f, 6.5f, 300.5f}) {
            const float expected = ColossalNoise3D(c.x, y, c.z, c.cell, c.seed);
            EXPECT_EQ(column.At(y), expected) << c.x << ", " << y << ", " << c.z;
        }
    }
}

}  // namespace

// The threshold test skips the sum where the cell cannot cross the threshold: it must answer as
// the value itself does, also for thresholds that graze a cell's faces.
TEST(ColumnNoise, OverAnswersAsTheValueDoesForEveryThreshold)
{
    struct Case {
        float x, z, cell;
        std::uint32_t seed;
    };
    const Case cases[] = {{0.5f, 0.5f, 4.0f, 21u}, {-186.5f, 26.25f, 9.0f, 13u}, {1234.75f, -987.5f, 22.0f, 61u},
                          {45.5f, 3.5f, 6.0f, 31u}};
    for (const Case& c : cases) {
        ColumnNoise over(c.x, c.z, c.cell, c.seed);
        ColumnNoise value(c.x, c.z, c.cell, c.seed);
        for (float y = -400.5f; y < 300.0f; y += 1.0f) {
            const float v = value.At(y);
            // The fixed thresholds the carvers use, and ones right at this block's value.
            for (const float t : {0.52f, 0.6f, 0.7f, 0.78f, 0.88f, v, std::nextafter(v, 0.0f), std::nextafter(v, 1.0f)}) {
                ASSERT_EQ(over.Over(y, t), v > t) << c.x << ", " << y << ", " << c.z << " threshold " << t;
            }
        }
    }
}

// A carver settles a test from the two bounds alone: the value must never fall outside them.
TEST(ColumnNoise, AroundHoldsTheValueOfEveryHeight)
{
    struct Case {
        float x, z, cell;
        std::uint32_t seed;
    };
    const Case cases[] = {{0.5f, 0.5f, 8.0f, 13u}, {-186.5f, 26.25f, 4.0f, 17u}, {1234.75f, -987.5f, 3.0f, 61u}};
    for (const Case& c : cases) {
        ColumnNoise bounds(c.x, c.z, c.cell, c.seed);
        for (const float y : {-440.5f, -300.5f, -299.5f, -7.5f, -0.5f, 0.5f, 3.5f, 160.5f, -120.5f}) {
            const float value = ColossalNoise3D(c.x, y, c.z, c.cell, c.seed);
            const ColumnNoise::Bounds around = bounds.Around(y);
            EXPECT_LE(around.low, value) << c.x << ", " << y << ", " << c.z;
            EXPECT_GE(around.high, value) << c.x << ", " << y << ", " << c.z;
            EXPECT_LT(around.high - around.low, 1.0f) << "bounds that settle nothing";
        }
        for (float y = -400.5f; y < 300.0f; y += 1.0f) {
            const ColumnNoise::Bounds around = bounds.Around(y);
            const float value = ColossalNoise3D(c.x, y, c.z, c.cell, c.seed);
            ASSERT_TRUE(around.low <= value && value <= around.high) << c.x << ", " << y << ", " << c.z;
        }
    }
}

namespace {

struct NoiseColumn {
    float x, z, cell;
    std::uint32_t seed;
};

// Columns of whole, fractional and tiny cells, both sides of zero.
constexpr NoiseColumn kWalkedColumns[] = {{0.5f, 0.5f, 4.0f, 21u},      {-186.5f, 26.25f, 9.0f, 13u},
                                         {1234.75f, -987.5f, 22.0f, 61u}, {45.5f, 3.5f, 2.5f, 31u},
                                         {-7.25f, -300.5f, 0.75f, 5u},    {3.5f, 3.5f, 3.0f, 41u}};

// The heights round every cell edge of -450..320: each edge, the floats just either side of it,
// and the block centres between. Walked up, then down, the cell the column keeps must follow.
std::vector<float> HeightsRoundCellEdges(float cell)
{
    std::vector<float> heights;
    for (float y = -450.5f; y < 320.0f; y += 1.0f)
        heights.push_back(y);
    for (float edge = std::floor(-450.0f / cell) * cell; edge < 320.0f; edge += cell)
        for (const float y : {std::nextafter(edge, -INFINITY), edge, std::nextafter(edge, INFINITY)})
            heights.push_back(y);
    std::sort(heights.begin(), heights.end());
    return heights;
}

TEST(ColumnNoise, StepsAcrossCellEdgesUpAndDownToTheBit)
{
    for (const NoiseColumn& c : kWalkedColumns) {
        std::vector<float> heights = HeightsRoundCellEdges(c.cell);
        std::vector<float> walk = heights;
        walk.insert(walk.end(), heights.rbegin(), heights.rend());
        ColumnNoise values(c.x, c.z, c.cell, c.seed);
        ColumnNoise over(c.x, c.z, c.cell, c.seed);
        for (const float y : walk) {
            const float expected = ColossalNoise3D(c.x, y, c.z, c.cell, c.seed);
            ASSERT_EQ(values.At(y), expected) << c.x << ", " << y << ", " << c.z << " cell " << c.cell;
            ASSERT_EQ(over.Over(y, 0.6f), expected > 0.6f) << c.x << ", " << y << ", " << c.z << " cell " << c.cell;
        }
    }
}

// Block columns sharing one keeper of lattice faces, asked in turns as a carver's column loop asks
// them (a window of heights in every column, then the next window, up and then down), must each
// still give the frame's noise to the bit: also where columns 16 cells apart or faces 64 apart
// take one slot, and where noises of two cells share the seed's faces.
TEST(ColumnNoise, ColumnsSharingFacesGiveTheFramesNoiseToTheBit)
{
    struct Case {
        std::vector<float> cells;  // one noise per cell for every column
        std::uint32_t seed;
        float x0, z0, step;  // columns at x0 + i * step, z0 + j * step
    };
    const Case cases[] = {{{4.0f}, 21u, -70.5f, -3.5f, 3.0f},
                          {{9.0f}, 13u, 1000.25f, -640.75f, 5.5f},
                          {{0.75f, 3.0f}, 5u, -6.5f, 2.5f, 0.5f}};
    for (const Case& c : cases) {
        NoiseFaces faces(c.seed);
        struct Walked {
            float x, z, cell;
            ColumnNoise noise;
        };
        std::vector<Walked> columns;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 16; ++i)
                for (const float cell : c.cells) {
                    const float x = c.x0 + c.step * static_cast<float>(i);
                    const float z = c.z0 + c.step * static_cast<float>(j);
                    columns.push_back({x, z, cell, ColumnNoise(x, z, cell, faces)});
                }
        const auto check = [&c](Walked& column, float y) {
            const float expected = ColossalNoise3D(column.x, y, column.z, column.cell, c.seed);
            ASSERT_EQ(column.noise.At(y), expected) << column.x << ", " << y << ", " << column.z << " cell " << column.cell;
            ASSERT_EQ(column.noise.Over(y, 0.88f), expected > 0.88f) << column.x << ", " << y << ", " << column.z;
        };
        for (float window = -450.5f; window < 320.0f; window += 32.0f)
            for (Walked& column : columns)
                for (float y = window; y < window + 32.0f; y += 1.0f)
                    check(column, y);
        for (float window = 320.5f; window > -450.0f; window -= 32.0f)
            for (Walked& column : columns)
                for (float y = window; y > window - 32.0f; y -= 1.0f)
                    check(column, y);
    }
}

}  // namespace
