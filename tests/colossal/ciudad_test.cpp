// The ciudad on flat ground: its rooms, doors, box and arena, the reshaped crater ground and
// the diagonal streets, and what the carver leaves where the player walks (streets, wall,
// north gate, refuges, plaza, stair and vault with its gated doorway).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_stage_blocks.h"
#include "colossal/shapes/ciudad.h"
#include "shape_test_column.h"
#include "worldgen/world_generator.h"

namespace {

// Plans one ciudad on flat ground from a fixed seed and site, then checks the plan record, the
// arena, the ground formula and the carved blocks against fixed numbers. Planned builds the plan
// for a test, and CarveAt carves a fresh stone column under one local cell and hands it back to be
// read. Places are given as local cells (u, v) and turned to the world by the plan's frame, so the
// expectations do not depend on the facing. Structure heights are world heights minus 64, hence
// the 64 added before a block is read.
constexpr std::int32_t kSeed = 4242;
constexpr std::int32_t kSiteX = -2800;
constexpr std::int32_t kSiteZ = 3000;
constexpr std::int32_t kGround = 70;  // the flat world's surface: c = 7

ColossalDefinition CiudadDefinition()
{
    ColossalDefinition d;
    d.id = "ciudad";
    d.shape = kShapeCiudad;
    d.site = kSiteVolcan;
    d.priority = 14;
    d.footprintRadius = 224;
    return d;
}

// Keeps the definition, the generator and the plan alive together. BeginColossalPlan stores the
// address of the definition it is given, so a plan taken out of here should not outlive the
// fixture. Members are destroyed in reverse order, which releases this handle to the plan first.
struct Planned {
    ColossalDefinition definition = CiudadDefinition();
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;

    Planned()
    {
        // Has to come before PlanCiudad, which takes its ground from this generator; the expected
        // baseY of 70 rests on the flat surface.
        generator.settingsOverride = &FlatWorldSettings();
        plan = PlanCiudad(generator, definition, -1, 0, kSiteX, kSiteZ, ColossalRollState(kSeed));
    }
    // Dereferences both the plan and its colossal record, so a test first asserts that the plan is
    // not null.
    const ColossalPlan& Frame() const { return *plan->colossal; }
};

// The top block of the reshaped ground at the centre of local cell (u, v), as a structure height.
std::int32_t GroundTop(std::int32_t u, std::int32_t v)
{
    // The + 0.5f samples the middle of the cell. S is the height of the surface and the result is
    // the block below it: natural ground has S = 7, floor(6.5) = 6, and 6 + 64 is world height 70,
    // which is kGround again. The plaza has S = 4 and so its top block at 3.
    const float S = CiudadSurfaceHeight(static_cast<float>(u) + 0.5f, static_cast<float>(v) + 0.5f,
                                        static_cast<float>(kGround - 63));
    return static_cast<std::int32_t>(std::floor(S - 0.5f));
}

TEST(Ciudad, ThePlanPutsGateCourtRefugesHallsPlazaAndVaultInTheirPlaces)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const DungeonPlan& plan = *p.plan;
    const ColossalPlan& frame = p.Frame();
    EXPECT_EQ(frame.baseY, kGround);
    const ColumnCell entrance = frame.LocalToWorld(6, 157);
    EXPECT_EQ(plan.entranceX, entrance.x);
    EXPECT_EQ(plan.entranceZ, entrance.z + 3);
    EXPECT_EQ(plan.entranceY, GroundTop(6, 157) + 64) << "the road's surface, not the natural ground";
    EXPECT_EQ(plan.minX, kSiteX - 224);
    EXPECT_EQ(plan.maxZ, kSiteZ + 224);
    EXPECT_EQ(plan.minY, 46);
    EXPECT_EQ(plan.maxY, 180);

