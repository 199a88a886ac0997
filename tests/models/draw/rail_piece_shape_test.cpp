/*
 * Checks which rail piece a block becomes from the rails on its four sides, each looked for one
 * level down, level, and one level up. A table gives the blocks around a centre and the shape
 * expected, and each row is built in a world of its own. A second test makes sure that working out
 * the shape leaves the world as it was.
 */
#include "models/draw/rail_piece_shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/world.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kX = 10;
constexpr std::int32_t kY = 40;
constexpr std::int32_t kZ = 10;

// A rail near the centre: side d (0 = +z, 1 = +x, 2 = -z, 3 = -x) at level -1, 0 or +1.
struct Near {
    int side;
    int level;
    // Defaults to a plain rail so that most rows give just side and level; the stone rows set it
    // to show that other blocks do not connect.
    BlockId id = blocks::kRail;
};

struct Case {
    const char* name;
    BlockId centre;
    std::vector<Near> around;
    RailShape expected;
};

// Puts the fields in the order of the RailShape initialiser, so a failed row prints both shapes in
// the form used in the table.
std::string Describe(const RailShape& s)
{
    return std::to_string(int(s.kind)) + "," + std::to_string(s.endA) + "," + std::to_string(s.endB) + "," +
           std::to_string(s.stem) + "," + std::to_string(s.turn) + "," + std::to_string(s.isSwitch);
}

TEST(RailPieceShape, PiecesFromTheRailsAround)
{
    using K = RailKind;
    constexpr BlockId kR = blocks::kRail;
    constexpr BlockId kS = blocks::kRailSwitch;
    // A straight piece turns 0 along z and 1 along x. A slope's endA and turn are the side it
    // climbs to, and a climb with a rail opposite beats a lower-numbered side without one. A
    // junction's stem is the side with no rail opposite: sides 0, 1 and 2 give stem 1. isSwitch is
    // set just for junctions and crossings, so a switch block on a straight or a curve reads 0.
    const std::vector<Case> cases = {
        {"not a rail", blocks::kStone, {{0, 0}, {2, 0}}, {K::kNone, 0, 2, 1, 0, 0}},
        {"lone rail", kR, {}, {K::kStraight, 0, 2, 1, 0, 0}},
        {"stone around is no rail", kR, {{1, 0, blocks::kStone}, {3, 0, blocks::kStone}}, {K::kStraight, 0, 2, 1, 0, 0}},
        {"east-west run", kR, {{1, 0}, {3, 0}}, {K::kStraight, 1, 3, 1, 1, 0}},
        {"one side below joins", kR, {{3, -1}}, {K::kStraight, 1, 3, 1, 1, 0}},
        {"two below are no slope", kR, {{0, -1}, {2, -1}}, {K::kStraight, 0, 2, 1, 0, 0}},
        {"up on 1 with rail on 3", kR, {{1, 1}, {3, 0}}, {K::kSlope, 1, 3, 1, 1, 0}},
        {"up on 1 with rail below on 3", kR, {{1, 1}, {3, -1}}, {K::kSlope, 1, 3, 1, 1, 0}},
        {"up on 0 and 1 alone: pass 1 takes 0", kR, {{0, 1}, {1, 1}}, {K::kSlope, 0, 2, 1, 0, 0}},
        {"up on 0, rail on 3 beats pass 1 over 1", kR, {{0, 1}, {3, 1}, {1, 0}}, {K::kSlope, 3, 1, 1, 3, 0}},
        {"up on 3 alone", kR, {{3, 1}}, {K::kSlope, 3, 1, 1, 3, 0}},
        {"junction 0 1 2", kR, {{0, 0}, {1, 0}, {2, 0}}, {K::kJunction, 2, 0, 1, 0, 0}},
        {"switch junction 0 1 2", kS, {{0, 0}, {1, 0}, {2, 0}}, {K::kJunction, 2, 0, 1, 0, 1}},
        {"junction 1 2 3", kR, {{1, 0}, {2, 0}, {3, 0}}, {K::kJunction, 3, 1, 2, 1, 0}},
        {"junction 0 2 3", kS, {{0, 0}, {2, -1}, {3, 0}}, {K::kJunction, 0, 2, 3, 2, 1}},
        {"crossing", kR, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {K::kCrossing, 0, 2, 1, 0, 0}},
        {"switch crossing", kS, {{0, 0}, {1, -1}, {2, 0}, {3, 0}}, {K::kCrossing, 1, 3, 1, 1, 1}},
        {"curve 0 1", kR, {{0, 0}, {1, 0}}, {K::kCurve, 0, 1, 1, 0, 0}},
        {"curve 1 2", kR, {{1, 0}, {2, 0}}, {K::kCurve, 2, 1, 1, 1, 0}},
        {"curve 2 3", kR, {{2, 0}, {3, 0}}, {K::kCurve, 2, 3, 1, 2, 0}},
        {"curve 0 3", kR, {{0, 0}, {3, 0}}, {K::kCurve, 0, 3, 1, 3, 0}},
        {"switch on a straight run", kS, {{0, 0}, {2, 0}}, {K::kStraight, 0, 2, 1, 0, 0}},
        {"switch on a curve", kS, {{0, 0}, {3, 0}}, {K::kCurve, 0, 3, 1, 3, 0}},
    };
    // Steps for sides 0 to 3. Opposite sides are two apart, so 0 faces 2 and 1 faces 3.
    constexpr int kDx[4] = {0, 1, 0, -1};
    constexpr int kDz[4] = {1, 0, -1, 0};
    for (const Case& c : cases) {
        // A new world for each row, since a rail left from an earlier row would join the next one.
        World world;
        world_testing::PutBlock(world, kX, kY, kZ, c.centre);
        // For example {3, -1} puts a rail at (9, 39, 10).
        for (const Near& n : c.around)
            world_testing::PutBlock(world, kX + kDx[n.side], kY + n.level, kZ + kDz[n.side], n.id);
        const RailShape shape = RailPieceShape(world, kX, kY, kZ);
        EXPECT_EQ(Describe(shape), Describe(c.expected)) << c.name;
    }
}

TEST(RailPieceShape, ReadsTheBlocksOnly)
{
    World world;
    world_testing::PutBlock(world, kX, kY, kZ, blocks::kRailSwitch);
    world_testing::PutBlock(world, kX + 1, kY + 1, kZ, blocks::kRail);
    // The number of stored block states must not grow, which would happen if looking at a
    // neighbour created an entry for it.
    const auto before = world.blocks.blockStates.size();
    // The centre is a switch, but with a rail up on side 1 it becomes an ordinary slope and
    // isSwitch stays 0.
    EXPECT_EQ(RailPieceShape(world, kX, kY, kZ), (RailShape{RailKind::kSlope, 1, 3, 1, 1, 0}));
    EXPECT_EQ(world.blocks.blockStates.size(), before);
    EXPECT_EQ(world.GetBlock(kX, kY, kZ), blocks::kRailSwitch);
}

}  // namespace
