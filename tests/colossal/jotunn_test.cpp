// The jotunn on flat ground: where its rooms, doors, menhirs and box lie, how high the glacier
// rises and where it stops, and what the carver leaves at the cells the game and the player
// rely on: the gate and bars, the chests, the throne hall's floor ring, the stairs and towers.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/jotunn.h"
#include "shape_test_column.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 515151;
constexpr std::int32_t kSiteX = -2200;
constexpr std::int32_t kSiteZ = 3100;

ColossalDefinition JotunnDefinition()
{
    ColossalDefinition d;
    d.id = "jotunn";
    d.shape = kShapeJotunn;
    d.site = kSiteBioma;
    d.priority = 22;
    d.footprintRadius = 160;
    d.blocks.work = blocks::kBlueIce;
    d.blocks.trim = blocks::kPermafrost;
    d.blocks.glyph = blocks::kStygianFrost;
    d.blocks.relic = blocks::kGlacialSapphire;
    d.blocks.snow = blocks::kSnow;
    d.blocks.ice = blocks::kEternalIce;
    d.blocks.iceDark = blocks::kStygianIce;
    d.blocks.iceGlow = blocks::kSeaLantern;
    return d;
}

struct Planned {
    ColossalDefinition definition = JotunnDefinition();
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;
    std::int32_t ground = 0;  // H0
    std::int32_t m = 0;       // the first level above the site's ground
    std::int32_t A = 0;       // the throne hall's floor level

    Planned()
    {
        generator.settingsOverride = &FlatWorldSettings();
        ground = generator.SampleColumn(kSiteX, kSiteZ).height;
        m = ground - 63;
        A = m - 34;
        plan = PlanJotunn(generator, definition, -1, 0, kSiteX, kSiteZ, ColossalRollState(kSeed));
    }
    const ColossalPlan& Frame() const { return *plan->colossal; }
};

TEST(Jotunn, ThePlanHoldsItsThreeRoomsGatedVaultMenhirsAndBox)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const DungeonPlan& plan = *p.plan;
    const ColossalPlan& frame = p.Frame();
    EXPECT_EQ(frame.baseY, p.ground);
    EXPECT_EQ(frame.originX, kSiteX);
    EXPECT_EQ(frame.originZ, kSiteZ);
    const ColumnCell entrance = frame.LocalToWorld(-74, 6);
    EXPECT_EQ(plan.entranceX, entrance.x);
    EXPECT_EQ(plan.entranceZ, entrance.z + 3);
    EXPECT_EQ(plan.entranceY, p.ground);
    EXPECT_EQ(plan.minX, kSiteX - 160);
    EXPECT_EQ(plan.maxX, kSiteX + 160);
    EXPECT_EQ(plan.minZ, kSiteZ - 160);
    EXPECT_EQ(plan.maxZ, kSiteZ + 160);
    EXPECT_EQ(plan.minY, p.ground - 39);
    EXPECT_EQ(plan.maxY, p.ground + 37);

    ASSERT_EQ(plan.rooms.size(), 3u);
    EXPECT_EQ(plan.keyRoom, 0) << "the hall of echoes holds the key";
    const std::array<std::array<std::int32_t, 3>, 3> rooms = {
        {{kRoomOrdinary, p.ground - 29, p.ground - 5},
         {kRoomBoss, p.ground - 33, p.ground + 1},
         {kRoomTreasure, p.ground - 33, p.ground - 24}}};
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plan.rooms[i].kind, rooms[i][0]);
        EXPECT_EQ(plan.rooms[i].minY, rooms[i][1]);
        EXPECT_EQ(plan.rooms[i].maxY, rooms[i][2]);
    }
    const ColumnCell hallCorner = frame.LocalToWorld(-4, -15);
    const ColumnCell hallFar = frame.LocalToWorld(55, 15);
    EXPECT_EQ(plan.rooms[0].maxX - plan.rooms[0].minX, std::abs(hallFar.x - hallCorner.x) + 1);

    ASSERT_EQ(plan.doors.size(), 2u);
    EXPECT_EQ(plan.bossDoors, (std::vector<std::int32_t>{0}));
    for (const auto& [door, lx] : {std::pair<std::size_t, std::int32_t>{0, 131}, {1, 134}}) {
        const ColumnCell cell = frame.LocalToWorld(lx, 0);
        EXPECT_EQ(plan.doors[door].x, cell.x) << lx;
        EXPECT_EQ(plan.doors[door].z, cell.z) << lx;
        EXPECT_EQ(plan.doors[door].y, p.ground - 33) << lx;
        EXPECT_EQ(plan.doors[door].room, 2) << lx;
    }
    ASSERT_EQ(plan.pieces.size(), 3u);
    EXPECT_EQ(plan.pieces[0].y, plan.entranceY + 1);
    EXPECT_EQ(plan.pieces[1].y, p.ground - 29);
    EXPECT_EQ(plan.pieces[2].y, p.ground - 33);

    EXPECT_EQ(plan.isColossal, 1);
    EXPECT_EQ(plan.vaultBox, VaultBoxOfRoom(plan.rooms[2]));
    for (const std::int16_t reach : frame.sectionReach)
        EXPECT_EQ(reach, 0);
}

