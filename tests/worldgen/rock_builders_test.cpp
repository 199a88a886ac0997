/*
 * Calls the rock, reef and wreck builders straight on a test column and reads the cells back, with
 * no terrain generation around them. A builder takes a site and a hash that chooses details such
 * as size, lean and top, so the tests pick hashes with known results and work out the expected
 * cells from the same arithmetic. Boulder, reef and wreck also take a ground view with one height
 * per cell and one for the site. The fixture sets the thread's height limit before each test.
 */
#include "worldgen/rock_builders.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "column_fixture.h"

namespace {

// The middle of the column, so shapes reaching a few cells out stay inside. y 80 lies in the
// section of y 64..95, which some tests fill first.
constexpr int kX = 16;
constexpr int kZ = 16;
constexpr std::int32_t kY = 80;

int CountBlock(const TestColumn& column, BlockId id, std::int32_t yFrom = 0, std::int32_t yTo = 319)
{
    int n = 0;
    for (std::int32_t y = yFrom; y <= yTo; ++y) {
        for (int z = 0; z < 32; ++z) {
            for (int x = 0; x < 32; ++x) n += column.At(x, y, z) == id;
        }
    }
    return n;
}

// The cells of y yFrom..yTo that are not air, a row of 32 at a time (a missing section is air).
int CountNonAir(const TestColumn& column, std::int32_t yFrom = 0, std::int32_t yTo = 319)
{
    int n = 0;
    for (std::int32_t y = yFrom; y <= yTo; ++y) {
        // Sections are 32 layers high: the shift finds the slot and y & 31 the layer within it, so
        // y 80 is layer 16 of its section. Cells along x are contiguous, which lets one index
        // serve a whole row.
        const ChunkSection* section = column.slots[(y - kMinBlockY) >> 5];
        if (section == nullptr) continue;
        for (int z = 0; z < 32; ++z) {
            const BlockId* row = section->blocks.data() + SectionIndex(0, y & 31, z);
            for (int x = 0; x < 32; ++x) n += row[x] != blocks::kAir;
        }
    }
    return n;
}

// Ground of one height under the whole column and at the site.
struct FlatGround {
    explicit FlatGround(std::int32_t height) : site(height) { heights.fill(height); }
    // The view points into heights, so the ground must outlive it; a temporary lasts until the end
    // of the builder call it is passed to.
    SampledGround View() const { return {heights.data(), site}; }

