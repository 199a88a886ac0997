// The maelstrom: its plan's rooms, doors and menhirs, what the carver leaves in the funnel, the
// open sea, the pier and the hold, the whirlpool's current and the names the status line reads.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/maelstrom.h"
#include "shape_test_column.h"
#include "worldgen/world_generator.h"

namespace {

// The site below and the facing roll both depend on this seed, since Planned feeds it to the
// generator and to ColossalRollState. With another seed the constants may no longer name open sea.
constexpr std::int32_t kSeed = 1337;
// A spot of open sea of this seed that the sea site search picks.
constexpr std::int32_t kSiteX = -2081;
constexpr std::int32_t kSiteZ = -4577;

// The numbers here come back in the expectations: priority 9 goes into the facing roll, and radius
// 236 gives the plan's minX and maxZ. The shape is a parameter so that the current test can build
// the same plan under another shape and see the whirlpool refuse it.
ColossalDefinition MaelstromDefinition(ColossalShape shape = kShapeMaelstrom)
{
    ColossalDefinition d;
    d.id = "maelstrom";
    d.shape = shape;
    d.site = kSiteMar;
    d.priority = 9;
    d.footprintRadius = 236;
    d.blocks.sand = blocks::kSand;
    d.blocks.coral = blocks::kCoralCyan;
    d.blocks.work = blocks::kSlate;
    d.blocks.wood = blocks::kPlanks;
    d.blocks.woodDark = blocks::kDarkWood;
    d.blocks.cloth = blocks::kClothCream;
    d.blocks.gold = blocks::kGoldOre;
    d.blocks.path = blocks::kCobblestone;
    return d;
}

// Members initialise in declaration order, and the constructor body then reads both the definition
// and the generator to make the plan. Nothing here checks the result, so Frame, CarvedAt and Point
// need a non-null plan; the first test asserts that.
struct Planned {
    ColossalDefinition definition;
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;

    explicit Planned(ColossalShape shape = kShapeMaelstrom) : definition(MaelstromDefinition(shape))
    {
        plan = PlanMaelstrom(generator, definition, -1, -1, kSiteX, kSiteZ, ColossalRollState(kSeed));
    }
    const ColossalPlan& Frame() const { return *plan->colossal; }

    // The block the carver leaves at local cell (u, v), structure height h, over a column of `fill`.
    // With `heights` false the carver is called without the surface, as the below-zero pass calls it.
    BlockId CarvedAt(std::int32_t u, std::int32_t v, std::int32_t h, bool heights = true)
    {
        // Turns the local cell into a world cell, finds the chunk column holding it and carves
        // that whole column afresh, so no probe sees what another left. The column starts as stone
        // with its surface at 40, so kStone in an expectation means the carver left the cell
        // alone, while water, air or sand was written by it. Height h is read at world y h + 64:
        // -100 is y -36.
        const ColumnCell cell = Frame().LocalToWorld(u, v);
        const auto chunk = ShapeTestColumn::ChunkOf(cell);
        ShapeTestColumn column(chunk[0], chunk[1], blocks::kStone, 40);
        CarveMaelstrom(generator, *plan, column.cx, column.cz, column.sections, kCarveLowestY, kCarveTopY,
                       heights ? column.heights.data() : nullptr);
        return column.At(cell, h + 64);
    }
    // The world point of local point (u, v) at structure height h.
    Vector3 Point(float u, float v, float h) const
    {
        const auto xz = LocalPointToWorld(Frame(), u, v);
        return {xz[0], h + 64.0f, xz[1]};
    }
};

TEST(MaelstromPlan, RoomsDoorsAndMenhirsLieWhereTheWrecksAndTheHoldAre)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const DungeonPlan& plan = *p.plan;
    // Facing comes from the priority, the two cell indices and the seed, so the expectation calls
    // the same function with the same four inputs. The later checks go through LocalToWorld and
    // hold for whichever facing is rolled.
    EXPECT_EQ(p.Frame().facing, ColossalFacing(9, -1, -1, ColossalRollState(kSeed)));
    EXPECT_EQ(p.Frame().baseY, p.generator.SampleColumn(kSiteX, kSiteZ).height);
    const ColumnCell entrance = p.Frame().LocalToWorld(-214, 0);
    EXPECT_EQ(plan.entranceX, entrance.x);
    // The offset of 3 is along world z, added after the turn into world axes, so it does not
    // rotate with the facing. The cell it starts from is also that of the first menhir below.
    EXPECT_EQ(plan.entranceZ, entrance.z + 3);
    EXPECT_EQ(plan.entranceY, 65);
    EXPECT_EQ(plan.minX, kSiteX - 236);
    EXPECT_EQ(plan.maxZ, kSiteZ + 236);
    EXPECT_EQ(plan.minY, -172);
    EXPECT_EQ(plan.maxY, 94);

