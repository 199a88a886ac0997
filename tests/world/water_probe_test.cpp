#include <gtest/gtest.h>

#include "world/water_probe.h"
#include "world/world.h"
#include "world_fixture.h"

using world_testing::AddColumn;
using world_testing::PutBlock;

namespace {

TEST(WaterProbe, CountsWaterLeftHangingAndNamesItsColumns)
{
    World world;
    for (std::int32_t cx = -1; cx <= 0; ++cx)
        AddColumn(world, cx, 0, [](std::int32_t y) {
            return y <= 64 ? blocks::kStone : blocks::kAir;
        });
    WaterSimulation water;
    // Over a hole in the floor: hanging below, on the border of column (0, 0).
    PutBlock(world, 0, 64, 5, blocks::kAir);
    PutBlock(world, 0, 65, 5, blocks::kWater);
    // Resting with open sides: hanging beside, inside column (-1, 0).
    PutBlock(world, -10, 65, 10, blocks::kWater);
    // Resting beside air, but at the last level: not hanging.
    PutBlock(world, 10, 65, 10, blocks::kWater);
    water.levels[MakeCellKey(10, 65, 10)] = 7;
    // Walled in: not hanging.
    PutBlock(world, 12, 65, 12, blocks::kWater);
    for (const auto& [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        PutBlock(world, 12 + dx, 65, 12 + dz, blocks::kStone);
    // Outside the box (more than 24 above the centre).
    PutBlock(world, 1, 100, 1, blocks::kWater);

    const WaterProbeCounts counts = CountWaterProbe(water, world, Vector3(0.5f, 70.9f, -0.5f));
    EXPECT_EQ(counts.centre, (Vector3i{0, 70, -1}));
    EXPECT_EQ(counts.waterCells, 4u);
    EXPECT_EQ(counts.hangingBelow, 1u);
    EXPECT_EQ(counts.hangingBeside, 1u);
    EXPECT_EQ(counts.onBorder, 1u);
    ASSERT_EQ(counts.columns.size(), 2u);

    water.queue.push_back(MakeCellKey(0, 0, 0));
    const std::vector<std::string> lines = WaterProbeLines(counts, water, 12345678901ull);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              "SONDA agua: a 40 de (0, 70, -1): 4 celdas de agua; colgadas: 1 con hueco debajo y 1 con hueco al lado "
              "(apoyadas), 1 de ellas en borde de chunk; corren ahora 1, en cola 1, esperando carga 0; huecos "
              "despertados al cargar: 12345678901 en total");
    EXPECT_EQ(lines[1], "SONDA agua:   chunk (-1, 0): 1 colgadas (0 en su borde)");
    EXPECT_EQ(lines[2], "SONDA agua:   chunk (0, 0): 1 colgadas (1 en su borde)");
}

}  // namespace
