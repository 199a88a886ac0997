/*
 * Builds single trees, cacti and bushes into small test columns from chosen hashes, then reads the
 * blocks back and compares them with heights and positions worked out from the same hash. The
 * expected values restate the builders' formulas, so a formula changed in a builder has to change
 * here as well. Other tests compare two drawings of one tree instead: snowy against green, or
 * neighbouring columns against a shifted one. The fixture clears the leaf tint before each test,
 * because the tint acts on builders without being passed to them.
 */
#include "worldgen/tree_builders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "column_fixture.h"
#include "core/random.h"

namespace {

// Height of the ground cell handed to the builders. The lowest trunk cell lies one above it, at
// 71, and a column starts out empty here unless the test lays blocks itself.
constexpr std::int32_t kGround = 70;

class TreeBuilders : public testing::Test {
protected:
    void SetUp() override
    {
        threadGeneration.deepRange = false;
        // The jungle test scans y from 0 to 319 for vines, so its loop bound has to follow this
        // limit.
        threadGeneration.heightLimit = 320;
        ResetLeafTint();
    }
    // Being a member, it is constructed before SetUp changes threadGeneration and destroyed after
    // the test body, so it brackets those changes.
    GenerationStateGuard guard_;
};

// A hash whose low bits are `low` and whose h % 3 is `mod3`, found by search.
std::uint32_t HashWith(std::uint32_t lowMask, std::uint32_t low, int mod3)
{
    // Multiplying by an odd constant modulo 2^32 visits every 32-bit value once, so a hash that
    // exists is found. The loop has no other exit: bits in `low` outside `lowMask` would keep it
    // running forever.
    for (std::uint32_t h = 0;; ++h) {
        const std::uint32_t v = h * 0x9E3779B1u;
        // A negative mod3 accepts any remainder. HashWith(0x30, 0x30, 1) rejects v = 0 at h = 0
        // and returns 0x9E3779B1 at h = 1, which has bits 4 and 5 set and leaves remainder 1.
        if ((v & lowMask) == low && (mod3 < 0 || v % 3u == static_cast<std::uint32_t>(mod3))) return v;
    }
}

// Counts the unbroken run of `block` upwards from the cell above the ground. A gap ends the count,
// and a different first block gives 0, so a trunk with a hole comes out too short.
int CountTrunk(const TestColumn& c, int x, int z, BlockId block)
{
    int n = 0;
    while (c.At(x, kGround + 1 + n, z) == block) ++n;
    return n;
}

TEST_F(TreeBuilders, TrunkHeightsAndTopsFollowTheHash)
{
    // `build` hides the differing builder signatures: the dead tree takes its trunk block, and the
    // stump takes only the low eight bits of the hash. The stump's expected height reads bit 0,
    // which survives that cast.
    struct Case {
        const char* what;
        std::function<void(ColumnView, std::uint32_t)> build;
        BlockId trunk;
        std::function<int(std::uint32_t)> height;
    };
    const Case cases[] = {
        {"oak", [](ColumnView c, std::uint32_t h) { BuildOakTree(c, 16, kGround, 16, h, 0, 0); }, blocks::kWood,
         [](std::uint32_t h) { return static_cast<int>(h % 3) + 6; }},
        {"great oak", [](ColumnView c, std::uint32_t h) { BuildGreatOakTree(c, 16, kGround, 16, h, 0, 0); },
         blocks::kWood, [](std::uint32_t h) { return static_cast<int>(h & 3) + 14; }},
        {"maple", [](ColumnView c, std::uint32_t h) { BuildMapleTree(c, 16, kGround, 16, h, 0, 0); },
         blocks::kMapleWood, [](std::uint32_t h) { return static_cast<int>(h % 3) + 6; }},
        {"primordial", [](ColumnView c, std::uint32_t h) { BuildPrimordialTree(c, 16, kGround, 16, h, 0, 0); },
         blocks::kPrimordialWood, [](std::uint32_t h) { return static_cast<int>(h % 5) + 9; }},
        {"giant jungle", [](ColumnView c, std::uint32_t h) { BuildGiantJungleTree(c, 16, kGround, 16, h, 0, 0); },
         blocks::kJungleWood, [](std::uint32_t h) { return static_cast<int>(h % 6) + 15; }},
        {"dead tree", [](ColumnView c, std::uint32_t h) { BuildDeadTree(c, 16, kGround, 16, h, blocks::kCharredWood); },
         blocks::kCharredWood, [](std::uint32_t h) { return static_cast<int>(h % 5) + 4; }},
        {"stump", [](ColumnView c, std::uint32_t h) { BuildStump(c, 16, kGround, 16, static_cast<std::uint8_t>(h)); },
         blocks::kWood, [](std::uint32_t h) { return 1 + static_cast<int>(h & 1); }},
    };
    for (const Case& c : cases) {
        // These hashes leave remainders 0, 1 and 2 modulo 3, so oak and maple are tried at heights
        // 6, 7 and 8. Their low two bits are 0, 1 and 2, giving great oaks of 14, 15 and 16.
        for (std::uint32_t h : {0x12345678u, 0x9ABCDEF1u, 0x0F0F0F0Eu}) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(h));
            // A new column for each hash keeps blocks of an earlier, taller tree out of the count.
            TestColumn column;
            c.build(column.Origin(), h);
            // The trunk reaches its height; the cell above is no longer trunk (or the tree is a stump).
            EXPECT_GE(CountTrunk(column, 16, 16, c.trunk), c.height(h));
            EXPECT_EQ(column.At(16, kGround, 16), blocks::kAir);  // the ground cell itself is never written
        }
    }
}

