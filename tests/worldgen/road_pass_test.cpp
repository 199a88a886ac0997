#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "column_fixture.h"
#include "road_fixture.h"
#include "settlement_fixture.h"
#include "worldgen/road_pass.h"

namespace {

constexpr std::int32_t kGround = 70;
constexpr std::int32_t kSeaBed = 50;
constexpr std::int32_t kWaterTop = 64;

bool IsPaving(BlockId id) { return id == blocks::kGravel || id == blocks::kCobblestone; }

// A column of flat stone up to y 70 with tall grass on every cell.
void FillLand(TestColumn& column)
{
    for (int z = 0; z < 32; ++z) {
        for (int x = 0; x < 32; ++x) {
            for (std::int32_t y = 0; y <= kGround; ++y) SetColumnBlock(column.Origin(), x, y, z, blocks::kStone);
            SetColumnBlock(column.Origin(), x, kGround + 1, z, blocks::kTallGrass);
        }
    }
}

// Sand up to y 50, then kelp at 51 and 52 and water up to 64.
void FillSea(TestColumn& column)
{
    for (int z = 0; z < 32; ++z) {
        for (int x = 0; x < 32; ++x) {
            for (std::int32_t y = 0; y <= kSeaBed; ++y) SetColumnBlock(column.Origin(), x, y, z, blocks::kSand);
            for (std::int32_t y = kSeaBed + 1; y <= kWaterTop; ++y) {
                SetColumnBlock(column.Origin(), x, y, z, y <= kSeaBed + 2 ? blocks::kKelp : blocks::kWater);
            }
        }
    }
}

struct RoadPassWorld {
    PlannerWorld world{7};
    GenerationStateGuard guard;
    TestColumn column;
    std::array<std::int32_t, 32 * 32> surface{};

    explicit RoadPassWorld(std::int32_t surfaceY)
    {
        world.Flatten(kGround);
        threadGeneration.heightLimit = world.generator.HeightLimit();
        surface.fill(surfaceY);
    }

    void Build(std::vector<std::shared_ptr<const RoadPath>> roads)
    {
        PlantRoads(world.generator, 0, 0, std::move(roads));
        BuildRoads(world.generator, 0, 0, column.slots, surface.data());
    }
};

}  // namespace

// The paved band reaches 2.5 blocks from the line, measured from the block's centre.
TEST(RoadPass, PavesCellsUpToTwoAndAHalfBlocksFromTheLine)
{
    struct Case {
        float lineX;
        int cellX;
        bool paved;
    };
    const Case cases[] = {{10.0f, 12, true}, {10.0f, 7, true}, {9.9f, 12, false}, {9.9f, 7, true},
                          {10.1f, 7, false}, {10.0f, 13, false}, {10.0f, 10, true}};
    for (const Case& c : cases) {
        RoadPassWorld w(kGround);
        FillLand(w.column);
        w.Build({MakeRoad({{c.lineX, -50.0f}, {c.lineX, 80.0f}})});
        for (int z = 0; z < 32; ++z) {
            const bool cleared = w.column.At(c.cellX, kGround + 1, z) == blocks::kAir;
            EXPECT_EQ(cleared, c.paved) << "line " << c.lineX << " cell " << c.cellX << " z " << z;
            if (!c.paved) {
                EXPECT_EQ(w.column.At(c.cellX, kGround, z), blocks::kStone);
            }
        }
        // The middle 1.6 blocks are all paving; the edges gravel or untouched stone.
        if (c.cellX == 10) {
            for (int z = 0; z < 32; ++z) EXPECT_TRUE(IsPaving(w.column.At(10, kGround, z)));
        }
    }
}

TEST(RoadPass, EdgeCellsMixGravelAndStoneAndTheMiddleIsMostlyCobbled)
{
    RoadPassWorld w(kGround);
    FillLand(w.column);
    w.Build({MakeRoad({{10.0f, -50.0f}, {10.0f, 80.0f}})});
    int edgeGravel = 0;
    int cobbled = 0;
    for (int z = 0; z < 32; ++z) {
        EXPECT_NE(w.column.At(12, kGround, z), blocks::kCobblestone);
        edgeGravel += w.column.At(12, kGround, z) == blocks::kGravel;
        cobbled += w.column.At(10, kGround, z) == blocks::kCobblestone;
    }
    EXPECT_GT(edgeGravel, 4);
    EXPECT_LT(edgeGravel, 28);
    EXPECT_GT(cobbled, 20);
}

