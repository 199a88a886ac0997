// The forja on flat ground: where its floor, stair, rooms, doors and box lie, what the carver
// leaves at the cells the game and the player rely on, and how its belts, hammers and vents
// answer at run time and strike in time.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/forja.h"
#include "shape_test_column.h"
#include "worldgen/world_generator.h"

namespace {

// Plans a forja at one fixed site on flat ground, then checks three things: the numbers in the
// plan, the blocks the carver leaves in a test column, and the hazards and events answered for a
// point and a time. Planned builds generator and plan together, and the tests that use it assert
// the result before reading on. Places are given in the plan's local frame and turned into world
// places by LocalToWorld or At. Heights count from F, the plan's baseY, so the same numbers hold
// at whatever height the flat ground lies.
constexpr std::int32_t kSeed = 424242;
constexpr std::int32_t kSiteX = 2600;
constexpr std::int32_t kSiteZ = -1400;

// The theme's blocks stay at their defaults, so the carver test reads its expected theme blocks
// from this same definition. The radius of 140 comes back below as the distance from the site to
// the plan's minX and maxZ.
ColossalDefinition ForjaDefinition()
{
    ColossalDefinition d;
    d.id = "forja";
    d.shape = kShapeForja;
    d.site = kSiteBioma;
    d.priority = 20;
    d.footprintRadius = 140;
    return d;
}

// Keeps the plan together with the generator and definition it was made from, as carving needs the
// same generator again. The fields pointer looks into the plan, which the shared pointer keeps
// alive; it stays null when planning gives nothing or the record is another shape's. Frame and F
// dereference the plan unchecked, so a test must assert plan or fields before calling them.
struct Planned {
    ColossalDefinition definition = ForjaDefinition();
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;
    const ForjaFields* fields = nullptr;
    std::int32_t ground = 0;

    explicit Planned(std::uint32_t rollState = ColossalRollState(kSeed))
    {
        // Must be set before the next two lines, since both the ground sample and the plan are
        // taken from this generator. Set later, the ground and the heights checked against it
        // would not come from the flat settings.
        generator.settingsOverride = &FlatWorldSettings();
        ground = generator.SampleColumn(kSiteX, kSiteZ).height;
        plan = PlanForja(generator, definition, 0, -1, kSiteX, kSiteZ, rollState);
        fields = plan != nullptr ? std::get_if<ForjaFields>(&plan->colossal->shapeFields) : nullptr;
    }
    const ColossalPlan& Frame() const { return *plan->colossal; }
    std::int32_t F() const { return plan->colossal->baseY; }
};

TEST(Forja, OnFlatGroundTheHallsLie25DownAndTheStairIs30Long)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    const ColossalPlan& frame = p.Frame();
    // The expected numbers hold only if the ground is level along the whole structure, so four
    // places from the stair's top to the far end are compared with the site's own height. The
    // first mismatch ends the test.
    for (const std::int32_t lx : {-94, -66, 0, 114})
        ASSERT_EQ(p.generator.SampleColumn(frame.LocalToWorld(lx, 18).x, frame.LocalToWorld(lx, 18).z).height, p.ground)
            << "the ground must be flat for this case";
    const DungeonPlan& plan = *p.plan;
    EXPECT_EQ(p.F(), p.ground - 25);
    EXPECT_EQ(p.fields->entranceLocalX, -94) << "max(H - F + 5, 20) = 30 blocks of stair before -64";
    EXPECT_EQ(p.fields->entranceY, p.ground + 1);
    // The entrance lies 4 blocks further out than the stair's end at -94. The 3 is added to world
    // z after the turn into world coordinates, so it does not turn with the frame.
    const ColumnCell entrance = frame.LocalToWorld(-98, 6);
    EXPECT_EQ(plan.entranceX, entrance.x);
    EXPECT_EQ(plan.entranceZ, entrance.z + 3);
    EXPECT_EQ(plan.entranceY, p.ground);
    // The footprint is a square round the site in world axes, so these bounds need no turn through
    // the frame.
    EXPECT_EQ(plan.minX, kSiteX - 140);
    EXPECT_EQ(plan.maxZ, kSiteZ + 140);
    EXPECT_EQ(plan.minY, p.F() - 52);
    EXPECT_EQ(plan.maxY, p.ground + 41);

