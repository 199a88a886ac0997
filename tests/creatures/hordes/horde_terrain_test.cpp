// The horde's block reader: it answers every read as the world does while it hops between
// chunk columns, an unloaded one and the rows outside the world.
#include "creatures/hordes/horde_terrain.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "world/world.h"
#include "world/world_fixture.h"

namespace creatures {
namespace {

BlockId Speckled(std::int32_t x, std::int32_t y, std::int32_t z)
{
    return ((x * 7 + y * 3 + z * 5) & 3) == 0 ? blocks::kStone : blocks::kAir;
}

TEST(HordeBlockReader, ReadsAsTheWorldAcrossColumnsAndEdges)
{
    World world;
    world_testing::AddColumn(world, 0, 0, Speckled);
    world_testing::AddColumn(world, 1, 0, Speckled, 1u << kSlotOfYZero);  // only y 0..31 holds blocks
    HordeBlockReader blocks{world};
    // x walks back and forth over the border of columns 0 and 1 and into the unloaded column -1;
    // y runs past both ends of the world.
    const std::int32_t xs[] = {5, 40, 31, 32, -3, 6, 63, 64, 0, -1};
    const std::int32_t ys[] = {-449, -448, -10, 0, 17, 31, 32, 70, 319, 320};
    for (const std::int32_t x : xs) {
        for (const std::int32_t y : ys) {
            for (const std::int32_t z : {0, 13, 31, 32}) {
                EXPECT_EQ(blocks.At(x, y, z), world.GetBlock(x, y, z)) << x << " " << y << " " << z;
                EXPECT_EQ(blocks.HasColumn(x, z), world.HasColumn(x, z)) << x << " " << z;
            }
        }
    }
}

}  // namespace
}  // namespace creatures
