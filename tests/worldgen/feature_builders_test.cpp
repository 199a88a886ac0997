/*
 * Checks the integer division and ramp helpers of world generation, then the builders that write
 * cave columns, dripstone, leaf ellipsoids, crystals and ore into a column of blocks. The builder
 * tests draw into an in-memory TestColumn through the view from Origin() and read the cells back
 * with At(). Builders take column-local positions, world positions or both, so several tests draw
 * at a column border or at the end of the 32-bit range. Writes depend on the range and height
 * limit held in threadGeneration, which the fixture sets before each builder test.
 */
#include "worldgen/feature_builders.h"

#include <gtest/gtest.h>

#include "column_fixture.h"

namespace {

// guard_ is a member, so it is constructed before SetUp changes the thread's generation state and
// destroyed only after the test body has run.
class FeatureBuilders : public testing::Test {
protected:
    void SetUp() override
    {
        threadGeneration.deepRange = false;
        threadGeneration.heightLimit = 320;
    }
    GenerationStateGuard guard_;
};

TEST(FloorDivision, RoundsTowardMinusInfinity)
{
    struct Case {
        std::int32_t a;
        std::int32_t b;
        std::int32_t q;
    };
    // Truncating division would fail the rows just below a multiple: -177 / 176 truncates to -1
    // but has to give -2, while the exact -176 stays at -1. The smallest 32-bit value is written
    // as a subtraction because the literal 2147483648 does not fit an int.
    const Case cases[] = {{-1, 176, -1}, {-176, 176, -1}, {-177, 176, -2}, {175, 176, 0}, {176, 176, 1},
                          {0, 112, 0},   {-112, 112, -1}, {-113, 112, -2}, {2147483647, 2048, 1048575},
                          {-2147483647 - 1, 2048, -1048576}};
    for (const Case& c : cases) {
        EXPECT_EQ(FloorDiv(c.a, c.b), c.q) << c.a << " / " << c.b;
        EXPECT_EQ(FloorDiv64(c.a, c.b), c.q) << c.a << " / " << c.b;
    }
    // Cell ranges around the outermost positions reach past the 32-bit range.
    EXPECT_EQ(FloorDiv64(2147483647ll + 61, 2048), 1048576);
    // -2147483709 / 160 is about -13421773.2, so the floor lies one further from zero than the
    // truncated quotient.
    EXPECT_EQ(FloorDiv64(-2147483648ll - 61, 160), -13421774);
}

TEST(SmoothRamp, ClampsAndFallsWhenTheEdgesAreReversed)
{
    EXPECT_EQ(SmoothStep(0.0f, 1.0f, -3.0f), 0.0f);
    EXPECT_EQ(SmoothStep(0.0f, 1.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(SmoothStep(0.0f, 1.0f, 0.5f), 0.5f);
    // 0.25 * 0.25 * (3 - 2 * 0.25) = 0.0625 * 2.5 = 0.15625, the cubic ramp at a quarter of the
    // way.
    EXPECT_FLOAT_EQ(SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
    // With edges 0.3 and 0 the position is (0.5 - 0.3) / (0 - 0.3), about -0.67, which clamps to
    // 0; the input -0.5 gives about 2.67 and clamps to 1.
    EXPECT_EQ(SmoothStep(0.3f, 0.0f, 0.5f), 0.0f);
    EXPECT_EQ(SmoothStep(0.3f, 0.0f, -0.5f), 1.0f);
}

TEST(CanyonStrata, BandsAreTwoBlocksHighAndTerracottaOrSandstone)
{
    int changes = 0;
    for (std::int32_t y = 40; y < 200; y += 2) {
        const std::int32_t low = CanyonStrataBlock(y, 0.0f);
        EXPECT_EQ(low, CanyonStrataBlock(y + 1, 0.0f)) << y;
        // The range test relies on the terracotta ids from red to brown being consecutive.
        EXPECT_TRUE(low == blocks::kSandstone || (low >= blocks::kTerracottaRed && low <= blocks::kTerracottaBrown));
        changes += low != CanyonStrataBlock(y + 2, 0.0f) ? 1 : 0;
        // The offset moves the bands: offset 2 is the band one step up.
        EXPECT_EQ(CanyonStrataBlock(y, 2.0f), CanyonStrataBlock(y + 2, 0.0f));
    }
    // The loop compares 80 pairs of neighbouring bands. Without this count a function returning
    // one block for every height would pass.
    EXPECT_GT(changes, 20);
}

TEST_F(FeatureBuilders, CaveColumnsAndDripstoneFitTheirRoom)
{
    struct Case {
        int freeHeight;
        std::uint32_t hash;
        int expectedLength;
    };
    // Each expected length is the smaller of hash + 1 and freeHeight - 1, so one cell of the room
    // stays open: hash 3 gives 4 in a room of 10 but only 2 in a room of 3, and a room of 1 gets
    // nothing.
    const Case cases[] = {{1, 7, 0}, {2, 7, 1}, {10, 0, 1}, {10, 3, 4}, {3, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "free " << c.freeHeight << " hash " << c.hash);
        TestColumn column;
        BuildCaveColumn(column.Origin(), 5, 50, 5, c.freeHeight, +1, c.hash, blocks::kLimestone, blocks::kStone, 5);
        BuildDripstone(column.Origin(), 9, 50, 9, c.freeHeight, c.hash, blocks::kStalactiteStone, 5);
        int up = 0;
        while (column.At(5, 50 + up, 5) != blocks::kAir) ++up;
        int down = 0;
        while (column.At(9, 50 - down, 9) != blocks::kAir) ++down;
        EXPECT_EQ(up, c.expectedLength);
        EXPECT_EQ(down, c.expectedLength);
        if (c.expectedLength > 0) {
            // The cave column starts with its limestone foot at y 50, and the dripstone ends in
            // its tip. At length 1 that block is the whole shape, so the body blocks are checked
            // only for longer ones.
            EXPECT_EQ(column.At(5, 50, 5), blocks::kLimestone);
            EXPECT_EQ(column.At(9, 50 - (c.expectedLength - 1), 9), blocks::kStalactiteStoneTip);
        }
        if (c.expectedLength > 1) {
            EXPECT_EQ(column.At(5, 51, 5), blocks::kStone);
            EXPECT_EQ(column.At(9, 50, 9), blocks::kStalactiteStone);
        }
    }
}

TEST_F(FeatureBuilders, SmallEllipsoidKeepsOnlyItsCentre)
{
    TestColumn column;
    // A neighbour one block away lies at (1 / 0.8)^2 = 1.56 in units of the radius, outside the
    // shape, so only the centre is left.
    FillEllipsoid(column.Origin(), 10, 60, 10, 0.8f, 0.8f, 0.8f, blocks::kLeaves, 0, 0);
    int count = 0;
    for (int dz = -2; dz <= 2; ++dz)
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) count += column.At(10 + dx, 60 + dy, 10 + dz) != blocks::kAir ? 1 : 0;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(column.At(10, 60, 10), blocks::kLeaves);
}

TEST_F(FeatureBuilders, LeafEllipsoidSparesWoodStoneAndWaterButTakesPlants)
{
    TestColumn column;
    ColumnView origin = column.Origin();
    SetColumnBlock(origin, 10, 60, 10, blocks::kWood);
    SetColumnBlock(origin, 11, 60, 10, blocks::kStone);
    SetColumnBlock(origin, 10, 61, 10, blocks::kWater);
    SetColumnBlock(origin, 10, 60, 11, blocks::kFlowerRed);
    FillEllipsoid(origin, 10, 60, 10, 3.0f, 3.0f, 3.0f, blocks::kLeaves, 0, 0);
    EXPECT_EQ(column.At(10, 60, 10), blocks::kWood);
    EXPECT_EQ(column.At(11, 60, 10), blocks::kStone);
    EXPECT_EQ(column.At(10, 61, 10), blocks::kWater);
    EXPECT_EQ(column.At(10, 60, 11), blocks::kLeaves);
    // A cell that began empty has to be filled, which shows that the spared cells above were
    // within reach of the shape.
    EXPECT_EQ(column.At(9, 60, 10), blocks::kLeaves);
}

// Two neighbouring columns each draw their part of one ellipsoid; where the shape
// crosses the border the parts agree cell for cell and fill the whole shape.
TEST_F(FeatureBuilders, EllipsoidAcrossAColumnBorderHasNoSeam)
{
    TestColumn west(0, 0);
    TestColumn east(1, 0);
    TestColumn whole(0, 0);
    // Centre at world x 31: local 31 in the west column, local -1 in the east one.
    FillEllipsoid(west.Origin(), 31, 80, 16, 4.5f, 3.5f, 4.5f, blocks::kLeaves, 0, 0);
    // -1 + 32 is world x 31 again, as is 21 + 10 in the third call, so all three calls describe
    // one shape in world coordinates.
    FillEllipsoid(east.Origin(), -1, 80, 16, 4.5f, 3.5f, 4.5f, blocks::kLeaves, 32, 0);
    // The same ellipsoid drawn with its centre 10 blocks inside one column, shifted back.
    FillEllipsoid(whole.Origin(), 21, 80, 16, 4.5f, 3.5f, 4.5f, blocks::kLeaves, 10, 0);
    // Equal halves alone would also pass if nothing were drawn, so air cells in the core, within 2
    // blocks sideways and 1 up or down, are counted as well.
    int fringeGaps = 0;
    for (int dx = -5; dx <= 5; ++dx) {
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dz = -5; dz <= 5; ++dz) {
                const int wx = 31 + dx;
                const BlockId split = wx < 32 ? west.At(wx, 80 + dy, 16 + dz) : east.At(wx - 32, 80 + dy, 16 + dz);
                EXPECT_EQ(split, whole.At(21 + dx, 80 + dy, 16 + dz)) << dx << " " << dy << " " << dz;
                fringeGaps += split == blocks::kAir && dx * dx + dz * dz <= 4 && dy * dy <= 1 ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(fringeGaps, 0);
}

// The last column before the end of the 32-bit range draws its part of a shape whose
// reach passes that end: the positions outside wrap, nothing overflows, the part inside
// is written.
TEST_F(FeatureBuilders, OutermostColumnDrawsItsPartOfShapesReachingPastTheRange)
{
    // 67108863 * 32 = 2147483616, the same value, so local x 31 is the last position an int32 can
    // hold.
    constexpr std::int32_t kLastColumnX0 = 2147483647 - 31;
    TestColumn column(67108863, 0);
    ColumnView origin = column.Origin();
    for (int y = 30; y < 50; ++y)
        for (int z = 0; z < 32; ++z)
            for (int x = 0; x < 32; ++x) SetColumnBlock(origin, x, y, z, blocks::kStone);
    FillEllipsoid(origin, 31, 80, 16, 4.5f, 3.5f, 4.5f, blocks::kLeaves, kLastColumnX0, 0);
    EXPECT_EQ(column.At(31, 80, 16), blocks::kLeaves);
    EXPECT_EQ(column.At(29, 80, 16), blocks::kLeaves);
    PlaceOreBlobs(origin, kLastColumnX0, 0, 2147483647, 40, 8, blocks::kIronOre, 0x12345u | (1u << 12));
    int ore = 0;
    for (int y = 30; y < 50; ++y)
        for (int z = 0; z < 32; ++z) ore += column.At(31, y, z) == blocks::kIronOre ? 1 : 0;
    EXPECT_GT(ore, 0);
}

TEST_F(FeatureBuilders, CrystalSideCellsNeedCaveRockBelow)
{
    // Side 0 toward +x (bits 4-5 clear), two high (bit 8); side 1 toward -z (bits 7-8
    // give 3), one high (bit 13 clear); main column 2 + bit 0 = 2 high.
    const std::uint32_t hash = (1u << 7) | (1u << 8);
    for (BlockId ground : {blocks::kStone, blocks::kDirt}) {
        SCOPED_TRACE(static_cast<int>(ground));
        TestColumn column;
        ColumnView origin = column.Origin();
        for (int z = 8; z <= 12; ++z)
            for (int x = 8; x <= 12; ++x) SetColumnBlock(origin, x, 49, z, ground);
        BuildCrystalCluster(origin, 10, 50, 10, 10, hash);
        EXPECT_EQ(column.At(10, 50, 10), blocks::kCrystal);
        EXPECT_EQ(column.At(10, 51, 10), blocks::kCrystal);
        EXPECT_EQ(column.At(10, 52, 10), blocks::kAir);
        // The main column stands on either ground; only the side cells depend on what lies below
        // them.
        const BlockId side = ground == blocks::kStone ? blocks::kCrystal : blocks::kAir;
        EXPECT_EQ(column.At(11, 50, 10), side);
        EXPECT_EQ(column.At(11, 51, 10), side);
        EXPECT_EQ(column.At(10, 50, 9), side);
        EXPECT_EQ(column.At(10, 51, 9), blocks::kAir);
        EXPECT_EQ(column.At(9, 50, 10), blocks::kAir);
    }
    // No room: nothing at all.
    TestColumn cramped;
    BuildCrystalCluster(cramped.Origin(), 10, 50, 10, 1, hash);
    EXPECT_EQ(cramped.At(10, 50, 10), blocks::kAir);
}

TEST_F(FeatureBuilders, OreBlobsReplaceOnlyHostRock)
{
    TestColumn rock;
    TestColumn cave;
    ColumnView origin = rock.Origin();
    for (int y = 30; y < 50; ++y)
        for (int z = 0; z < 32; ++z)
            for (int x = 0; x < 32; ++x) SetColumnBlock(origin, x, y, z, z < 16 ? blocks::kStone : blocks::kDirt);
    const std::uint32_t hash = 0x12345u | (1u << 12);
    // World x 72 less the column start 64 is local x 8. This blob is centred in the stone half,
    // the one at z 24 in the dirt half, and the empty column offers no host at all.
    PlaceOreBlobs(origin, 64, 0, 64 + 8, 40, 8, blocks::kIronOre, hash);
    PlaceOreBlobs(cave.Origin(), 64, 0, 64 + 8, 40, 8, blocks::kIronOre, hash);
    PlaceOreBlobs(origin, 64, 0, 64 + 8, 40, 24, blocks::kIronOre, hash);
    int ore = 0;
    for (int y = 30; y < 50; ++y)
        for (int z = 0; z < 32; ++z)
            for (int x = 0; x < 32; ++x) {
                ore += rock.At(x, y, z) == blocks::kIronOre ? 1 : 0;
                EXPECT_EQ(cave.At(x, y, z), blocks::kAir);
                if (z >= 16) {
                    EXPECT_EQ(rock.At(x, y, z), blocks::kDirt);
                }
            }
    // 57 counts the cells whose squared distance from the centre is at most 5: 1 + 6 + 12 + 8 + 6
    // + 24.
    EXPECT_GE(ore, 57);  // the first ball alone, radius 2, holds 57 cells
}

TEST(CaveRock, Classes)
{
    // Snow, ice, gravel, lichen and ore belong to the class as well as plain stone; dirt does not,
    // in line with the missing side crystals on dirt above.
    for (BlockId id : {blocks::kStone, blocks::kDarkStone, blocks::kGravel, blocks::kSnow, blocks::kBlueIce,
                       blocks::kCalcite, blocks::kGlowLichen, blocks::kCoalOre, blocks::kAstralite}) {
        EXPECT_TRUE(IsCaveRockBlock(id)) << static_cast<int>(id);
    }
    for (BlockId id : {blocks::kAir, blocks::kDirt, blocks::kSand, blocks::kWater, blocks::kGrass, blocks::kCrystal}) {
        EXPECT_FALSE(IsCaveRockBlock(id)) << static_cast<int>(id);
    }
}

}  // namespace
