#include "session/frame/opening/stand_spots.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/block_ids.h"
#include "world/world.h"

namespace {

constexpr std::int32_t kFloorY = 63;  // stone; the player stands at y 64

void PutBlock(World& world, std::int32_t x, std::int32_t y, std::int32_t z, BlockId id)
{
    ChunkColumn& column = world.blocks.columns[ColumnKey(ColumnOf(x), ColumnOf(z))];
    SectionSlot& slot = column.slots[SlotOfY(y)];
    slot.ready = 1;
    if (!slot.section)
        slot.section = std::make_unique<ChunkSection>(ColumnOf(x), SlotOfY(y) - kSlotOfYZero, ColumnOf(z));
    slot.section->Set(LocalOf(x), LocalOf(y), LocalOf(z), id);
}

// A stone floor under x, z in 0..31.
void LayFloor(World& world, BlockId id = blocks::kStone)
{
    for (std::int32_t z = 0; z < 32; ++z)
        for (std::int32_t x = 0; x < 32; ++x) PutBlock(world, x, kFloorY, z, id);
}

void ExpectAt(const Vector3& got, float x, float y, float z)
{
    EXPECT_FLOAT_EQ(got.x, x);
    EXPECT_FLOAT_EQ(got.y, y);
    EXPECT_FLOAT_EQ(got.z, z);
}

TEST(StandSpotBesideFurniture, QuarterTurnedSeatTriesPlusXThenMinusZPlusZMinusX)
{
    struct Case {
        std::vector<std::pair<std::int32_t, std::int32_t>> walls;  // (x, z) blocked at y 64
        float x, y, z;
    };
    const Case cases[] = {
        {{}, 11.5f, 64.0f, 10.5f},
        {{{11, 10}}, 10.5f, 64.0f, 9.5f},
        {{{11, 10}, {10, 9}}, 10.5f, 64.0f, 11.5f},
        {{{11, 10}, {10, 9}, {10, 11}}, 9.5f, 64.0f, 10.5f},
        {{{11, 10}, {10, 9}, {10, 11}, {9, 10}}, 10.5f, 65.0f, 10.5f},  // on top of the seat
    };
    PlacedFurniture seat;
    seat.x = 10;
    seat.y = 64;
    seat.z = 10;
    seat.facing = 1;
    for (const Case& c : cases) {
        World world;
        LayFloor(world);
        for (const auto& [x, z] : c.walls) PutBlock(world, x, 64, z, blocks::kStone);
        SCOPED_TRACE(c.walls.size());
        ExpectAt(FindStandSpotBesideFurniture(world, seat, PieceFootprint{1, 1, 1}), c.x, c.y, c.z);
    }
}

TEST(StandSpotBesideFurniture, LongBedTriesEachBaseCellOfASide)
{
    World world;
    LayFloor(world);
    PlacedFurniture bed;
    bed.x = 10;
    bed.y = 64;
    bed.z = 10;
    bed.width = 1;
    bed.depth = 2;
    bed.height = 1;
    // Facing 0: the front is +z; the bed covers z 10 and 11, so the front cell beside the origin is
    // inside the bed and the first free front cell is (10, 12).
    PutBlock(world, 10, 64, 11, blocks::kStone);
    const Vector3 spot = FindStandSpotBesideFurniture(world, bed, PieceFootprint{1, 2, 1});
    ExpectAt(spot, 10.5f, 64.0f, 12.5f);
}

TEST(StandSpotAround, WaterAroundTheMenhirPicksADryNeighbourOneHigher)
{
    World world;
    LayFloor(world);
    const Vector3i menhir{20, 64, 20};
    for (std::int32_t dz = -1; dz <= 1; ++dz)
        for (std::int32_t dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dz != 0) PutBlock(world, 20 + dx, 64, 20 + dz, blocks::kWater);
    PutBlock(world, 20, 64, 20, blocks::kStone);
    ExpectAt(FindStandSpotAround(world, menhir, 0), 20.5f, 66.0f, 20.5f);  // nowhere dry: above the menhir

    PutBlock(world, 19, 64, 20, blocks::kStone);  // a dry step on the -x side
    ExpectAt(FindStandSpotAround(world, menhir, 0), 19.5f, 65.0f, 20.5f);
}

TEST(StandSpotAround, FrontFirstAndNeverOnMagma)
{
    World world;
    LayFloor(world);
    const Vector3i menhir{20, 64, 20};
    PutBlock(world, 20, 64, 20, blocks::kStone);
    // Facing 1 turns the front to +x.
    ExpectAt(FindStandSpotAround(world, menhir, 1), 21.5f, 64.0f, 20.5f);
    PutBlock(world, 21, kFloorY, 20, blocks::kMagma);
    ExpectAt(FindStandSpotAround(world, menhir, 1), 19.5f, 64.0f, 20.5f);
}

}  // namespace
