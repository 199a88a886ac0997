// Which blocks a boss may tear out, and which walls it may open so a flooded dungeon's water
// pours in: a block beside water is never emptied into a room, only opened as a sealed wall.
#include <gtest/gtest.h>

#include <vector>

#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kY = 10;

// An offset from the tested cell rather than a world position: {0, 1, 0} with kWater puts water at
// (4, 11, 4), directly above the centre.
struct Neighbour {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    std::int32_t dz = 0;
    BlockId id = blocks::kAir;
};

// The cell (4, kY, 4) holds `centre` inside solid stone, with the listed neighbours changed.
World WorldWith(BlockId centre, const std::vector<Neighbour>& around)
{
    // The stone fill goes in first, so the centre and the neighbours overwrite single cells of it
    // and any side a case leaves out stays solid. With the centre at x 4 and z 4, a neighbour one
    // step away is still inside column (0, 0).
    World world;
    world_testing::AddColumn(world, 0, 0, [](std::int32_t, std::int32_t, std::int32_t) { return blocks::kStone; });
    world_testing::PutBlock(world, 4, kY, 4, centre);
    for (const Neighbour& n : around) world_testing::PutBlock(world, 4 + n.dx, kY + n.dy, 4 + n.dz, n.id);
    return world;
}

TEST(BossBlockRules, BreakingAndTrenchOpeningByBlockAndNeighbours)
{
    // The two answers are expected separately, and no row has both true: a dry block may break, a
    // sealed wall holding water may open, and the remaining rows refuse both.
    struct Case {
        const char* what;
        BlockId centre;
        std::vector<Neighbour> around;
        bool breaks;
        bool opens;
    };
    // Water or kelp on a side turns breaking off. Opening then also needs the other sides to be
    // closed: water at (5, 10, 4) with air at (3, 10, 4) refuses both, and a flower on top or a
    // ladder below has the same effect as air. Iron bars beside water show that the centre block
    // itself can rule out opening.
    const Case cases[] = {
        {"stone in stone", blocks::kStone, {}, true, false},
        {"stone with air beside", blocks::kStone, {{1, 0, 0, blocks::kAir}}, true, false},
        {"stone holding water back", blocks::kStone, {{0, 1, 0, blocks::kWater}}, false, true},
        {"stone beside kelp", blocks::kStone, {{0, 0, -1, blocks::kKelp}}, false, true},
        {"water on one side, air on the other", blocks::kStone, {{1, 0, 0, blocks::kWater}, {-1, 0, 0, blocks::kAir}},
         false, false},
        {"water beside, a flower on top", blocks::kStone, {{1, 0, 0, blocks::kWater}, {0, 1, 0, blocks::kFlowerRed}},
         false, false},
        {"water beside, a ladder below", blocks::kStone, {{1, 0, 0, blocks::kWater}, {0, -1, 0, blocks::kLadder}},
         false, false},
        {"a chest", blocks::kChest, {}, false, false},
        {"an iron-bar seal beside water", blocks::kIronBars, {{1, 0, 0, blocks::kWater}}, false, false},
        {"a locked gate", blocks::kLockedGate, {}, false, false},
        {"a cracked wall", blocks::kCrackedWall, {}, false, false},
        {"an icicle tip", blocks::kIcicleTip, {}, false, false},
        {"magma", blocks::kMagma, {}, false, false},
        {"furniture", blocks::kFurniture, {}, false, false},
        {"a rail", blocks::kRail, {}, false, false},
        {"air", blocks::kAir, {}, false, false},
        {"water", blocks::kWater, {}, false, false},
        {"sea grass", blocks::kSeaGrass, {}, false, false},
        {"tall grass (passable)", blocks::kTallGrass, {}, false, false},
    };
    // A fresh world for each row keeps one row's neighbours out of the next. EXPECT lets the loop
    // carry on after a failure, so the row's text is attached to tell which one failed.
    for (const Case& c : cases) {
        const World world = WorldWith(c.centre, c.around);
        EXPECT_EQ(world.BossMayBreakBlock(4, kY, 4), c.breaks) << c.what;
        EXPECT_EQ(world.BossMayOpenTrench(4, kY, 4), c.opens) << c.what;
    }
}

TEST(BossBlockRules, NothingAtTheBottomOfTheWorldAndNoCellOfAPlacedPiece)
{
    World deep;
    // Both cells hold the same plain stone, so the different answers come from height alone: y
    // -448 is refused and y -447, one higher, is allowed.
    world_testing::PutBlock(deep, 4, -448, 4, blocks::kStone);
    world_testing::PutBlock(deep, 4, -447, 4, blocks::kStone);
    EXPECT_FALSE(deep.BossMayBreakBlock(4, -448, 4));
    EXPECT_TRUE(deep.BossMayBreakBlock(4, -447, 4));

    World world = WorldWith(blocks::kPlanks, {{1, 0, 0, blocks::kWater}});
    // This must hold before the piece is placed. The blocks do not change afterwards, so the
    // refusal at the end can be put down to the furniture record covering the cell.
    ASSERT_TRUE(world.BossMayOpenTrench(4, kY, 4));
    PlacedFurniture piece;
    piece.x = 4;
    piece.y = kY;
    piece.z = 4;
    piece.item = 1;
    ASSERT_TRUE(world.marks.pieceStore.Place(piece));
    EXPECT_FALSE(world.BossMayOpenTrench(4, kY, 4));
}

}  // namespace
