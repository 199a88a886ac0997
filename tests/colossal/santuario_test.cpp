// The santuario on flat ground through its own planner and carver: where its rooms, doors and
// vault lie, what the carver leaves at the cells a player walks through, where the returning
// stair and the repeating corridor send a body in each facing, and the names of its places.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/santuario.h"
#include "shape_test_column.h"
#include "worldgen/world_generator.h"

namespace {

// Checks the santuario's plan, carves one column for each listed cell, then feeds single points to
// SantuarioLoop and to the name lookup. Positions inside the temple are mostly written as a design
// x, which is local x + 40, and a level v, which is world y - 64, so the tests subtract 40 and add
// 64 before asking the code anything. Unlike the roble's, the rooms and doors here are expected at
// fixed world heights, while baseY still records the sampled ground.
constexpr std::int32_t kSeed = 424242;
constexpr std::int32_t kSiteX = -3100;
constexpr std::int32_t kSiteZ = 2250;

ColossalDefinition SantuarioDefinition()
{
    ColossalDefinition d;
    d.id = "santuario";
    d.shape = kShapeSantuario;
    d.site = kSiteBioma;
    d.priority = 21;
    d.footprintRadius = 150;
    return d;
}

struct Planned {
    ColossalDefinition definition = SantuarioDefinition();
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;

    Planned()
    {
        generator.settingsOverride = &FlatWorldSettings();
        plan = PlanSantuario(generator, definition, -1, 0, kSiteX, kSiteZ, ColossalRollState(kSeed));
    }
    const ColossalPlan& Frame() const { return *plan->colossal; }
};

// The same plan turned to another facing.
std::shared_ptr<const DungeonPlan> Turned(const DungeonPlan& plan, std::uint8_t facing)
{
    // Both the frame and the plan are copied, so the caller's plan keeps its facing. Only the
    // frame turns: world positions already stored in the plan, such as its rooms and doors, stay
    // where the first facing put them, so the result suits checks that work through the frame.
    auto frame = std::make_shared<ColossalPlan>(*plan.colossal);
    frame->facing = facing;
    auto turned = std::make_shared<DungeonPlan>(plan);
    turned->colossal = frame;
    return turned;
}

TEST(Santuario, PlanSitsAtFixedHeightsWithItsRoomsDoorsAndVault)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const DungeonPlan& plan = *p.plan;
    const ColossalPlan& frame = p.Frame();
    EXPECT_EQ(frame.baseY, p.generator.SampleColumn(kSiteX, kSiteZ).height);
    const ColumnCell entrance = frame.LocalToWorld(-54, 6);
    EXPECT_EQ(plan.entranceX, entrance.x);
    // The 3 goes on world z after the turn, so this is local cell (-54, 9) only where local z runs
    // along world z.
    EXPECT_EQ(plan.entranceZ, entrance.z + 3);
    EXPECT_EQ(plan.entranceY, 64);
    EXPECT_EQ(plan.minX, kSiteX - 150);
    EXPECT_EQ(plan.maxZ, kSiteZ + 150);
    EXPECT_EQ(plan.minY, 2);
    EXPECT_EQ(plan.maxY, 94);
    ASSERT_EQ(plan.rooms.size(), 4u);
    EXPECT_EQ(plan.keyRoom, 1) << "the side hall holds the key";
    EXPECT_EQ(plan.rooms[1].minY, 24);
    EXPECT_EQ(plan.rooms[2].kind, kRoomBoss);
    EXPECT_EQ(plan.rooms[3].kind, kRoomTreasure);
    ASSERT_EQ(plan.doors.size(), 2u);
    EXPECT_EQ(plan.doors[0].x, frame.LocalToWorld(93, 0).x);
    EXPECT_EQ(plan.doors[1].z, frame.LocalToWorld(96, 0).z);
    EXPECT_EQ(plan.doors[0].y, 16);
    EXPECT_EQ(plan.doors[0].room, 3);
    EXPECT_EQ(plan.bossDoors, std::vector<std::int32_t>{0});
    ASSERT_EQ(plan.pieces.size(), 4u);
    EXPECT_EQ(plan.pieces[0].x, frame.LocalToWorld(-54, 6).x);
    EXPECT_EQ(plan.pieces[3].y, 17);
    EXPECT_EQ(plan.isColossal, 1);
    EXPECT_EQ(plan.vaultBox, VaultBoxOfRoom(plan.rooms[3]));
}

struct CarvedCell {
    const char* what;
    std::int32_t X, lz, v;  // design x (local x + 40), local z, level (world y - 64)
    BlockId want;
};