    // The order of the rooms is part of the contract, because doors and keyRoom refer to rooms by
    // index: 0 to 6 entrances, 7 to 10 halls, 11 the boss, 12 the treasure.
    ASSERT_EQ(plan.rooms.size(), 13u);
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(plan.rooms[i].kind, kRoomEntrance) << i;
    for (std::size_t i = 7; i < 11; ++i)
        EXPECT_EQ(plan.rooms[i].kind, kRoomOrdinary) << i;
    EXPECT_EQ(plan.rooms[11].kind, kRoomBoss);
    EXPECT_EQ(plan.rooms[12].kind, kRoomTreasure);
    EXPECT_EQ(plan.keyRoom, 9) << "the third hall, (48, 96)";
    const ColumnCell keyHall = frame.LocalToWorld(48, 96);
    // Tests that the hall's cell lies inside the room instead of comparing corners, since a turn
    // of the frame can swap which corner is the smaller.
    EXPECT_TRUE(keyHall.x >= plan.rooms[9].minX && keyHall.x <= plan.rooms[9].maxX && keyHall.z >= plan.rooms[9].minZ &&
                keyHall.z <= plan.rooms[9].maxZ);
    EXPECT_EQ(plan.rooms[12].minY, 52);

    ASSERT_EQ(plan.doors.size(), 2u);
    // An index into plan.doors, not a room number: door 0 is the one at u -8, where the carver
    // test below finds the locked gate. The door at u -4 gets iron bars.
    EXPECT_EQ(plan.bossDoors, (std::vector<std::int32_t>{0}));
    for (std::size_t i = 0; i < 2; ++i) {
        const ColumnCell cell = frame.LocalToWorld(i == 0 ? -8 : -4, 0);
        EXPECT_EQ(plan.doors[i].x, cell.x);
        EXPECT_EQ(plan.doors[i].z, cell.z);
        EXPECT_EQ(plan.doors[i].y, 52);
        EXPECT_EQ(plan.doors[i].room, 12);
    }
    ASSERT_EQ(plan.pieces.size(), 3u);
    EXPECT_EQ(plan.pieces[0].y, plan.entranceY + 1);
    EXPECT_EQ(plan.pieces[1].y, 84);
    EXPECT_EQ(plan.pieces[2].y, 70);
    EXPECT_EQ(plan.isColossal, 1);
    const ColumnCell a = frame.LocalToWorld(-19, -9);
    const ColumnCell b = frame.LocalToWorld(16, 10);
    // The box is min x, y, z and then max x, y, z. A turned frame can put either local corner at
    // the lower world coordinate, so min and max are taken after the turn.
    EXPECT_EQ(plan.vaultBox, (std::array<std::int32_t, 6>{std::min(a.x, b.x), 49, std::min(a.z, b.z),
                                                         std::max(a.x, b.x), 64, std::max(a.z, b.z)}));
    ColossalSectionSlotPairs slots;
    ColossalSectionSlots(plan, slots);
    // With 32 blocks to a section and height 0 in slot 14, a height y lies in slot (y >> 5) + 14.
    // The vault box from 49 to 64 gives 15 and 16, the numbers of the last pair.
    const std::array<std::array<std::int32_t, 2>, 4> want = {{{16, 18}, {16, 19}, {16, 17}, {15, 16}}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(slots.pairs[i].first, want[i][0]) << i;
        EXPECT_EQ(slots.pairs[i].last, want[i][1]) << i;
    }
}

TEST(Ciudad, TheArenaIsTheCylinderRoundTheAnchorBetweenHeightsTwoAnd140)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    struct Case {
        float u, v, h;
        bool inside;
    };
    // Both height limits are exclusive. The radius is 148, and the two diagonal cases tell a
    // circle from a square: (104, 104) is 147.1 from the anchor and inside, (105, 105) is 148.5
    // and outside.
    const Case cases[] = {{0, 0, 2.0f, false},  {0, 0, 2.5f, true},     {0, 0, 139.5f, true}, {0, 0, 140.0f, false},
                          {0, 147.9f, 20, true}, {0, -148.1f, 20, false}, {104, 104, 60, true}, {105, 105, 60, false}};
    for (const Case& c : cases) {
        const auto [x, z] = LocalPointToWorld(p.Frame(), c.u, c.v);
        EXPECT_EQ(ColossalArenaContains(*p.plan, {x, c.h + 64.0f, z}), c.inside) << c.u << " " << c.v << " " << c.h;
    }
}