    std::array<std::int32_t, kColumnCellCount> heights{};
    std::int32_t site;
};

class RockBuilders : public ::testing::Test {
protected:
    GenerationStateGuard guard;
    void SetUp() override { threadGeneration.heightLimit = 320; }
};

TEST_F(RockBuilders, VentShaftStaysOpenOverItsMagma)
{
    for (std::uint32_t h : {0u, 1u, 2u, 0xABCDu}) {
        TestColumn column;
        // Starting from solid stone shows that the builder carves the shaft; in an empty column
        // the air would prove nothing.
        column.slots[kSlotOfYZero + 2]->blocks.fill(blocks::kStone);  // y 64..95 solid
        BuildVolcanicVent(column.Origin(), kX, kY, kZ, h);
        // The shaft is open for 2 to 4 layers above the magma: h = 0, 1 and 2 give 2, 3 and 4, and
        // 0xABCD = 43981 leaves remainder 1, so 3.
        const int last = static_cast<int>(h % 3) + 2;
        EXPECT_EQ(column.At(kX, kY, kZ), blocks::kMagma);
        for (int k = 1; k <= last; ++k) EXPECT_EQ(column.At(kX, kY + k, kZ), blocks::kAir) << h << " layer " << k;
        // The top layer is crust; layers narrower than one cell around the shaft write only the shaft.
        EXPECT_EQ(column.At(kX + 1, kY + last, kZ), last == 2 ? blocks::kSulfurCrust : blocks::kStone);
        EXPECT_EQ(column.At(kX + 1, kY, kZ), blocks::kBasalt);
        EXPECT_EQ(column.At(kX + 2, kY, kZ), blocks::kSulfurCrust) << "the rim of the widest layer";
        EXPECT_EQ(column.At(kX + 3, kY, kZ), blocks::kStone);
    }
}

TEST_F(RockBuilders, ConeSpireLayersAndLean)
{
    for (std::uint32_t h = 0; h < 40; ++h) {
        TestColumn column;
        const std::uint32_t hash = h * 0x9E3779B9u;
        BuildConeSpire(column.Origin(), kX, kY, kZ, hash, blocks::kStygianIce, 8, 7);
        int layers = 0;
        for (int k = 0; k < 20; ++k) {
            // The lean may grow by 0.24 cells a layer, rounded, and 2 more are allowed for the
            // cone's width: layer 10 gives floor(2.9) + 2 = 4.
            const int reach = static_cast<int>(std::floor(k * 0.24 + 0.5)) + 2;
            bool any = false;
            for (int z = 0; z < 32; ++z) {
                for (int x = 0; x < 32; ++x) {
                    if (column.At(x, kY + k, z) != blocks::kStygianIce) continue;
                    any = true;
                    EXPECT_LE(std::abs(x - kX), reach) << hash << " layer " << k;
                    EXPECT_LE(std::abs(z - kZ), reach) << hash << " layer " << k;
                }
            }
            layers += any;
        }
        EXPECT_EQ(layers, 9 + static_cast<int>(hash % 7)) << hash;
        EXPECT_GE(layers, 9);
        EXPECT_LE(layers, 15);
    }
}

TEST_F(RockBuilders, ChimneyOfHeightThreeIsTwoBasaltAndMagma)
{
    TestColumn column;
    BuildBasaltChimney(column.Origin(), kX, kY, kZ, 0u);  // h % 5 = 0, no spur bits
    EXPECT_EQ(column.At(kX, kY + 1, kZ), blocks::kBasalt);
    EXPECT_EQ(column.At(kX, kY + 2, kZ), blocks::kBasalt);
    EXPECT_EQ(column.At(kX, kY + 3, kZ), blocks::kMagma);
    EXPECT_EQ(CountNonAir(column), 3);
    TestColumn spurs;
    BuildBasaltChimney(spurs.Origin(), kX, kY, kZ, 1u << 12);  // j = 1, direction 0 (+x)
    EXPECT_EQ(spurs.At(kX + 1, kY + 1, kZ), blocks::kBasalt);
}

TEST_F(RockBuilders, MonolithTopIsADiagonalPair)
{
    for (std::uint32_t h : {0u, 16u}) {
        TestColumn column;
        BuildMonolith(column.Origin(), kX, kY, kZ, h);
        // h = 0 gives 12 layers and h = 16 gives 16 % 9 + 12 = 19. All but the last are 2 by 2 and
        // the last has two cells: 46 and 74 in all.
        const int n = static_cast<int>(h % 9) + 12;
        EXPECT_EQ(column.At(kX, kY + 1, kZ), blocks::kVoidStone);
        EXPECT_EQ(column.At(kX + 1, kY + 2, kZ + 1), blocks::kVoidStone);
        EXPECT_EQ(column.At(kX, kY + 3, kZ), blocks::kMonolith);
        EXPECT_EQ(CountNonAir(column), 4 * (n - 1) + 2);
        const bool set = (h & 16u) != 0;
        EXPECT_EQ(column.At(kX, kY + n, kZ) == blocks::kMonolith, set);
        EXPECT_EQ(column.At(kX + 1, kY + n, kZ) == blocks::kMonolith, !set);
    }
}

TEST_F(RockBuilders, PillarSizeAndTop)
{
    TestColumn wide;
    BuildStonePillar(wide.Origin(), kX, kY, kZ, 0u, blocks::kVoidStone, blocks::kVoidGlow, 4);
    // Hash 0 makes a pillar two cells wide each way and 4 high, at kY + 1 to kY + 4, with the glow
    // on top at kY + 5.
    EXPECT_EQ(CountBlock(wide, blocks::kVoidStone), 2 * 2 * 4);
    EXPECT_EQ(wide.At(kX, kY + 5, kZ), blocks::kVoidGlow);
    TestColumn thin;
    // Bit 0x40 makes the pillar one cell wide. 69 % 6 = 3 is added to the base height 3, giving 6
    // cells; an air cap adds none.
    BuildStonePillar(thin.Origin(), kX, kY, kZ, 0x40u + 5u, blocks::kBasalt, blocks::kAir, 3);
    EXPECT_EQ(CountNonAir(thin), 3 + (0x40 + 5) % 6);
}

TEST_F(RockBuilders, BoulderTopByHeightAndDesert)
{
    struct Case {
        const char* what;
        std::int32_t ground;
        bool desert;
        std::uint32_t h;
        BlockId top;  // at the site's centre
    };
    const Case cases[] = {
        {"snow from 139", 139, false, 0x0000u, blocks::kSnow},
        {"no moss allowed", 100, false, 0x0000u, blocks::kStone},
        {"desert", 100, true, 0x1800u, blocks::kSandstone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int32_t ground = c.ground;
        TestColumn column;
        BuildBoulder(FlatGround(ground).View(), column.Origin(), 0, 0, kX, kZ, c.h, c.desert);
        // The cast drops the fraction, so the top is one block above the ground. Below the snow
        // height that cell may be either of two blocks, so the checks accept both.
        const std::int32_t top = ground + static_cast<std::int32_t>(1.1f);
        if (c.top == blocks::kStone) {
            EXPECT_TRUE(column.At(kX, top, kZ) == blocks::kStone || column.At(kX, top, kZ) == blocks::kDarkStone);
        } else if (c.top == blocks::kSandstone) {
            EXPECT_TRUE(column.At(kX, top, kZ) == blocks::kSandstone || column.At(kX, top, kZ) == blocks::kSand);
        } else {
            EXPECT_EQ(column.At(kX, top, kZ), c.top);
        }
        EXPECT_NE(column.At(kX, ground - 1, kZ), blocks::kAir);
        if (c.desert) {
            EXPECT_EQ(CountBlock(column, blocks::kStone) + CountBlock(column, blocks::kMossyStone), 0);
        }
    }
    // With moss allowed some top cells are mossy.
    const FlatGround ground(100);
    int mossy = 0;
    for (std::uint32_t h = 0; h < 8; ++h) {
        TestColumn column;
        BuildBoulder(ground.View(), column.Origin(), 0, 0, kX, kZ, 0x1800u | (h << 3), false);
        mossy += CountBlock(column, blocks::kMossyStone);
    }
    EXPECT_GT(mossy, 0);
}

TEST_F(RockBuilders, ReefOnlyOnItsSeaBedsAndBelowTheSurface)
{
    // 45 is too deep and 61 too shallow; at 60, one block below the second, all 60 hashes must
    // build.
    for (std::int32_t bed : {45, 61}) {
        const FlatGround ground(bed);
        for (std::uint32_t h = 0; h < 12; ++h) {
            TestColumn column;
            BuildCoralReef(ground.View(), column.Origin(), 0, 0, kX, kZ, h * 0x2F0B1u);
            EXPECT_EQ(CountNonAir(column), 0) << bed;
        }
    }
    const FlatGround ground(60);
    int built = 0;
    for (std::uint32_t h = 0; h < 60; ++h) {
        TestColumn column;
        BuildCoralReef(ground.View(), column.Origin(), 0, 0, kX, kZ, h * 0x2F0B1u + 0x7777u);
        EXPECT_EQ(CountNonAir(column, 64, 319), 0) << h;
        built += CountNonAir(column) > 0;
    }
    EXPECT_EQ(built, 60);
}

TEST_F(RockBuilders, WreckSiteHeights)
{
    struct Case {
        std::int32_t bed;
        bool built;
    };
    for (const Case& c : {Case{60, false}, Case{11, false}, Case{12, true}, Case{59, true}}) {
        TestColumn column;
        BuildShipwreck(FlatGround(c.bed).View(), column.Origin(), 0, 0, kX, kZ, 0u);
        EXPECT_EQ(CountNonAir(column) > 0, c.built) << c.bed;
        if (c.built) {
            // u along z (bit 0 clear): the lantern at (v 0, u -3) one above the bed, the mast to bed + 3.
            EXPECT_EQ(column.At(kX, c.bed + 1, kZ - 3), blocks::kSeaLantern);
            EXPECT_EQ(column.At(kX, c.bed + 3, kZ), c.bed + 3 <= 63 ? blocks::kWood : blocks::kAir);
            EXPECT_EQ(column.At(kX + 1, c.bed + 3, kZ), c.bed + 3 <= 63 ? blocks::kFence : blocks::kAir);
            EXPECT_EQ(column.At(kX - 2, c.bed + 1, kZ), blocks::kCoralCyan);
            EXPECT_EQ(CountNonAir(column, 64, 319), 0);
        }
    }
}

// On a bed sloping along x every cell rests on its own ground, and the yard hangs from the mast
// at the site's height, not at the ground under the yard.
TEST_F(RockBuilders, WreckAndBoulderFollowTheGroundOfEachCell)
{
    FlatGround ground(0);
    for (int z = 0; z < 32; ++z) {
        for (int x = 0; x < 32; ++x) ground.heights[z * 32 + x] = 30 + x;
    }
    // The site height is 46. At x 14 the ground is 44 and the coral at 45; at x 18 they are 48 and
    // 49. The yard at x 17 is at 46 + 3 = 49, not 47 + 3 = 50.
    ground.site = 30 + kX;
    TestColumn wreck;
    BuildShipwreck(ground.View(), wreck.Origin(), 0, 0, kX, kZ, 0u);  // u along z
    EXPECT_EQ(wreck.At(kX - 2, 30 + kX - 2 + 1, kZ), blocks::kCoralCyan);
    EXPECT_EQ(wreck.At(kX + 2, 30 + kX + 2 + 1, kZ), blocks::kCoralCyan);
    EXPECT_EQ(wreck.At(kX + 1, ground.site + 3, kZ), blocks::kFence);

    ground.site = 100 + kX;
    for (int z = 0; z < 32; ++z) {
        for (int x = 0; x < 32; ++x) ground.heights[z * 32 + x] = 100 + x;
    }
    TestColumn boulder;
    BuildBoulder(ground.View(), boulder.Origin(), 0, 0, kX, kZ, 0u, false);
    for (int dx = -1; dx <= 1; ++dx) {
        // Each cell is filled to one block below its own ground and no deeper: at dx = -1 the
        // ground is 115, so 114 is filled and 113 is air.
        const std::int32_t cellGround = 100 + kX + dx;
        EXPECT_NE(boulder.At(kX + dx, cellGround - 1, kZ), blocks::kAir) << dx;
        EXPECT_EQ(boulder.At(kX + dx, cellGround - 2, kZ), blocks::kAir) << dx;
    }
}

// A wreck whose site lies in the next column puts its part into this one, and the two
// parts together are the wreck built where it lies whole.
TEST_F(RockBuilders, WreckAcrossTheColumnEdge)
{
    const FlatGround ground(40);
    const std::uint32_t h = 1u;  // along x
    TestColumn left(0, 0);
    TestColumn right(1, 0);
    // The wreck spans x 30 to 36, so two cells fall to the left column and five to the right,
    // whose origin x 32 turns 32..36 into 0..4.
    BuildShipwreck(ground.View(), left.Origin(), 0, 0, 33, kZ, h);
    BuildShipwreck(ground.View(), right.Origin(), 32, 0, 33, kZ, h);
    TestColumn whole(0, 0);
    // The same hash at x 17 spans 14 to 20, inside one column. Equal parts show that the shape
    // depends on the hash and the offset from the site, not on the position.
    BuildShipwreck(ground.View(), whole.Origin(), 0, 0, 17, kZ, h);
    EXPECT_GT(CountNonAir(left), 0);
    for (std::int32_t y = 38; y < 46; ++y) {
        for (int z = 0; z < 32; ++z) {
            for (int u = -3; u <= 3; ++u) {
                const int wx = 33 + u;
                const BlockId part = wx < 32 ? left.At(wx, y, z) : right.At(wx - 32, y, z);
                EXPECT_EQ(part, whole.At(17 + u, y, z)) << u << "," << y << "," << z;
            }
        }
    }
}

TEST_F(RockBuilders, StormSpireIsDirectStormRockWithSomeGlass)
{
    TestColumn column;
    // In solid grass the spire has to replace the ground, also two blocks below the site.
    column.slots[kSlotOfYZero + 2]->blocks.fill(blocks::kGrass);
    BuildStormSpire(column.Origin(), kX, kY, kZ, 13u, 0, 0);
    EXPECT_EQ(column.At(kX, kY - 2, kZ) == blocks::kStormRock || column.At(kX, kY - 2, kZ) == blocks::kGlass, true);
    const int rock = CountBlock(column, blocks::kStormRock);
    const int glass = CountBlock(column, blocks::kGlass);
    EXPECT_GT(rock, 50);
    EXPECT_LT(glass * 10, rock);
}

TEST_F(RockBuilders, GlassShardRows)
{
    TestColumn column;
    const std::uint32_t h = 0x10u | 0x20u | 0x40u | 4u;  // along x, leaning +z, w 2; h % 7 = 4: 6 wide rows + 2
    BuildGlassShard(column.Origin(), kX, kY, kZ, h);
    // Six rows of five cells from x -2 to +2, then two single cells: 32. Row 6 is one cell wide,
    // which is why its neighbour is air.
    EXPECT_EQ(CountBlock(column, blocks::kGlass), 6 * 5 + 2);
    EXPECT_EQ(column.At(kX + 2, kY, kZ), blocks::kGlass);
    EXPECT_EQ(column.At(kX - 2, kY + 4, kZ + 1), blocks::kGlass);
    EXPECT_EQ(column.At(kX, kY + 6, kZ + 2), blocks::kGlass);
    EXPECT_EQ(column.At(kX + 1, kY + 6, kZ + 2), blocks::kAir);
}

TEST_F(RockBuilders, IceSpikeStandsInWaterButNotInRock)
{
    TestColumn column;
    for (int z = 0; z < 32; ++z) {
        // Fills the single layer kY, with water below x 16 and stone from there on, so the edge
        // runs right beside the spike's axis. The stone on the axis is kept, yet the spike goes on
        // above it.
        for (int x = 0; x < 16; ++x) column.slots[kSlotOfYZero + 2]->blocks[SectionIndex(x, kY - 64, z)] = blocks::kWater;
        for (int x = 16; x < 32; ++x) column.slots[kSlotOfYZero + 2]->blocks[SectionIndex(x, kY - 64, z)] = blocks::kStone;
    }
    BuildIceSpike(column.Origin(), kX, kY, kZ, 10u);
    EXPECT_EQ(column.At(kX - 1, kY, kZ), blocks::kBlueIce);
    EXPECT_EQ(column.At(kX, kY, kZ), blocks::kStone);
    EXPECT_EQ(column.At(kX, kY + 1, kZ), blocks::kBlueIce);
    EXPECT_EQ(column.At(kX, kY + 15, kZ), blocks::kBlueIce);
    EXPECT_EQ(column.At(kX, kY + 16, kZ), blocks::kAir);
}

}  // namespace