    ASSERT_EQ(plan.rooms.size(), 5u);
    const std::uint8_t kinds[] = {kRoomOrdinary, kRoomEntrance, kRoomOrdinary, kRoomBoss, kRoomTreasure};
    // Floors are structure heights and the plan stores world ones: -25 becomes 39, -100 becomes
    // -36, and the treasure room's -228 becomes -164, the y both doors share.
    const std::int32_t lows[] = {-25, -100, -158, -200, -228};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(plan.rooms[i].kind, kinds[i]) << "room " << i;
        EXPECT_EQ(plan.rooms[i].minY, lows[i] + 64) << "room " << i;
    }
    EXPECT_EQ(plan.keyRoom, 2) << "the steamer holds the key";
    ASSERT_EQ(plan.doors.size(), 2u);
    EXPECT_EQ(plan.doors[0].y, -164);
    // Door numbers are indices into plan.doors, just as keyRoom is an index into plan.rooms.
    // Reordering either list without its indices would lock the wrong door or put the key in the
    // wrong room.
    EXPECT_EQ(plan.bossDoors, std::vector<std::int32_t>{0}) << "the door at u 24 is the locked one";

    // Each row is local u, local v and world y, so the third number gets no 64 added. The last
    // two, -36 and -136, are the floors of rooms 1 and 3.
    const std::array<std::array<std::int32_t, 3>, 3> menhirs = {{{-214, 0, 66}, {-102, -1, -36}, {-20, 30, -136}}};
    // More pieces may follow, but the menhirs must be the first three and in this order.
    ASSERT_GE(plan.pieces.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const ColumnCell cell = p.Frame().LocalToWorld(menhirs[i][0], menhirs[i][1]);
        EXPECT_EQ(plan.pieces[i].x, cell.x) << "menhir " << i;
        EXPECT_EQ(plan.pieces[i].z, cell.z) << "menhir " << i;
        EXPECT_EQ(plan.pieces[i].y, menhirs[i][2]) << "menhir " << i;
    }
    EXPECT_EQ(plan.isColossal, 1);
    EXPECT_EQ(plan.vaultBox[1], -167);
    EXPECT_EQ(plan.vaultBox[4], -135);
    EXPECT_EQ(p.Frame().sectionReach[7], 0) << "below the hold";
    EXPECT_EQ(p.Frame().sectionReach[8], 72) << "the hold's section";
    // On a straight line through the radii 107 at -100 and 62 at -200, the radius at -192, this
    // slot's top, is 65.6; adding 12 gives 77.6, which rounds up to 78. A zero reach, as in slots
    // 7 and 17, marks a section the structure does not enter.
    EXPECT_EQ(p.Frame().sectionReach[9], 78) << "the funnel at the section's top plus 12, rounded up";
    EXPECT_EQ(p.Frame().sectionReach[16], 164) << "sea level";
    EXPECT_EQ(p.Frame().sectionReach[17], 0) << "nothing higher";
}

TEST(MaelstromCarver, TheFunnelIsAirInsideItsRadiusAndTheSeaStandsOutside)
{
    // The funnel narrows by 45 blocks over these 100 of depth. The cases below probe both sides of
    // that edge: at -100, cell 106 is air and cell 107, at the radius itself, is already water.
    EXPECT_FLOAT_EQ(MaelstromFunnelRadius(-100.0f), 107.0f);
    EXPECT_FLOAT_EQ(MaelstromFunnelRadius(-200.0f), 62.0f);
    struct Case {
        const char* what;
        std::int32_t v, h;
        BlockId expected;
    };
    // Along the +v axis, away from the ramp's planks, the wrecks and the stacks.
    const Case cases[] = {
        {"inside the funnel at -100", 106, -100, blocks::kAir},
        {"the wall at -100", 107, -100, blocks::kWater},
        {"inside the funnel just above the eye", 62, -198, blocks::kAir},
        {"the wall just above the eye", 63, -198, blocks::kWater},
        {"the eye's floor is open", 66, -199, blocks::kAir},
        {"the sea just below its surface", 160, -1, blocks::kWater},
        {"air from sea level", 160, 0, blocks::kAir},
        {"air up to height 26", 160, 26, blocks::kAir},
        {"the ground above is left", 160, 27, blocks::kStone},
    };
    // One plan can serve all the cases because CarvedAt builds a new column for each probe and
    // leaves the plan unchanged.
    Planned p;
    for (const Case& c : cases)
        EXPECT_EQ(p.CarvedAt(0, c.v, c.h), c.expected) << c.what;
}