TEST(Ciudad, TheGroundSinksToTerracesInThePlazaAndRisesToTheRim)
{
    struct Case {
        float u, v, c, want;
    };
    // Equal u and v of about 28.28 give radius 40. The street climbs in steps of one block where
    // the ground beside it climbs in steps of two, so the same radius gives 11 here and 10 on the
    // axis.
    const float d = 40.0f / std::sqrt(2.0f);  // r 40 on the 45-degree street
    const Case cases[] = {
        {0.0f, 0.0f, 7.0f, 4.0f},    // the plaza's centre
        {23.0f, 0.0f, 30.0f, 4.0f},  // the lowest ring, whatever the natural ground
        {40.0f, 0.0f, 7.0f, 10.0f},  // r 40: 4 + 2 floor(8 * 16/36)
        {d, d, 7.0f, 11.0f},         // the same radius on a diagonal: 4 + floor(16 * 16/36)
        {0.0f, 221.0f, 33.0f, 33.0f},  // beyond 220 the natural ground stays
        {300.0f, 0.0f, -5.0f, -5.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CiudadSurfaceHeight(c.u, c.v, c.c), c.want) << c.u << " " << c.v;
    // The natural height of 50 passed in has no say at these radii, all between 100 and 142.
    for (const float u : {100.0f, -90.0f, 0.0f})
        EXPECT_NEAR(CiudadSurfaceHeight(u, 100.0f, 50.0f), 20.0f, 1.0f) << "the plain stands at about 20";

    struct Street {
        float u, v;
        bool on;
    };
    // (10, 10) lies exactly on the diagonal but only 14.1 from the centre, so it is the radius
    // that rules it out. The last two points are far enough out but on an axis.
    const Street streets[] = {{10, 10, false}, {30, 30, true}, {-30, 30, true}, {-30, -30, true}, {30, -30, true},
                              {30, 0, false},  {0, 40, false}};
    for (const Street& s : streets)
        EXPECT_EQ(OnCiudadDiagonalStreet(s.u, s.v, std::sqrt(s.u * s.u + s.v * s.v)), s.on) << s.u << " " << s.v;
    // Three blocks of arc either side of the diagonal at r 40.
    const float a = 3.14159265f / 4.0f;
    // An arc length divided by the radius is the angle, so 2.9f / 40.0f turns the point 2.9 blocks
    // along the circle. One side of the diagonal is probed just inside the limit and the other
    // just outside.
    EXPECT_TRUE(OnCiudadDiagonalStreet(40.0f * std::cos(a + 2.9f / 40.0f), 40.0f * std::sin(a + 2.9f / 40.0f), 40.0f));
    EXPECT_FALSE(OnCiudadDiagonalStreet(40.0f * std::cos(a - 3.1f / 40.0f), 40.0f * std::sin(a - 3.1f / 40.0f), 40.0f));
}

// The plan is a separate argument so that a test can carve from an altered copy while the frame
// and generator still come from p. Without heights the carver gets a null pointer and leaves the
// column as it was.
std::unique_ptr<ShapeTestColumn> CarveAt(Planned& p, const DungeonPlan& plan, std::int32_t u, std::int32_t v,
                                         bool withHeights = true)
{
    auto column = ShapeTestColumn::OverGround(p.Frame().LocalToWorld(u, v), blocks::kStone, kGround);
    CarveCiudad(p.generator, plan, column->cx, column->cz, column->sections, kCarveLowestY, kCarveTopY,
                withHeights ? column->heights.data() : nullptr);
    return column;
}

TEST(Ciudad, TheCarverLeavesStreetsWallGateRefugesPlazaAndVaultWhereThePlayerNeedsThem)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const ColossalTheme& t = p.definition.blocks;
    // Tops of the reshaped ground are computed, not written as numbers, so these cases follow the
    // ground formula. Refuge, plaza and vault cases use fixed heights.
    const std::int32_t street = GroundTop(0, 100);
    const std::int32_t gate = GroundTop(0, 151);
    const std::int32_t open = GroundTop(66, 6);
    struct Case {
        std::int32_t u, v, h;
        std::vector<BlockId> want;  // any of these
        const char* what;
    };
    // Height 5 is world height 69, one below the natural top block, so stone is still there. The
    // chests at -12 are at world height 52, the treasure room's minY.
    const Case cases[] = {
        {0, 100, street, {t.path, t.ember}, "a street's paving"},
        {0, 100, street + 1, {blocks::kAir}, "over the street"},
        {0, 100, street + 31, {blocks::kAir}, "the headroom"},
        {0, 100, street - 2, {t.work}, "the raised ground"},
        {0, 100, 5, {blocks::kStone}, "under the natural ground"},
        {66, 6, open + 1, {blocks::kAir}, "no building within 74 of the anchor"},
        {66, 6, open + 10, {blocks::kAir}, "no building within 74 of the anchor"},
        {0, -151, GroundTop(0, -151) + 1, {t.work, t.seal}, "the city wall"},
        {0, 151, gate + 1, {blocks::kAir}, "the gate's opening"},
        {0, 151, gate + 16, {blocks::kAir}, "the gate's opening"},
        {0, 151, gate + 17, {t.path}, "the lintel"},
        {10, 151, gate + 5, {t.path}, "a jamb"},
        {0, 138, 30, {t.path}, "a refuge's roof"},
        {0, 138, 31, {t.work}, "a refuge's roof top"},
        {0, 138, 25, {blocks::kAir}, "inside a refuge"},
        {0, 138, 19, {t.path}, "a refuge's floor"},
        {6, 138, 25, {t.glyph}, "a refuge's pillar"},
        {6, 138, 22, {t.path}, "a refuge's pillar"},
        {0, 0, 3, {t.gold}, "the plaza's centre"},
        {5, 0, 3, {t.seal}, "the plaza's inner floor"},
        {14, 0, 3, {t.gold}, "the plaza's ring"},
        {0, 0, 4, {blocks::kAir}, "over the plaza"},
        {0, 0, 1, {t.work}, "under the plaza"},
        {-14, 0, 3, {t.work}, "the stair's newel"},
        {6, 0, -11, {t.relic}, "the treasure"},
        {3, 5, -12, {blocks::kChest}, "a chest"},
        {9, 5, -12, {blocks::kChest}, "a chest"},
        {6, 4, -5, {blocks::kAir}, "the vault"},
        {-8, 0, -10, {blocks::kLockedGate}, "the doorway's gate"},
        {-4, 0, -10, {blocks::kIronBars}, "the doorway's bars"},
        {-6, 0, -10, {blocks::kAir}, "the doorway"},
    };
    for (const Case& c : cases) {
        const auto column = CarveAt(p, *p.plan, c.u, c.v);
        const BlockId got = column->At(p.Frame().LocalToWorld(c.u, c.v), c.h + 64);
        EXPECT_NE(std::find(c.want.begin(), c.want.end(), got), c.want.end())
            << c.what << " at u " << c.u << " v " << c.v << " h " << c.h << ": " << int(got);
    }
    // The copy changes only keyRoom. With no key room the cell of the locked gate is left as air,
    // so the doorway is open there, while the bars at u -4 stay.
    DungeonPlan unlocked = *p.plan;
    unlocked.keyRoom = -1;
    const auto column = CarveAt(p, unlocked, -8, 0);
    EXPECT_EQ(column->At(p.Frame().LocalToWorld(-8, 0), 64 - 10), blocks::kAir);
    EXPECT_EQ(column->At(p.Frame().LocalToWorld(-4, 0), 64 - 10), blocks::kIronBars);
}