// The column holding local cell (lx, lz): stone up to `ground` (the column's surface heights),
// air above.
std::unique_ptr<ShapeTestColumn> ColumnAt(const Planned& p, std::int32_t lx, std::int32_t lz, std::int32_t ground)
{
    const auto chunk = ShapeTestColumn::ChunkOf(p.Frame().LocalToWorld(lx, lz));
    auto column = std::make_unique<ShapeTestColumn>(chunk[0], chunk[1], blocks::kStone, ground);
    column->ClearAbove(ground);
    return column;
}

// That column carved by the jotunn.
std::unique_ptr<ShapeTestColumn> CarveAt(Planned& p, std::int32_t lx, std::int32_t lz, std::int32_t ground,
                                         bool withHeights = true)
{
    auto column = ColumnAt(p, lx, lz, ground);
    CarveJotunn(p.generator, *p.plan, column->cx, column->cz, column->sections, kCarveLowestY, kCarveTopY,
                withHeights ? column->heights.data() : nullptr);
    return column;
}

TEST(Jotunn, TheGlacierRisesToThirtyAboveTheSiteNear40AndKeepsOffTheCutAndTheFarGround)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const std::int32_t H = p.ground;
    struct Case {
        std::int32_t lx;
        std::int32_t lz;
        std::int32_t ground;  // the column's old ground
        std::int32_t top;     // the highest non-air height of the cell
        BlockId topBlock;
    };
    const Case cases[] = {
        {40, 60, H, H + 30, blocks::kSnow},        // 60 from (40, 0): the full height
        {90, 40, H, H + 30, blocks::kSnow},        // 65 away, beside the halls
        {40, 60, H - 20, H + 30, blocks::kSnow},   // a lower old ground is raised as high
        {40, 60, H + 40, H + 40, blocks::kStone},  // a higher one keeps its own top
        {40, 115, H, H, blocks::kStone},           // 115 away: no ice
        {-70, 30, H, H, blocks::kStone},           // the entrance cut
        {-100, 0, H, H, blocks::kStone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lx << ", " << c.lz << " ground " << c.ground - H);
        const auto column = CarveAt(p, c.lx, c.lz, c.ground);
        const ColumnCell cell = p.Frame().LocalToWorld(c.lx, c.lz);
        EXPECT_EQ(column->At(cell, c.top), c.topBlock);
        for (std::int32_t y = c.top + 1; y <= c.top + 16; ++y)
            ASSERT_EQ(column->At(cell, y), blocks::kAir) << y;
        if (c.topBlock == blocks::kSnow) {
            EXPECT_EQ(column->At(cell, c.top - 1), blocks::kSnow) << "two levels of snow crust";
            for (std::int32_t y = c.ground + 1; y < c.top - 1; ++y) {
                const BlockId ice = column->At(cell, y);
                ASSERT_TRUE(ice == p.definition.blocks.work || ice == p.definition.blocks.trim)
                    << "banded ice from the old ground up, at " << y;
            }
        }
    }
}

