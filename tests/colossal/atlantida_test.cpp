// The drowned city through its real planner and carver: where its rooms, doors, menhirs and
// vault lie, the water level and the pump discs and seals at each stage, the core that stays open
// whatever the stage, the stage member turning a carve of one stage into that of another, and
// the names and section slots the sea members read.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <utility>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/atlantida.h"
#include "shape_test_column.h"
#include "world/colossal_stages.h"
#include "worldgen/world_generator.h"

namespace {

// Plans the city once per test and carves chunk columns from that plan at whichever stage a case
// asks for. The stage travels through the generator: City publishes it there, the carver reads it,
// and the finished column is kept by stage and chunk. Tests give local cells (u, v) and structure
// heights, 64 below world rows, and City converts both. The stage member is then held against
// these carves block by block, and the name and slot lookups are checked on the plan alone.
constexpr std::int32_t kSeed = 1337;
constexpr std::int32_t kSiteX = 3000;
constexpr std::int32_t kSiteZ = 1100;

ColossalDefinition AtlantidaDefinition()
{
    ColossalDefinition d;
    d.id = "atlantida";
    d.shape = kShapeAtlantida;
    d.site = kSiteMar;
    d.priority = 10;
    d.footprintRadius = 212;
    return d;
}

// The definition and the generator come before the plan because the constructor body builds it
// from them. The generator keeps the stage of the latest new carve, so its stage list must not be
// taken for the stage of a column fetched from `carved`.
struct City {
    ColossalDefinition definition = AtlantidaDefinition();
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;
    // By stage, then column: a carve depends on nothing else, so each is made once.
    std::map<std::array<std::int32_t, 3>, std::unique_ptr<ShapeTestColumn>> carved;

    explicit City(std::uint32_t rollState = ColossalRollState(kSeed))
    {
        plan = PlanAtlantida(generator, definition, 0, 0, kSiteX, kSiteZ, rollState);
    }
    const ColossalPlan& Frame() const { return *plan->colossal; }