TEST(Ciudad, TheOuterSlopeIsGrassAndNothingIsCarvedWithoutHeightsOrBeyondTheFootprint)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    // Radius 210 is still short of 220, where the natural ground takes over, so the top has to
    // come from the formula.
    const std::int32_t top = GroundTop(0, -210);
    const auto slope = CarveAt(p, *p.plan, 0, -210);
    const ColumnCell cell = p.Frame().LocalToWorld(0, -210);
    EXPECT_EQ(slope->At(cell, top + 64), blocks::kGrass);
    EXPECT_EQ(slope->At(cell, top + 63), blocks::kDirt);
    EXPECT_EQ(slope->At(cell, top + 65), blocks::kAir);

    const auto bare = CarveAt(p, *p.plan, 0, 0, false);
    // The centre cell is read from the column carved without heights; the other two are carved
    // normally but lie past radius 220. Only the named cell is read, because its column spans 32
    // by 32 cells and others in it may be carved.
    for (const auto& [u, v] : std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {223, 0}, {-160, -160}}) {
        const auto column = u == 0 ? nullptr : CarveAt(p, *p.plan, u, v);
        const ShapeTestColumn& read = column != nullptr ? *column : *bare;
        for (std::int32_t y = -448; y < 320; y += 5)
            EXPECT_EQ(read.At(p.Frame().LocalToWorld(u, v), y), y <= kGround ? blocks::kStone : blocks::kAir)
                << u << " " << v << " " << y;
    }
}

}  // namespace