TEST(Santuario, CarverLeavesTheTempleAndTheLakeTheirBlocks)
{
    Planned p;
    const ColossalTheme& t = p.definition.blocks;
    // For example, the locked gate at X 133 and v -46 is local x 93 and world y 18, two above its
    // door's foot at 16.
    const CarvedCell cells[] = {
        {"the entrance shaft's ladder", -5, 0, 0, blocks::kLadder},
        {"the shaft's foot", -5, 0, -22, t.work},
        {"the repeating corridor", 73, 0, -36, blocks::kAir},
        {"a rib of the corridor", 71, 3, -36, t.trim},
        {"the corridor's floor", 73, 0, -41, t.trim},
        {"the ink hall's pool", 110, 0, -50, blocks::kWater},
        {"the ink hall's floor", 110, 0, -57, t.trim},
        {"the locked gate", 133, 0, -46, blocks::kLockedGate},
        {"the bars", 136, 0, -46, blocks::kIronBars},
        {"the passage between", 134, 0, -46, blocks::kAir},
        {"the bars' cell inside the hall's end wall", 137, 0, -46, blocks::kAir},
        {"a chest of the straight hall", 142, 3, -48, blocks::kChest},
        {"the straight hall", 145, -4, -44, blocks::kAir},
        {"the islet", -14, 6, -1, t.coralDark},
        {"the lake", 40, 40, -1, blocks::kWater},
        {"the lake, deeper", 40, 40, -5, blocks::kWater},
        {"the basin's rim, cleared", 40, 85, 10, blocks::kAir},
        {"beyond the basin, untouched", 40, 95, 10, blocks::kStone},
    };
    for (const CarvedCell& c : cells) {
        const ColumnCell cell = p.Frame().LocalToWorld(c.X - 40, c.lz);
        const auto chunk = ShapeTestColumn::ChunkOf(cell);
        // The surface table says 70, yet the rim cell at v 10 is world y 74 and must still be
        // cleared. Ten cells further out, at local z 95, the stone at that height must stay.
        ShapeTestColumn column(chunk[0], chunk[1], blocks::kStone, 70);
        WorldGenerator generator{kSeed};
        CarveSantuario(generator, *p.plan, column.cx, column.cz, column.sections, -448, 320, column.heights.data());
        EXPECT_EQ(column.At(cell, c.v + 64), c.want) << c.what;
        // X -5 picks the two cells of the entrance shaft, which are carved again with a null table
        // to show that the column is then left alone.
        if (c.X == -5) {
            ShapeTestColumn bare(chunk[0], chunk[1], blocks::kStone, 70);
            CarveSantuario(generator, *p.plan, bare.cx, bare.cz, bare.sections, -448, 320, nullptr);
            EXPECT_EQ(bare.At(cell, c.v + 64), blocks::kStone) << "nothing without the surface table";
        }
    }
}

TEST(Santuario, TheCorridorWrapsForwardsBy30AndNeverBackwards)
{
    Planned p;
    struct Case {
        float X, G, v;
        float motion;  // along the local x axis
        bool wraps;
    };
    // Each failing case steps over one edge of the trigger: X 81.6 is past its end, 4.1 is too far
    // to the side where 3.9 still counts, and v -31.9 is too high. Standing still or drifting back
    // by 0.1 still wraps, but moving back by 4 does not, so a body walking back is not thrown
    // further the same way.
    const Case cases[] = {
        {80.7f, 0.0f, -36.0f, 4.0f, true},   {80.7f, 0.0f, -36.0f, 0.0f, true},
        {80.7f, 0.0f, -36.0f, -0.1f, true},  {80.7f, 0.0f, -36.0f, -4.0f, false},
        {81.6f, 0.0f, -36.0f, 4.0f, false},  {80.7f, 3.9f, -39.0f, 4.0f, true},
        {80.7f, 4.1f, -36.0f, 4.0f, false},  {80.7f, 0.0f, -31.9f, 4.0f, false},
    };
    for (std::uint8_t facing = 0; facing < 4; ++facing) {
        const auto plan = Turned(*p.plan, facing);
        const ColossalPlan& frame = *plan->colossal;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "facing " << int(facing) << " X " << c.X << " motion " << c.motion);
            const auto at = LocalPointToWorld(frame, c.X - 40.0f, c.G);
            // Two points turned by the frame and subtracted give the motion along world axes for
            // each facing, as the frame's origin cancels out.
            const auto ahead = LocalPointToWorld(frame, c.X - 40.0f + c.motion, c.G);
            const Vector3 point(at[0], c.v + 64.0f, at[1]);
            const Vector3 motion(ahead[0] - at[0], 0.0f, ahead[1] - at[1]);
            Vector3 moved;
            // The corridor reports 1 and the stair 0, so a kind that is never written stays at 9
            // and fails the check.
            std::uint8_t kind = 9;
            ASSERT_EQ(SantuarioLoop(*plan, point, motion, moved, kind), c.wraps);
            if (!c.wraps) continue;
            EXPECT_EQ(kind, 1);
            const LocalPoint there = frame.WorldToLocal(moved.x, moved.z);
            // X 80.7 is local 40.7 and lands on 10.7. Near 3100 a float moves in steps of about
            // 0.00024, so the way through world coordinates loses some precision and needs this
            // tolerance.
            EXPECT_NEAR(there.u, c.X - 40.0f - 30.0f, 1e-3f);
            EXPECT_NEAR(there.v, c.G, 1e-3f);
            EXPECT_EQ(moved.y, point.y);
        }
    }
}