    ASSERT_EQ(plan.rooms.size(), 3u);
    EXPECT_EQ(plan.keyRoom, 0) << "the boiler hall holds the key";
    EXPECT_EQ(plan.rooms[0].kind, kRoomOrdinary);
    EXPECT_EQ(plan.rooms[1].kind, kRoomBoss);
    EXPECT_EQ(plan.rooms[2].kind, kRoomTreasure);
    EXPECT_EQ(plan.rooms[0].minY, p.F());
    EXPECT_EQ(plan.rooms[0].maxY, p.F() + 18);
    EXPECT_EQ(plan.rooms[2].minY, p.F() - 46);
    ASSERT_EQ(plan.doors.size(), 2u);
    EXPECT_EQ(plan.bossDoors, (std::vector<std::int32_t>{0}));
    const ColumnCell gate = frame.LocalToWorld(101, 0);
    EXPECT_EQ(plan.doors[0].x, gate.x);
    EXPECT_EQ(plan.doors[0].z, gate.z);
    EXPECT_EQ(plan.doors[0].y, p.F() - 46);
    EXPECT_EQ(plan.doors[1].room, 2);
    ASSERT_EQ(plan.pieces.size(), 3u);
    EXPECT_EQ(plan.pieces[0].y, p.ground + 1);
    EXPECT_EQ(plan.pieces[1].y, p.F());
    EXPECT_EQ(plan.pieces[2].y, p.F() - 46);
    EXPECT_EQ(plan.isColossal, 1);
    const DungeonRoom& mould = plan.rooms[2];
    EXPECT_EQ(plan.vaultBox, (std::array<std::int32_t, 6>{mould.minX, mould.minY, mould.minZ, mould.maxX, mould.maxY,
                                                         mould.maxZ}));
    // Slot i covers the 32 heights from -448 + 32 * i. It must have a reach exactly when it
    // overlaps the band from F - 50 to F + 30; a slot that ends at F - 50 or starts at F + 30 only
    // touches the band and must have none.
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
        const std::int32_t bottom = -448 + 32 * i;
        EXPECT_EQ(frame.sectionReach[static_cast<std::size_t>(i)] > 0, bottom + 32 > p.F() - 50 && bottom < p.F() + 30)
            << i;
    }
}

// Carves the column holding local cell (lx, lz) into stone under the flat ground.
std::unique_ptr<ShapeTestColumn> CarveAt(Planned& p, std::int32_t lx, std::int32_t lz, bool withHeights)
{
    // A column belongs to a chunk, so the cell is first turned into world coordinates and its
    // chunk found from there. The caller repeats the same LocalToWorld call to read the block.
    const ColumnCell cell = p.Frame().LocalToWorld(lx, lz);
    const auto chunk = ShapeTestColumn::ChunkOf(cell);
    auto column = std::make_unique<ShapeTestColumn>(chunk[0], chunk[1], blocks::kStone, p.ground);
    // Everything above the ground becomes air before carving, so a solid block found up there,
    // such as the portal's, can only come from the carver.
    column->ClearAbove(p.ground);
    CarveForja(p.generator, *p.plan, column->cx, column->cz, column->sections, kCarveLowestY, kCarveTopY,
               withHeights ? column->heights.data() : nullptr);
    return column;
}

TEST(Forja, TheCarverLeavesGateBarsChestsLadderBeltsAndStairWhereThePlayerNeedsThem)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    const ColossalTheme& t = p.definition.blocks;
    // The stair's rise, 26 here: entranceY is ground + 1 and F is ground - 25. The top step at S -
    // 1 = 25 is therefore the ground block itself, and the portal cell at S + 2 stands 3 above the
    // ground.
    const std::int32_t S = p.fields->entranceY - p.F();
    struct Case {
        std::int32_t lx;
        std::int32_t lz;
        std::int32_t level;  // above F
        BlockId block;
    };
    const Case cases[] = {
        {101, 0, -46, blocks::kLockedGate},  // the boiler hall is always the key room
        {104, 0, -45, blocks::kIronBars},
        {102, 0, -45, blocks::kAir},
        {109, 5, -46, blocks::kChest},
        {110, 5, -46, blocks::kAir},
        {55, 0, -10, blocks::kLadder},
        {52, 0, -10, blocks::kAir},            // the shaft
        {0, 3, -10, t.trim},                   // the nave's floor, on the grid of 5
        {0, 5, -8, t.ember},                   // the glow between the belts
        {-26, 0, -7, t.iron},                  // a belt support on the grid of 8
        {-30, 0, 0, blocks::kAir},             // above the belt
        {-60, 0, 5, blocks::kAir},             // the boiler hall
        {-40, 17, 10, blocks::kAir},
        {-40, 19, 11, t.work},                 // its wall
        {-34, 10, 11, t.work},                 // the partition
        {-34, 0, 0, blocks::kAir},             // its doorway
        {78, 0, -30, blocks::kAir},            // the dome
        {88, 0, -42, t.iron},                  // the great anvil
        {-80, 0, S / 2, blocks::kAir},         // the stair's tunnel
        {-94, 0, S - 1, t.trim},               // the stair's top step, level with the ground
        {-94, 5, S + 2, t.work},               // the portal
        {-49, 0, 20, blocks::kAir},            // a chimney's flue
        {-49, 2, 20, t.brick},
    };
    // Each cell is carved in a fresh column, so no case sees what another left.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lx << ", " << c.lz << " level " << c.level);
        const auto column = CarveAt(p, c.lx, c.lz, true);
        EXPECT_EQ(column->At(p.Frame().LocalToWorld(c.lx, c.lz), p.F() + c.level), c.block);
    }
}