TEST(MaelstromCarver, AtTheRimTheSeaFloorMeetsTheSurfaceGivenAndOnlyThen)
{
    Planned p;
    // 231 blocks out the floor has all but blended into the surface at height 40 (structure -24).
    EXPECT_EQ(p.CarvedAt(0, 231, -24), blocks::kSand) << "the surface's top layer";
    EXPECT_EQ(p.CarvedAt(0, 231, -23), blocks::kWater) << "the sea over it";
    // Same cell as the sand check, carved with a null heights pointer: the carver must cope with
    // null, and it cannot raise the floor to a surface it was not given.
    EXPECT_EQ(p.CarvedAt(0, 231, -24, false), blocks::kWater) << "without the surface the floor stays deep";
    // Cell 240 lies past the radius of 236, so the stone the column was filled with must survive.
    EXPECT_EQ(p.CarvedAt(0, 240, -24), blocks::kStone) << "beyond the footprint nothing is written";
}

TEST(MaelstromCarver, TheHoldKeepsItsGoldAndChestsBehindTheGateAndBars)
{
    // The keyRoom flag picks the plan variant: true keeps the planned key room, false carves with
    // keyRoom set to -1. The gate's cell appears under both, as a locked gate and as air, which
    // ties the gate to there being a key room.
    struct Case {
        const char* what;
        std::int32_t u, v, h;
        bool keyRoom;
        BlockId expected;
    };
    Planned p;
    const BlockId work = p.definition.blocks.work;
    const Case cases[] = {
        {"the locked gate", 24, 0, -226, true, blocks::kLockedGate},
        {"the bars", 28, 1, -227, true, blocks::kIronBars},
        {"the corridor between", 26, 0, -226, true, blocks::kAir},
        {"the corridor's shell", 30, 2, -226, true, work},
        {"the gold on the hold's floor", 0, 0, -228, true, blocks::kGoldOre},
        {"a chest", 2, 7, -228, true, blocks::kChest},
        {"no chest between", 1, 7, -228, true, blocks::kAir},
        {"sand under the floor", 0, 0, -229, true, blocks::kSand},
        {"the shaft's newel", 54, 0, -210, true, work},
        {"the shaft opens into the eye", 54, 0, -201, true, blocks::kAir},
        {"no key room: no gate", 24, 0, -226, false, blocks::kAir},
    };
    for (const Case& c : cases) {
        Planned q;
        if (!c.keyRoom) {
            // The plan is shared as const, so the variant is made on a copy that then replaces the
            // pointer. Only keyRoom differs, so a changed block can come from nothing else.
            auto copy = std::make_shared<DungeonPlan>(*q.plan);
            copy->keyRoom = -1;
            q.plan = copy;
        }
        EXPECT_EQ(q.CarvedAt(c.u, c.v, c.h), c.expected) << c.what;
    }
}

TEST(MaelstromCarver, ThePierRunsInFromTheWestWithNoStackInItsWay)
{
    Planned p;
    const BlockId wood = p.definition.blocks.wood;
    // The walk descends toward the funnel: planks at structure height 1 at u -210, -2 at u -157
    // and -5 at u -152. Both rails stand one block above their planks, 7 cells off the axis on the
    // landing and 2 on the lower walk.
    EXPECT_EQ(p.CarvedAt(-210, 0, 1), wood) << "the pier's deck";
    EXPECT_EQ(p.CarvedAt(-210, 0, 3), blocks::kAir) << "clear above the deck";
    EXPECT_EQ(p.CarvedAt(-210, 7, 2), blocks::kFence) << "the landing's rail";
    EXPECT_EQ(p.CarvedAt(-157, 0, -2), wood) << "the stair down";
    EXPECT_EQ(p.CarvedAt(-152, 0, -5), wood) << "the lower walk";
    EXPECT_EQ(p.CarvedAt(-152, 2, -4), blocks::kFence);
    // Where the ninth stack would stand, toward the pier, the sea stays open.
    for (const std::int32_t h : {-20, 0, 10})
        EXPECT_NE(p.CarvedAt(-189, 0, h), p.definition.blocks.work) << h;
}