    // Swaps in a whole new list holding just this site, found by its key. The list is shared and
    // const, so it is replaced and never edited.
    void SetStage(std::int32_t stage)
    {
        generator.colossalStages = std::make_shared<const ColossalStageList>(
            ColossalStageList{{plan->siteKey, static_cast<std::uint8_t>(stage)}});
    }
    // The column holding local cell (u, v), carved whole at `stage` over stone.
    ShapeTestColumn& ColumnAt(std::int32_t stage, std::int32_t u, std::int32_t v)
    {
        const auto chunk = ShapeTestColumn::ChunkOf(Frame().LocalToWorld(u, v));
        // Looking up a missing key inserts a null pointer, which marks the column as still to be
        // carved. `column` is a reference into the map, so filling it below also stores it.
        auto& column = carved[{stage, chunk[0], chunk[1]}];
        if (column == nullptr) {
            // Must come before the carve, which takes its stage from the generator and has no
            // stage argument of its own.
            SetStage(stage);
            // Nothing clears the rows above 40, so a cell the carver skips reads as stone even
            // higher up.
            column = std::make_unique<ShapeTestColumn>(chunk[0], chunk[1], blocks::kStone, 40);
            CarveAtlantida(generator, *plan, chunk[0], chunk[1], column->sections, kCarveLowestY, kCarveTopY,
                           column->heights.data());
        }
        return *column;
    }
    // The block at local cell (u, v), structure height h, carved at `stage`.
    BlockId At(std::int32_t stage, std::int32_t u, std::int32_t v, std::int32_t h)
    {
        return ColumnAt(stage, u, v).At(Frame().LocalToWorld(u, v), h + 64);
    }
};

TEST(Atlantida, ThePlanHoldsTheRoomsDoorsMenhirsAndVaultOfTheCity)
{
    City city;
    ASSERT_NE(city.plan, nullptr);
    const DungeonPlan& plan = *city.plan;
    const ColossalPlan& frame = city.Frame();
    EXPECT_EQ(frame.baseY, city.generator.SampleColumn(kSiteX, kSiteZ).height);
    const ColumnCell entrance = frame.LocalToWorld(-181, 0);
    EXPECT_EQ(plan.entranceX, entrance.x);
    EXPECT_EQ(plan.entranceZ, entrance.z + 3);
    EXPECT_EQ(plan.entranceY, 71);
    EXPECT_EQ(plan.minX, kSiteX - 212);
    EXPECT_EQ(plan.maxZ, kSiteZ + 212);
    EXPECT_EQ(plan.minY, -130);
    EXPECT_EQ(plan.maxY, 96);

    struct Room {
        std::uint8_t kind;
        std::int32_t u0, v0, u1, v1, low, high;
    };
    // Corners are local with u1 and v1 exclusive, and heights are structure heights. The first
    // room covers u from -162 to -142, 21 cells, and world rows from 10 + 64 = 74.
    const Room rooms[] = {
        {kRoomOrdinary, -162, -10, -141, 11, 10, 22},   {kRoomOrdinary, -122, -10, -101, 11, -42, -30},
        {kRoomOrdinary, -84, -10, -63, 11, -85, -73},   {kRoomOrdinary, 60, -14, 88, 15, -120, -100},
        {kRoomOrdinary, -14, 95, 15, 128, -80, -60},    {kRoomBoss, -46, -46, 47, 47, -160, -116},
        {kRoomTreasure, -14, -14, 15, 15, -186, -166},
    };
    ASSERT_EQ(plan.rooms.size(), std::size(rooms));
    for (std::size_t i = 0; i < std::size(rooms); ++i) {
        const Room& r = rooms[i];
        // Both corners are converted as real cells, hence the - 1. Turning the site can swap or
        // flip the axes, so min and max sort them again, and the + 1 on maxZ restores the
        // exclusive end.
        const ColumnCell a = frame.LocalToWorld(r.u0, r.v0);
        const ColumnCell b = frame.LocalToWorld(r.u1 - 1, r.v1 - 1);
        EXPECT_EQ(plan.rooms[i].kind, r.kind) << i;
        EXPECT_EQ(plan.rooms[i].minX, std::min(a.x, b.x)) << i;
        EXPECT_EQ(plan.rooms[i].maxZ, std::max(a.z, b.z) + 1) << i;
        EXPECT_EQ(plan.rooms[i].minY, r.low + 64) << i;
        EXPECT_EQ(plan.rooms[i].maxY, r.high + 64) << i;
    }
    EXPECT_EQ(plan.keyRoom, 3);

    ASSERT_EQ(plan.doors.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // Both doors lead to room 6, the treasure room, and stand on its floor: -186 + 64 = -122.
        // The axis follows the lowest bit of the facing, so it alternates with each quarter turn.
        const ColumnCell cell = frame.LocalToWorld(i == 0 ? 22 : 26, 0);
        EXPECT_EQ(plan.doors[i].x, cell.x);
        EXPECT_EQ(plan.doors[i].z, cell.z);
        EXPECT_EQ(plan.doors[i].y, -122);
        EXPECT_EQ(plan.doors[i].room, 6);
        EXPECT_EQ(plan.doors[i].axis, frame.facing & 1);
    }
    ASSERT_EQ(plan.bossDoors.size(), 1u);
    EXPECT_EQ(plan.bossDoors[0], 0);

    // The third number is already a world row, unlike the room heights above. The last one, -96,
    // is the boss room's floor at -160 + 64.
    const std::int32_t menhirs[3][3] = {{-181, 0, 72}, {-99, 0, -16}, {0, -34, -96}};
    ASSERT_EQ(plan.pieces.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const ColumnCell cell = frame.LocalToWorld(menhirs[i][0], menhirs[i][1]);
        EXPECT_STREQ(plan.pieces[i].name, "travel_menhir");
        EXPECT_EQ(plan.pieces[i].x, cell.x) << i;
        EXPECT_EQ(plan.pieces[i].z, cell.z) << i;
        EXPECT_EQ(plan.pieces[i].y, menhirs[i][2]) << i;
    }
    EXPECT_EQ(plan.isColossal, 1);
    const ColumnCell v0 = frame.LocalToWorld(-16, -16);
    const ColumnCell v1 = frame.LocalToWorld(46, 17);
    // Low corner first, then high, each as x, y, z. The rows -125 to -98 reach from 3 below the
    // treasure room's floor at -122 to 4 above its upper bound at -102.
    const std::array<std::int32_t, 6> vault = {std::min(v0.x, v1.x), -125, std::min(v0.z, v1.z),
                                               std::max(v0.x, v1.x), -98,  std::max(v0.z, v1.z)};
    EXPECT_EQ(plan.vaultBox, vault);

    // Slot s starts at world row -448 + 32 * s, so slots 10 to 16 span rows -128 to 95. Outside
    // them a reach of 0 is expected.
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i)
        EXPECT_EQ(frame.sectionReach[static_cast<std::size_t>(i)], i >= 10 && i <= 16 ? 193 : 0) << "section " << i;
}