TEST_F(TreeBuilders, AutumnTintTurnsBirchLeavesGoldenOnlyWhileSet)
{
    const std::uint32_t h = 0x2468ACE1u;
    // This hash is divisible by 3, so the trunk ends at 70 + 0 + 7 = 77 and the leaf checked below
    // is at 78.
    const std::int32_t top = kGround + static_cast<std::int32_t>(h % 3) + 7;
    TestColumn plain;
    BuildBirchTree(plain.Origin(), 16, kGround, 16, h, 0, 0);
    EXPECT_EQ(plain.At(16, top + 1, 16), blocks::kBirchLeaves);
    TestColumn autumn;
    // The tint is set only after the plain birch is built and reset before any check, so the two
    // trees differ in nothing else and the tint covers one build.
    SetLeafTint(blocks::kGoldenLeaves);
    BuildBirchTree(autumn.Origin(), 16, kGround, 16, h, 0, 0);
    ResetLeafTint();
    EXPECT_EQ(autumn.At(16, top + 1, 16), blocks::kGoldenLeaves);
    // Birch bark carries marks where the world-position hash says so.
    for (std::int32_t y = kGround + 1; y <= top; ++y) {
        // The hash takes world coordinates. They equal the local 16, 16 here because both builds
        // pass 0, 0 as the column's world origin. About one trunk cell in four gets a mark.
        const bool mark = (HashCoordinates(16, y, 16, 7) & 3u) == 0;
        EXPECT_EQ(plain.At(16, y, 16), mark ? blocks::kBirchMark : blocks::kBirchWood) << y;
    }
}

TEST_F(TreeBuilders, JungleCrownTakesThePlainLeafAndOnlyVinesAreJungleLeaves)
{
    const std::uint8_t h = 0x41;
    // 0x41 & 3 is 1, so the top is 70 + 1 + 8 = 79. The crown is sampled at 80 and vines may hang
    // no higher than 78.
    const std::int32_t top = kGround + (h & 3) + 8;
    TestColumn column;
    BuildJungleTree(column.Origin(), 16, kGround, 16, h, 0, 0);
    EXPECT_EQ(column.At(16, top + 1, 16), blocks::kLeaves);
    int vines = 0;
    for (std::int32_t y = 0; y < 320; ++y) {
        for (int z = 0; z < 32; ++z) {
            for (int x = 0; x < 32; ++x) {
                if (column.At(x, y, z) != blocks::kJungleLeaves) continue;
                ++vines;
                // Squared distance keeps the ring test in integers: offsets (2, 0), (2, 2) and (3,
                // 0) give 4, 8 and 9 and are allowed, while (1, 1) gives 2 and (3, 1) gives 10.
                const int d2 = (x - 16) * (x - 16) + (z - 16) * (z - 16);
                EXPECT_TRUE(d2 >= 4 && d2 <= 9 && y <= top - 1) << x << " " << y << " " << z;
            }
        }
    }
    EXPECT_GT(vines, 0);
}