TEST(Santuario, TheLastTurnOfTheStairReturnsToItsTop)
{
    Planned p;
    struct Case {
        float X, G, v;
        bool wraps;
    };
    // The turn angle passes 335 degrees just before the stair's start, on the -x side of its axis.
    const Case cases[] = {
        {17.0f, 1.0f, -37.0f, true},  {17.0f, 1.0f, -35.1f, false}, {17.0f, 1.0f, -40.0f, false},
        {17.0f, -1.0f, -37.0f, false}, {21.0f, 1.0f, -37.0f, false},  // the central column
    };
    // From the first case to the fourth only G changes, from 1 to -1, which puts the point on the
    // other side of the stair's start. The heights -35.1 and -40 miss the last turn from above and
    // below.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << " " << c.G << " " << c.v);
        const auto at = LocalPointToWorld(p.Frame(), c.X - 40.0f, c.G);
        Vector3 moved;
        std::uint8_t kind = 9;
        ASSERT_EQ(SantuarioLoop(*p.plan, Vector3(at[0], c.v + 64.0f, at[1]), Vector3(), moved, kind), c.wraps);
        if (!c.wraps) continue;
        // The body lands at the centre of local cell (-24, -2), which is design x 16, and goes
        // from world y 27 up to about 39.33, whereas the corridor keeps the height.
        const ColumnCell top = p.Frame().LocalToWorld(-24, -2);
        EXPECT_EQ(kind, 0);
        EXPECT_FLOAT_EQ(moved.x, static_cast<float>(top.x) + 0.5f);
        EXPECT_FLOAT_EQ(moved.z, static_cast<float>(top.z) + 0.5f);
        EXPECT_FLOAT_EQ(moved.y, 39.333336f);
    }
}

TEST(Santuario, RoomNamesAndSectionsFollowThePoint)
{
    Planned p;
    struct Case {
        float X, G, v;
        const char* name;
    };
    // The lake's name also answers where no room matches, such as X 137.5 at world y 25, far below
    // the water between the barred passage and the straight hall.
    const Case cases[] = {
        {145.0f, 0.0f, -44.0f, "La Sala Recta"},          {134.0f, 0.0f, -46.0f, "El pasillo de las rejas"},
        {110.0f, 5.0f, -40.0f, "La Sala de la Tinta"},    {70.0f, 0.0f, -36.0f, "El Pasillo que se Repite"},
        {40.0f, 0.0f, -30.0f, "La Sala de Lado"},         {22.0f, 4.0f, -30.0f, "La Escalera que Vuelve"},
        {-20.0f, 0.0f, -15.0f, "La Nave Inclinada"},      {0.0f, 0.0f, 5.0f, "El Tejado Torcido"},
        {-100.0f, 50.0f, 0.0f, "El lago de la ciénaga"},  {137.5f, 0.0f, -39.0f, "El lago de la ciénaga"},
    };
    for (const Case& c : cases) {
        const auto at = LocalPointToWorld(p.Frame(), c.X - 40.0f, c.G);
        EXPECT_STREQ(ColossalRoomName(*p.plan, at[0], c.v + 64.0f, at[1]), c.name) << c.X << " " << c.v;
    }
    ColossalSectionSlotPairs slots;
    ColossalSectionSlots(*p.plan, slots);
    // Slot 0 starts at world y -448, which the shift turns into -14, hence the 14 added. Heights
    // 36 and 80 fall in slots 15 and 16, and height 6 in slot 14.
    EXPECT_EQ(slots.pairs[0].first, (36 >> 5) + 14);
    EXPECT_EQ(slots.pairs[0].last, (80 >> 5) + 14);
    EXPECT_EQ(slots.pairs[2].first, (6 >> 5) + 14);
    EXPECT_STREQ(ColossalSectionName(*p.plan, 2), "la Sala de la Tinta");
}

}  // namespace