TEST(Atlantida, TheWaterStandsLowerWithEachPumpLit)
{
    // Stages outside 0 to 3 are clamped: -1 behaves as 0 and 7 as 3. Levels are structure heights,
    // so 0 is world row 64.
    const std::pair<std::int32_t, float> levels[] = {{-1, 0.0f},    {0, 0.0f},     {1, -52.0f},
                                                      {2, -95.0f},   {3, -172.0f},  {7, -172.0f}};
    for (const auto& [stage, level] : levels) EXPECT_EQ(AtlantidaWaterLevel(stage), level) << stage;
}

// Cells of the city at each stage: the water on the avenue, the discs, the seals, the moat and
// the dome hall.
TEST(Atlantida, EachStageSetsTheWaterTheDiscsAndTheSeals)
{
    const BlockId gold = blocks::kCarvedSandstone;
    const BlockId sun = blocks::kSolarPrism;
    const BlockId seal = blocks::kGlass;
    const BlockId water = blocks::kWater;
    const BlockId air = blocks::kAir;
    struct Case {
        std::int32_t stage, u, v, h;
        BlockId want;
        const char* what;
    };
    // A level names the lowest dry row: at -52 the water fills -53 and stops. Disc i shows as lit
    // once the stage is greater than i. The seals open only at stage 3, and until then they keep
    // the tide chamber dry under a full city. The moat goes the other way: it holds water up to
    // -161 at stage 3, although the level around it has dropped to -172.
    const Case cases[] = {
        {0, -130, 8, -2, water, "stage 0: the city is full up to the sea surface"},
        {0, -130, 8, -60, water, "stage 0: the avenue on terrace 1"},
        {1, -130, 8, -53, water, "stage 1: just below -52"},
        {1, -130, 8, -52, air, "stage 1: just above -52"},
        {2, -130, 8, -60, air, "stage 2: terrace 1 dry"},
        {2, 0, 30, -96, water, "stage 2: just below -95 over the dome"},
        {2, 0, 30, -95, air, "stage 2: just above -95 over the dome"},
        {0, -152, 0, 16, gold, "stage 0: disc 0 unlit"},
        {2, -152, 0, 16, sun, "stage 2: disc 0 lit"},
        {2, -112, 0, -36, sun, "stage 2: disc 1 lit"},
        {2, -74, 0, -79, gold, "stage 2: disc 2 unlit"},
        {3, -74, 0, -79, sun, "stage 3: disc 2 lit"},
        {7, -74, 0, -79, sun, "mask 7 counts as 3"},
        {2, 0, 0, -116, seal, "stage 2: the oculus closed"},
        {2, 46, 0, -151, seal, "stage 2: a lower window closed"},
        {2, 40, 0, -161, seal, "stage 2: the shaft cap closed"},
        {3, 0, 0, -116, air, "stage 3: the oculus open"},
        {3, 46, 0, -151, air, "stage 3: a lower window open"},
        {7, 40, 0, -161, air, "mask 7: the shaft cap open"},
        {3, 0, 30, -150, air, "stage 3: the dome hall dry"},
        {3, 54, 0, -170, water, "stage 3: the moat stays full"},
        {3, 0, 54, -161, water, "stage 3: the moat up to the hall floor"},
        {0, 0, 8, -175, air, "stage 0: the tide chamber dry"},
        {0, 22, 0, -185, blocks::kLockedGate, "the corridor's gate"},
        {3, 22, 0, -183, blocks::kLockedGate, "the gate at every stage"},
        {0, 26, 0, -184, blocks::kIronBars, "the corridor's bars"},
        {0, 30, 0, -185, air, "the corridor past the bars"},
        {0, 0, 6, -186, blocks::kChest, "a chest of the tide chamber"},
        {0, 0, 0, -184, sun, "the altar"},
        {0, -24, 179, 6, blocks::kMarble, "the wall walk"},
        {0, 0, 181, 12, blocks::kLimestoneBricks, "a tower on the wall"},
    };
    // One City serves the whole table, so cases that share a stage and a chunk reuse one carve.
    City city;
    for (const Case& c : cases) EXPECT_EQ(city.At(c.stage, c.u, c.v, c.h), c.want) << c.what;
}