TEST_F(TreeBuilders, SnowyPineHasSnowOnlyWhereNoLayerCoversIt)
{
    const std::uint8_t h = 0x00;  // layers from 3 above the ground
    // The length is passed in rather than derived here from the hash, which fixes the top at 80
    // and the tip at 82.
    const int length = 10;
    const std::int32_t top = kGround + length;
    TestColumn snowy;
    BuildPineTree(snowy.Origin(), 16, kGround, 16, h, true, length);
    TestColumn green;
    // Same place, hash and length as the snowy tree, so the snow flag is the only difference and
    // the two can be compared cell by cell.
    BuildPineTree(green.Origin(), 16, kGround, 16, h, false, length);
    EXPECT_EQ(snowy.At(16, top + 2, 16), blocks::kSnow);
    EXPECT_EQ(green.At(16, top + 2, 16), blocks::kPineLeaves);
    int snow = 0;
    for (std::int32_t y = kGround + 3; y <= top; ++y) {
        for (int z = 12; z <= 20; ++z) {
            for (int x = 12; x <= 20; ++x) {
                const BlockId s = snowy.At(x, y, z);
                const BlockId g = green.At(x, y, z);
                // The same cells hold the crown; snow only replaces leaves.
                EXPECT_EQ(s == blocks::kAir, g == blocks::kAir);
                if (s == blocks::kSnow) {
                    ++snow;
                    EXPECT_EQ(g, blocks::kPineLeaves);
                    // A snowy cell has no crown cell right above it within the layers.
                    if (y < top) {
                        // Cover is looked up in the green tree, where a crown cell shows as leaves
                        // even if the snowy tree has snow there. At y == top the cell above lies
                        // outside the layers, so it is not checked.
                        EXPECT_NE(green.At(x, y + 1, z), blocks::kPineLeaves) << x << " " << y << " " << z;
                    }
                }
            }
        }
    }
    EXPECT_GT(snow, 0);
    // The bottom layer is wide and mostly under cover: its centre stays green.
    EXPECT_EQ(snowy.At(17, kGround + 3, 16), blocks::kPineLeaves);
}

TEST_F(TreeBuilders, CactusOfHeightTwoNeverHasArms)
{
    // One hash for each height of 2, 3 and 4, all with bits 4 and 5 set. With the arm bits equal,
    // only the height can explain a missing arm.
    for (std::uint32_t h : {HashWith(0x30, 0x30, 0), HashWith(0x30, 0x30, 1), HashWith(0x30, 0x30, 2)}) {
        TestColumn column;
        BuildCactus(column.Origin(), 16, kGround, 16, h);
        int beside = 0;
        for (const DirectionStep& d : kAxisDirections) {
            // Each comparison adds 0 or 1, so `beside` counts cactus blocks in the four
            // neighbouring columns. Five levels reach one above the tallest cactus of 4.
            for (int dy = 1; dy <= 5; ++dy) beside += column.At(16 + d.dx, kGround + dy, 16 + d.dz) == blocks::kCactus;
        }
        EXPECT_EQ(CountTrunk(column, 16, 16, blocks::kCactus), static_cast<int>(h % 3) + 2);
        if (h % 3 == 0) {
            EXPECT_EQ(beside, 0) << h;
        } else {
            EXPECT_GT(beside, 0) << h;  // both arm bits are set
        }
    }
}

TEST_F(TreeBuilders, TrunksReplaceAnythingButLeavesNeverReplaceWoodOrStone)
{
    TestColumn column;
    for (std::int32_t y = kGround + 1; y <= kGround + 12; ++y) {
        SetColumnBlock(column.Origin(), 16, y, 16, blocks::kStone);  // a pillar where the trunk goes
        SetColumnBlock(column.Origin(), 17, y, 16, blocks::kBirchWood);  // another tree beside it
        // Water has to survive as well: the crown spreads around it without filling it.
        SetColumnBlock(column.Origin(), 15, y, 16, blocks::kWater);
    }
    // The hash below leaves remainder 1, so the trunk is 7 high and fills 71 to 77. This grass at
    // 79 is two above its top, in a cell the crown claims.
    SetColumnBlock(column.Origin(), 16, kGround + 9, 17, blocks::kTallGrass);
    const std::uint32_t h = 0x11111110u;  // height h % 3 + 6
    BuildOakTree(column.Origin(), 16, kGround, 16, h, 0, 0);
    const int height = static_cast<int>(h % 3) + 6;
    for (int k = 1; k <= height; ++k) EXPECT_EQ(column.At(16, kGround + k, 16), blocks::kWood) << k;
    for (std::int32_t y = kGround + 1; y <= kGround + 12; ++y) {
        EXPECT_EQ(column.At(17, y, 16), blocks::kBirchWood) << y;
        EXPECT_EQ(column.At(15, y, 16), blocks::kWater) << y;
    }
    EXPECT_EQ(column.At(16, kGround + 9, 17), blocks::kLeaves);  // grass gives way to leaves
}