TEST(Forja, WithoutSurfaceHeightsNoStairTopPortalOrChimneyIsCarved)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    const std::int32_t S = p.fields->entranceY - p.F();
    // Three cells that depend on the surface: the portal at level 28, the flue at 24 and the stair
    // near its top at 23. With the ground at level 25, the portal cell must stay the air it was
    // and the other two must stay stone.
    for (const auto& [lx, lz, level] : {std::array<std::int32_t, 3>{-94, 5, S + 2}, {-49, 0, 24}, {-90, 0, 23}}) {
        SCOPED_TRACE(lx);
        const auto column = CarveAt(p, lx, lz, false);
        const BlockId expected = p.F() + level > p.ground ? blocks::kAir : blocks::kStone;
        EXPECT_EQ(column->At(p.Frame().LocalToWorld(lx, lz), p.F() + level), expected);
    }
    // The boiler hall lies wholly below the ground, so it must be carved without heights too.
    const auto hall = CarveAt(p, -60, 0, false);
    EXPECT_EQ(hall->At(p.Frame().LocalToWorld(-60, 0), p.F() + 5), blocks::kAir) << "the halls need no surface";
}

// The world point at local (u, v) and level m above F.
Vector3 At(const Planned& p, float u, float v, float m)
{
    // LocalPointToWorld takes fractions of a block, unlike LocalToWorld, which works on whole
    // cells.
    const auto xz = LocalPointToWorld(p.Frame(), u, v);
    return {xz[0], static_cast<float>(p.F()) + m, xz[1]};
}

TEST(Forja, ABeltPushesAlongTheNaveAndOnlyOnIt)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    // The difference of two points one block apart gives the world direction of local u and drops
    // the site's offset. The expected push is 3 times this, whichever way the frame faces.
    const Vector3 along = At(p, 1.0f, 0.0f, 0.0f) - At(p, 0.0f, 0.0f, 0.0f);
    ForgeHazardState state;
    ASSERT_TRUE(ForjaHazards(*p.plan, At(p, 0.0f, 11.0f, -4.5f), 1.2f, state));
    EXPECT_EQ(state.inside, 1);
    EXPECT_EQ(state.push, 1);
    EXPECT_NEAR(state.pushVector.x, 3.0f * along.x, 1e-4f);
    EXPECT_NEAR(state.pushVector.z, 3.0f * along.z, 1e-4f);
    EXPECT_FLOAT_EQ(state.pushVector.y, 0.0f);
    // The same state is passed again with push still 1 from the last call, so this also shows that
    // each query clears the old answer.
    ASSERT_TRUE(ForjaHazards(*p.plan, At(p, 0.0f, 6.0f, -4.5f), 1.2f, state));
    EXPECT_EQ(state.push, 0) << "between the belts";
    EXPECT_FALSE(ForjaHazards(*p.plan, At(p, 0.0f, 25.0f, -4.5f), 1.2f, state)) << "outside the forge";
    EXPECT_EQ(state.inside, 0);
    EXPECT_FALSE(ForjaHazards(*p.plan, At(p, 0.0f, 0.0f, 21.0f), 1.2f, state));
}