TEST(Jotunn, TheCarverLeavesGateBarsChestsThroneFloorStairsAndTowersWhereThePlayerNeedsThem)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const ColossalTheme& t = p.definition.blocks;
    const std::int32_t m = p.m;
    const std::int32_t A = p.A;
    const std::int32_t F1 = m - 30;
    struct Case {
        std::int32_t lx;
        std::int32_t lz;
        std::int32_t level;  // world height less 64
        BlockId block;
    };
    const Case cases[] = {
        {131, 0, A, blocks::kLockedGate},  // the hall of echoes is always the key room
        {131, 1, A + 3, blocks::kLockedGate},
        {134, 0, A + 1, blocks::kIronBars},
        {132, 0, A, blocks::kAir},
        {136, 0, A, blocks::kAir},            // through the chamber's wall
        {131, 2, A + 1, t.trim},              // the passage's lining
        {143, 5, A, blocks::kChest},
        {147, 5, A, blocks::kChest},
        {144, 5, A, blocks::kAir},
        {150, -5, A, blocks::kBarrel},
        {145, 0, A + 1, t.trim},              // the orb's pedestal
        {145, 0, A + 4, t.iceGlow},           // the orb's heart
        {113, 0, A - 1, t.iceDark},           // the throne hall's floor ring at 14 from its centre
        {86, 0, A - 1, t.iceDark},
        {100, 13, A - 1, t.iceDark},
        {100, 0, A + 20, blocks::kAir},       // under the dome
        {122, 0, A + 15, t.iceGlow},          // the throne's jewel
        {118, 3, A + 3, t.trim},              // its seat
        {20, 0, F1 + 5, blocks::kAir},        // the hall of echoes
        {5, -10, F1 + 3, t.iceGlow},          // a pillar's glowing band
        {5, -10, F1 + 4, t.trim},
        {-20, 0, m - 15, blocks::kAir},       // a giant step: floor m - 15
        {-20, 0, m - 16, t.trim},
        {-20, 9, m - 20, blocks::kAir},       // the men's stair beside it
        {-60, 0, m + 5, blocks::kAir},        // the vestibule
        {-60, 0, m - 1, t.work},              // its floor
        {60, 0, F1 + 2, blocks::kAir},        // the throne corridor
        {-72, -18, m + 5, t.trim},            // a gate tower's core
        {-72, 18, m + 9, t.snow},             // its snow cap
        {-71, -18, m + 15, t.snow},           // the orb's cap
        {-69, -18, m + 13, t.iceGlow},        // the orb's eye
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lx << ", " << c.lz << " level " << c.level - m << " from m");
        const auto column = CarveAt(p, c.lx, c.lz, p.ground);
        EXPECT_EQ(column->At(p.Frame().LocalToWorld(c.lx, c.lz), c.level + 64), c.block);
    }
}

TEST(Jotunn, WithoutTheGroundHeightsNothingIsCarved)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    for (const auto& [lx, lz] : {std::array<std::int32_t, 2>{131, 0}, {40, 60}, {-60, 0}}) {
        SCOPED_TRACE(lx);
        const auto column = CarveAt(p, lx, lz, p.ground, false);
        const auto untouched = ColumnAt(p, lx, lz, p.ground);
        for (std::size_t s = 0; s < column->owned.size(); ++s)
            ASSERT_EQ(column->owned[s]->blocks, untouched->owned[s]->blocks) << s;
    }
}

TEST(Jotunn, ItsFourSectionsSpanTheLayersRoundTheSiteGround)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    ASSERT_EQ(p.ground, 70) << "the layers below are those of a ground at 70";
    ColossalSectionSlotPairs slots;
    JotunnSectionSlots(*p.plan, slots);
    // layer(y) = (y >> 5) + 14: 69..101, 39..93, 35..71, 35..46.
    const std::array<std::array<std::int32_t, 2>, 4> expected = {{{16, 17}, {15, 16}, {15, 16}, {15, 15}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(slots.pairs[i].first, expected[i][0]) << i;
        EXPECT_EQ(slots.pairs[i].last, expected[i][1]) << i;
    }
    ColossalSectionSlotPairs viaDispatch;
    ColossalSectionSlots(*p.plan, viaDispatch);
    EXPECT_EQ(viaDispatch.pairs[3].first, 15);

    DungeonPlan bare;
    slots.pairs[0] = {3, 4};
    JotunnSectionSlots(bare, slots);
    EXPECT_EQ(slots.pairs[0].last, 0) << "no shape record, no slots";
}

}  // namespace