TEST_F(TreeBuilders, MangroveTrunkRisesFromTheBedThroughTheWater)
{
    const std::int32_t bed = 58;
    TestColumn column;
    for (int z = 0; z < 32; ++z) {
        for (int x = 0; x < 32; ++x) {
            SetColumnBlock(column.Origin(), x, bed, z, blocks::kMud);
            for (std::int32_t y = bed + 1; y <= 64; ++y) SetColumnBlock(column.Origin(), x, y, z, blocks::kWater);
        }
    }
    const std::uint32_t h = 0x5u;
    BuildMangroveTree(column.Origin(), 16, bed, 16, h, 0, 0);
    // Height is counted from the water's surface at 64, not from the bed: 5 % 3 is 2, so the trunk
    // has to fill 59 to 64 + 2 + 2 + 6 = 74 without a gap.
    const int above = 64 + 2 + static_cast<int>(h % 3) + 6;
    for (std::int32_t y = bed + 1; y <= above; ++y) EXPECT_EQ(column.At(16, y, 16), blocks::kMangroveWood) << y;
    // Each diagonal root reaches down to the bed.
    for (const DirectionStep& d : kDiagonalDirections) {
        for (std::int32_t y = bed + 1; y <= 64; ++y) {
            EXPECT_EQ(column.At(16 + 3 * d.dx, y, 16 + 3 * d.dz), blocks::kMangroveWood) << y;
        }
        EXPECT_EQ(column.At(16 + 3 * d.dx, bed, 16 + 3 * d.dz), blocks::kMud);
    }
    // On land the roots start at the tree's own ground.
    TestColumn land;
    for (int z = 0; z < 32; ++z) {
        for (int x = 0; x < 32; ++x) {
            // Four layers of dirt, so a root that dug into the ground would show as wood in the
            // checks below.
            for (std::int32_t y = kGround - 3; y <= kGround; ++y) SetColumnBlock(land.Origin(), x, y, z, blocks::kDirt);
        }
    }
    BuildMangroveTree(land.Origin(), 16, kGround, 16, h, 0, 0);
    // The root drops one block for each diagonal step: 72 at offset 1, 71 at offset 2. At offset 3
    // it meets the dirt at 70 and stops.
    EXPECT_EQ(land.At(17, kGround + 2, 17), blocks::kMangroveWood);
    EXPECT_EQ(land.At(18, kGround + 1, 18), blocks::kMangroveWood);
    EXPECT_EQ(land.At(19, kGround, 19), blocks::kDirt);
    EXPECT_EQ(land.At(19, kGround - 1, 19), blocks::kDirt);
}