TEST(Forja, AHammerHurtsFromATenthOfItsCycleToAThirdAndShovesAside)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    // Hammer 3 of the nave: centre (-16, 0), phase 0.2, strike level -4.
    struct Case {
        float v;  // the hammer's cycle position
        bool harms;
    };
    // The harmful span starts just after 0.10 and ends between 0.30 and 0.32; the cases sit close
    // on both sides of each end.
    for (const Case c : {Case{0.10f, false}, Case{0.11f, true}, Case{0.2f, true}, Case{0.30f, true}, Case{0.32f, false},
                         Case{0.9f, false}}) {
        SCOPED_TRACE(c.v);
        // Turns a cycle position into a time for a hammer of phase 0.2 and a cycle of 2.4 s.
        // Position 0.11 gives 0.91 * 2.4 = 2.184 s, and 0.91 + 0.2 wraps back to 0.11. The added 1
        // keeps the time positive for positions below the phase.
        const float time = (c.v - 0.2f + 1.0f) * 2.4f;
        ForgeHazardState state;
        ASSERT_TRUE(ForjaHazards(*p.plan, At(p, -16.0f, -1.0f, -2.0f), time, state));
        EXPECT_FLOAT_EQ(state.damage, c.harms ? 0.22f : 0.0f);
        if (c.harms) {
            // The point stands one block to the side of the centre, so this difference is a unit
            // vector and the shove must be 9 times it.
            const Vector3 aside = At(p, -16.0f, -1.0f, 0.0f) - At(p, -16.0f, 0.0f, 0.0f);
            EXPECT_NEAR(state.knockback.x, 9.0f * aside.x, 1e-4f) << "away from the hammer's centre line";
            EXPECT_NEAR(state.knockback.z, 9.0f * aside.z, 1e-4f);
        }
    }
}

TEST(Forja, AVentScaldsInItsQuarterOfTheCycle)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    float worst = 0.0f;
    int scalding = 0;
    // 240 steps of 0.01 s cover one cycle of 2.4 s. At this point 0.35 of it must scald, 84 steps;
    // the tolerance of 2 allows for steps that fall on an edge.
    for (int step = 0; step < 240; ++step) {
        ForgeHazardState state;
        ASSERT_TRUE(ForjaHazards(*p.plan, At(p, -60.0f, 0.0f, 1.0f), static_cast<float>(step) * 0.01f, state));
        worst = std::max(worst, state.damage);
        scalding += state.damage > 0.0f ? 1 : 0;
    }
    EXPECT_FLOAT_EQ(worst, 0.06f);
    EXPECT_NEAR(scalding, 84, 2) << "1.4 of each 4 quarters";
}

TEST(Forja, EveryHammerStrikesAndEveryVentBurstsOncePerCycle)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    std::vector<ForgeEvent> events;
    // The window is exactly one cycle, so each source fires once whatever its phase: 21 big
    // strikes and 4 smaller bursts make 25.
    ForjaEvents(*p.plan, 0.0f, 2.4f, events);
    int big = 0;
    for (const ForgeEvent& e : events)
        big += e.big;
    EXPECT_EQ(big, 21);
    EXPECT_EQ(events.size(), 25u);

    // Hammers 0, 9 and 17 (phase 0) land at 0.288 s; no vent bursts then.
    events.clear();
    // A strike falls at 0.12 of the cycle, and 0.12 * 2.4 = 0.288 s lies inside this narrow
    // window. The checks below also fix the order of the events: hammer 0 comes first and the
    // arena's last.
    ForjaEvents(*p.plan, 0.28f, 0.30f, events);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_FLOAT_EQ(events[2].position.y, static_cast<float>(p.F() - 46)) << "the arena's hammer strikes on its floor";
    const Vector3 first = At(p, -22.0f, -11.0f, -4.0f);
    EXPECT_NEAR(events[0].position.x, first.x, 1e-3f);
    EXPECT_NEAR(events[0].position.z, first.z, 1e-3f);
    EXPECT_FLOAT_EQ(events[0].position.y, first.y);
    EXPECT_EQ(events[0].big, 1);

    events.clear();
    ForjaEvents(*p.plan, 5.0f, 5.0f, events);
    // A window whose end lies before its start must count as empty too, not run backwards.
    ForjaEvents(*p.plan, 6.0f, 5.0f, events);
    EXPECT_TRUE(events.empty()) << "an empty window";
}

TEST(Forja, OtherShapesAndPlansWithoutARecordAnswerNothing)
{
    DungeonPlan bare;
    ForgeHazardState state;
    // Starts from a value that is not zero, so the check below proves that the answer is cleared
    // even when the call returns false.
    state.damage = 1.0f;
    EXPECT_FALSE(ForjaHazards(bare, {0.0f, 0.0f, 0.0f}, 0.0f, state));
    EXPECT_EQ(state.damage, 0.0f);
    std::vector<ForgeEvent> events;
    ForjaEvents(bare, 0.0f, 10.0f, events);
    EXPECT_TRUE(events.empty());
    ColossalSectionSlotPairs slots;
    // The pair is filled beforehand for the same reason: a plan without a record must empty it,
    // not leave the old slots standing.
    slots.pairs[0] = {3, 4};
    ForjaSectionSlots(bare, slots);
    EXPECT_EQ(slots.pairs[0].last, 0);
}

}  // namespace