TEST(Atlantida, ColumnsPastTheEdgeOfTheFootprintAreLeftAlone)
{
    City city;
    EXPECT_EQ(city.At(0, 0, 205, -20), blocks::kWater) << "the sea over the bed inside the edge";
    // Solid stone at world row 44 shows the carver wrote nothing here, neither sea nor air.
    EXPECT_EQ(city.At(0, 0, 211, -20), blocks::kStone) << "between 210 and the box edge";
    // Each coordinate is inside the box, but the distance is about 212.8, so the limit of 210 is
    // measured round the centre.
    EXPECT_EQ(city.At(0, 209, 40, -20), blocks::kStone);
}

// The stage member over every block of a column carved at one stage gives the carve of the
// other: loaded sections follow a stage change as a fresh carve would.
TEST(Atlantida, TheStageMemberTurnsOneStagesCarveIntoAnothers)
{
    City city;
    const std::int32_t places[][2] = {{0, 0}, {-112, 0}, {46, 40}};
    // The steps go up, down and across several stages at once, since a change need not pass
    // through the stages between. 3 to 7 must change nothing, as both count as 3.
    const std::int32_t steps[][2] = {{0, 1}, {1, 3}, {3, 0}, {0, 2}, {2, 3}, {3, 7}};
    for (const auto& place : places) {
        for (const auto& step : steps) {
            // Both references stay good while more columns are carved: each column is held by its
            // own pointer, and adding to the map does not move it.
            const ShapeTestColumn& from = city.ColumnAt(step[0], place[0], place[1]);
            const ShapeTestColumn& to = city.ColumnAt(step[1], place[0], place[1]);
            std::size_t differ = 0;
            for (int s = 0; s < kColumnSlotCount; ++s) {
                const ChunkSection& section = *from.owned[static_cast<std::size_t>(s)];
                const ChunkSection& wanted = *to.owned[static_cast<std::size_t>(s)];
                for (std::int32_t i = 0; i < kSectionBlockCount; ++i) {
                    // Blocks run along x first, then y, then z. Index 1057 is 1 + 1 * 32 + 1 *
                    // 1024, so x, y and z are each 1 from the section's corner.
                    const std::int32_t x = 32 * from.cx + i % 32;
                    const std::int32_t y = -448 + 32 * s + (i / 32) % 32;
                    const std::int32_t z = 32 * from.cz + i / 1024;
                    // Adds 1 for each block that differs. Counting them gives one message per step
                    // instead of one for every wrong block.
                    differ += AtlantidaStageBlock(*city.plan, static_cast<std::uint32_t>(step[1]), x, y, z,
                                                  section.blocks[static_cast<std::size_t>(i)]) !=
                              wanted.blocks[static_cast<std::size_t>(i)];
                }
            }
            EXPECT_EQ(differ, 0u) << "at " << place[0] << " " << place[1] << ", stage " << step[0] << " to "
                                  << step[1];
        }
    }
}