// Over water: planks, railings beyond 1.6 blocks, and a pile every six blocks along the
// road beyond one block, down through kelp to the sand.
TEST(RoadPass, BridgeOverWaterWithRailingsAndPiles)
{
    RoadPassWorld w(kSeaBed);
    FillSea(w.column);
    // Along +z from z -0.25: the distance along the road at a cell centre is z + 0.75,
    // so the piles stand in the rows z = 0, 6, 12 ...
    w.Build({MakeRoad({{10.0f, -0.25f}, {10.0f, 200.0f}})});
    for (int z = 0; z < 32; ++z) {
        EXPECT_EQ(w.column.At(10, kWaterTop + 1, z), blocks::kPlanks) << z;
        EXPECT_EQ(w.column.At(10, kWaterTop + 2, z), blocks::kAir) << z;
        // 2.5 from the line: railing.
        EXPECT_EQ(w.column.At(12, kWaterTop + 1, z), blocks::kPlanks) << z;
        EXPECT_EQ(w.column.At(12, kWaterTop + 2, z), blocks::kFence) << z;
        // 1.5 from the line: no railing.
        EXPECT_EQ(w.column.At(11, kWaterTop + 2, z), blocks::kAir) << z;
        const bool pileRow = z % 6 == 0;
        for (std::int32_t y = kSeaBed + 1; y <= kWaterTop; ++y) {
            EXPECT_EQ(w.column.At(11, y, z) == blocks::kWood, pileRow) << z << " y " << y;
            EXPECT_NE(w.column.At(10, y, z), blocks::kWood) << "no pile under the middle";
        }
        EXPECT_EQ(w.column.At(11, kSeaBed, z), blocks::kSand);
        EXPECT_EQ(w.column.At(13, kWaterTop + 1, z), blocks::kAir) << "3.0 from the line";
    }
}

TEST(RoadPass, BridgeCellOnePointTwoFromTheLineHasPlanksOnly)
{
    RoadPassWorld w(kSeaBed);
    FillSea(w.column);
    w.Build({MakeRoad({{9.3f, -0.25f}, {9.3f, 200.0f}})});  // cell 10 is 1.2 from it
    for (int z = 0; z < 32; ++z) {
        EXPECT_EQ(w.column.At(10, kWaterTop + 1, z), blocks::kPlanks);
        EXPECT_EQ(w.column.At(10, kWaterTop + 2, z), blocks::kAir);
        if (z % 6 != 0) {
            EXPECT_EQ(w.column.At(10, kWaterTop, z), blocks::kWater) << z;
        }
    }
}

// Lamp posts stand 3.4 blocks to the side every 80 blocks, but not within 24 of the end.
TEST(RoadPass, LampPostEveryEightyBlocksAwayFromTheEnd)
{
    struct Case {
        float end;
        bool post;
    };
    for (const Case c : {Case{44.0f, false}, Case{44.5f, true}}) {
        RoadPassWorld w(kGround);
        FillLand(w.column);
        // From z -60 the 80-block mark is at z 20; heading 0 puts the post at x 13.
        w.Build({MakeRoad({{10.0f, -60.0f}, {10.0f, c.end}})});
        EXPECT_EQ(w.column.At(13, kGround + 3, 20) == blocks::kLantern, c.post) << c.end;
        if (c.post) {
            EXPECT_EQ(w.column.At(13, kGround + 1, 20), blocks::kFence);
            EXPECT_EQ(w.column.At(13, kGround + 2, 20), blocks::kFence);
        }
        int lanterns = 0;
        for (int z = 0; z < 32; ++z) {
            for (int x = 0; x < 32; ++x) lanterns += w.column.At(x, kGround + 3, z) == blocks::kLantern;
        }
        EXPECT_EQ(lanterns, c.post ? 1 : 0);
    }
}

// Built blocks are never paved over, and a road skips the footprint of a village
// building and the block around it.
TEST(RoadPass, LeavesBuiltBlocksAlone)
{
    RoadPassWorld w(kGround);
    FillLand(w.column);
    SetColumnBlock(w.column.Origin(), 10, kGround + 1, 5, blocks::kPlanks);  // a built floor
    w.Build({MakeRoad({{10.0f, -50.0f}, {10.0f, 80.0f}})});
    EXPECT_EQ(w.column.At(10, kGround + 1, 5), blocks::kPlanks);
    EXPECT_EQ(w.column.At(10, kGround, 5), blocks::kStone);
    EXPECT_TRUE(IsPaving(w.column.At(10, kGround, 6)));
}

TEST(RoadPass, NoRoadLeavesTheColumnUntouched)
{
    RoadPassWorld w(kGround);
    FillLand(w.column);
    const std::uint64_t before = w.column.Fingerprint();
    w.Build({MakeRoad({{100.0f, -50.0f}, {100.0f, 80.0f}})});  // far outside the column
    EXPECT_EQ(w.column.Fingerprint(), before);
}