TEST(MaelstromCurrent, PullsRoundAndIntoTheFunnelOnlyBehindItsWall)
{
    struct Case {
        const char* what;
        float u, v, h;
        ColossalShape shape;
        bool pulls;
    };
    // The wall at -100 stands at radius 107. Radius 110 is 3 behind it and pulls, 100 is still in
    // the funnel's air, and 122, 15 behind, is beyond the current's reach.
    const Case cases[] = {
        {"behind the wall at -100", 110.0f, 0.0f, -100.0f, kShapeMaelstrom, true},
        {"the same point of a drowned city", 110.0f, 0.0f, -100.0f, kShapeAtlantida, false},
        {"inside the funnel", 100.0f, 0.0f, -100.0f, kShapeMaelstrom, false},
        {"too deep in the wall", 0.0f, 122.0f, -100.0f, kShapeMaelstrom, false},
        {"at the surface", 0.0f, 152.0f, -0.2f, kShapeMaelstrom, false},
        {"in the eye", 62.0f, 0.0f, -199.5f, kShapeMaelstrom, false},
    };
    for (const Case& c : cases) {
        Planned p(c.shape);
        // Starting from nines shows that a refusal clears the output: the zero expected below
        // cannot be a leftover.
        CurrentVector current{9.0f, 9.0f, 9.0f};
        EXPECT_EQ(MaelstromCurrent(*p.plan, p.Point(c.u, c.v, c.h), current), c.pulls) << c.what;
        if (!c.pulls) {
            EXPECT_EQ(current.x, 0.0f) << c.what;
            continue;
        }
        EXPECT_FLOAT_EQ(current.y, -4.0f);
        // Inward (toward the anchor) 2.5 and round the axis 5, in world axes.
        const Vector3 at = p.Point(c.u, c.v, c.h);
        const float dx = static_cast<float>(p.Frame().originX) - at.x;
        const float dz = static_cast<float>(p.Frame().originZ) - at.z;
        const float d = std::sqrt(dx * dx + dz * dz);
        // The dot product with the unit vector to the anchor gives the inward part, and the cross
        // product gives the part round the axis. The latter is compared without its sign, so the
        // turning direction needs the separate check that follows.
        EXPECT_NEAR((current.x * dx + current.z * dz) / d, 2.5f, 1e-3f) << c.what;
        EXPECT_NEAR(std::fabs((current.x * dz - current.z * dx) / d), 5.0f, 1e-3f) << c.what;
        // Round the way the local angle grows: a small step along it turns the point anticlockwise.
        const Vector3 ahead = at + Vector3(current.x, 0.0f, current.z) * 0.01f;
        const LocalPoint from = p.Frame().WorldToLocal(at.x, at.z);
        const LocalPoint to = p.Frame().WorldToLocal(ahead.x, ahead.z);
        // Comparing raw angles works because the one pulling case sits at angle 0, far from where
        // atan2 jumps between pi and -pi. A case near local -u would need the difference wrapped
        // first.
        EXPECT_GT(std::atan2(to.v, to.u), std::atan2(from.v, from.u)) << c.what;
    }
}

TEST(MaelstromNames, RoomsAndSectionsFollowThePointDown)
{
    struct Case {
        float u, v, h;
        const char* name;
    };
    const Case cases[] = {
        {0.0f, 0.0f, -210.0f, "La Bodega del Remolino"},
        {30.0f, 0.0f, -190.0f, "El Ojo"},
        {-27.0f, -136.0f, -25.0f, "La Carabela"},
        {-105.0f, 0.0f, -100.0f, "El Galeón"},
        {64.0f, 46.5f, -157.6f, "El Vapor"},
        {0.0f, 120.0f, -60.0f, "La Rampa de los Naufragios"},
        {0.0f, 180.0f, 5.0f, "Los Escollos"},
        {0.0f, 100.0f, 5.0f, "El Borde"},
    };
    Planned p;
    for (const Case& c : cases) {
        const Vector3 at = p.Point(c.u, c.v, c.h);
        // Wrapping the name in a std::string compares the text, not pointers. The points go from
        // the hold up to the rim; the last two share height 5 and differ only in distance from the
        // axis, 180 against 100.
        EXPECT_EQ(std::string(ColossalRoomName(*p.plan, at.x, at.y, at.z)), c.name) << c.u << " " << c.v << " " << c.h;
    }
    ColossalSectionSlotPairs slots{};
    ColossalSectionSlots(*p.plan, slots);
    // First and last are both inclusive and use the slot numbers of sectionReach, where 16 is sea
    // level and 8 the hold. Neighbouring sections may share slots, as the last two share slot 9.
    const std::array<std::array<std::int32_t, 2>, 4> expected = {{{14, 16}, {9, 16}, {9, 11}, {8, 9}}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(slots.pairs[i].first, expected[i][0]) << "section " << i;
        EXPECT_EQ(slots.pairs[i].last, expected[i][1]) << "section " << i;
    }
}

}  // namespace