TEST(Atlantida, AnotherShapesPlanKeepsItsBlocks)
{
    City city;
    ColossalDefinition other = AtlantidaDefinition();
    other.shape = kShapeMaelstrom;
    DungeonPlan plan = *city.plan;
    // The plan's frame is shared and const, so a copy is altered and put into a copied plan, and
    // the city's own stays as it was. The frame only points to `other`, which therefore has to
    // outlive it.
    auto frame = std::make_shared<ColossalPlan>(city.Frame());
    frame->definition = &other;
    plan.colossal = frame;
    const ColumnCell cell = city.Frame().LocalToWorld(0, 0);
    // The control: with the city's own plan the same call opens the oculus, so the glass kept on
    // the next line is due to the shape alone.
    EXPECT_EQ(AtlantidaStageBlock(*city.plan, 3, cell.x, -116 + 64, cell.z, blocks::kGlass), blocks::kAir);
    EXPECT_EQ(AtlantidaStageBlock(plan, 3, cell.x, -116 + 64, cell.z, blocks::kGlass), blocks::kGlass);
    EXPECT_STREQ(AtlantidaRoomName(plan, static_cast<float>(cell.x), 0.0f, static_cast<float>(cell.z)), "");
}

TEST(Atlantida, RoomNamesFollowTheRingsOfTheCity)
{
    City city;
    struct Case {
        float u, v, h;
        const char* name;
    };
    // Names go by distance from the centre, then by height near the middle. At 190 blocks out the
    // wall's name holds even at -100. Ten blocks from the centre, -170 is the tide chamber and
    // -150 the temple, while 55 blocks out -170 is the temple again.
    const Case cases[] = {
        {0.0f, 173.0f, 5.0f, "La Muralla de Coral"},  {-190.0f, 0.0f, -100.0f, "La Muralla de Coral"},
        {0.0f, 10.0f, -170.0f, "La Cámara de las Mareas"}, {40.0f, 0.0f, -166.0f, "La Cámara de las Mareas"},
        {0.0f, 10.0f, -150.0f, "El Templo del Sol"},  {0.0f, 55.0f, -170.0f, "El Templo del Sol"},
        {0.0f, 70.0f, -110.0f, "La Acrópolis"},       {-112.0f, 0.0f, -30.0f, "Los Jardines"},
        {140.0f, 0.0f, -30.0f, "El Puerto"},
    };
    for (const Case& c : cases) {
        const auto p = LocalPointToWorld(city.Frame(), c.u, c.v);
        EXPECT_STREQ(AtlantidaRoomName(*city.plan, p[0], c.h + 64.0f, p[1]), c.name) << c.u << " " << c.v << " " << c.h;
    }
}

TEST(Atlantida, SectionSlotsCoverTheWallTheTerracesTheDomeAndTheChamber)
{
    City city;
    ColossalSectionSlotPairs slots;
    AtlantidaSectionSlots(*city.plan, slots);
    // First and last slot, both included, in the order of the test's name. With 32 rows to a slot,
    // {13, 16} is world rows -32 to 95, and {10, 10} is -128 to -97, which holds the chamber's
    // floor at -122.
    const std::uint8_t want[4][2] = {{13, 16}, {12, 15}, {10, 12}, {10, 10}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(slots.pairs[i].first, want[i][0]) << i;
        EXPECT_EQ(slots.pairs[i].last, want[i][1]) << i;
    }
}

}  // namespace