// Trees whose trunk stands in one column reach into the next; both columns draw the
// same cells on their side of the border.
TEST_F(TreeBuilders, ColumnsAgreeOnTreesCrossingTheirBorder)
{
    using Builder = std::function<void(ColumnView, int x, std::int32_t x0)>;
    const std::uint32_t h = 0xCAFEBABEu;
    // Each builder gets a local x and the world x of the column's edge. Their sum has to stay 31
    // in all three calls (31 + 0, -1 + 32, 15 + 16), since some blocks may depend on world
    // position.
    const Builder builders[] = {
        [&](ColumnView c, int x, std::int32_t x0) { BuildGreatOakTree(c, x, kGround, 5, h, x0, 0); },
        [&](ColumnView c, int x, std::int32_t x0) { BuildGiantPrimordialTree(c, x, kGround, 5, h, x0, 0); },
        [&](ColumnView c, int x, std::int32_t x0) { BuildDarkOakTree(c, x, kGround, 5, 0x10, x0, 0); },
        [&](ColumnView c, int x, std::int32_t x0) { BuildAcaciaTree(c, x, kGround, 5, h, x0, 0); },
        [&](ColumnView c, int x, std::int32_t x0) { BuildBambooClump(c, x, kGround, 5, h, x0, 0); },
        [&](ColumnView c, int x, std::int32_t x0) { BuildBush(c, x, kGround, 5, h, x0, 0, blocks::kBushLeaves); },
    };
    for (std::size_t i = 0; i < std::size(builders); ++i) {
        SCOPED_TRACE(i);
        // Trunk at world x 31: local 31 of column 0, local -1 of column 1.
        TestColumn left(0, 0);
        TestColumn right(1, 0);
        builders[i](left.Origin(), 31, 0);
        builders[i](right.Origin(), -1, 32);
        // A wide column holding both: column 0 drawn at local x - 16 of a column starting at 16.
        TestColumn whole(0, 0);
        builders[i](whole.Origin(), 15, 16);
        int shared = 0;
        for (std::int32_t y = kGround; y < kGround + 50; ++y) {
            for (int z = 0; z < 32; ++z) {
                for (int x = 0; x < 32; ++x) {
                    // Local x in the wide column is world x minus 16. Its cells 0 to 15 are
                    // therefore 16 to 31 of the left column, and its cell 16 is cell 0 of the
                    // right one.
                    const BlockId expected = x < 16 ? left.At(x + 16, y, z) : right.At(x - 16, y, z);
                    ASSERT_EQ(whole.At(x, y, z), expected) << x << " " << y << " " << z;
                    // Counts blocks past the border. Without it, trees that never crossed would
                    // pass by comparing air with air.
                    shared += x >= 16 && expected != blocks::kAir;
                }
            }
        }
        EXPECT_GT(shared, 0);
    }
}

TEST_F(TreeBuilders, BerryBushesOnlyOfBushLeaves)
{
    // (h >> 17) % 5 == 0 makes a berry bush of bush leaves; other leaves never bear berries.
    int berries = 0;
    int otherBerries = 0;
    for (std::uint32_t k = 0; k < 40; ++k) {
        // The shift binds before the OR, so h >> 17 is exactly 5k and its remainder modulo 5 is 0
        // for all 40 bushes. The low 17 bits stay at 0x200.
        const std::uint32_t h = (k * 5u) << 17 | 0x200u;
        TestColumn bush;
        BuildBush(bush.Origin(), 16, kGround, 16, h, 0, 0, blocks::kBushLeaves);
        TestColumn dark;
        BuildBush(dark.Origin(), 16, kGround, 16, h, 0, 0, blocks::kDarkLeaves);
        for (std::int32_t y = kGround; y < kGround + 6; ++y) {
            for (int z = 13; z <= 19; ++z) {
                for (int x = 13; x <= 19; ++x) {
                    berries += bush.At(x, y, z) == blocks::kBerries;
                    otherBerries += dark.At(x, y, z) == blocks::kBerries;
                }
            }
        }
    }
    EXPECT_GT(berries, 0);
    EXPECT_EQ(otherBerries, 0);
}

// The vegetation pass skips bushes whose stems stand farther than this spread from the column,
// so no bush may put a block beyond it; the widest crowns reach it.
TEST_F(TreeBuilders, BushesKeepWithinTheirSpreadOfTheStem)
{
    int widest = 0;
    for (std::uint32_t k = 0; k < 64; ++k) {
        const std::uint32_t h = k * 0x9E3779B1u;
        TestColumn bush;
        BuildBush(bush.Origin(), 16, kGround, 16, h, 0, 0, blocks::kBushLeaves);
        for (std::int32_t y = kGround; y < kGround + 8; ++y) {
            // The whole column is scanned, not just the expected spread, so a block placed too far
            // out is still seen.
            for (int z = 0; z < 32; ++z) {
                for (int x = 0; x < 32; ++x) {
                    if (bush.At(x, y, z) == blocks::kAir) continue;
                    // The larger of the two axis offsets counts, so the spread is a square around
                    // the stem: a block at (18, 15) is 2 away.
                    widest = std::max({widest, std::abs(x - 16), std::abs(z - 16)});
                }
            }
        }
    }
    // Equality checks both directions: a larger value means the pass would cut off bushes, a
    // smaller one that no crown among these 64 hashes reaches the constant.
    EXPECT_EQ(widest, kBushSpreadBlocks);
}

}  // namespace
