// The magnet quarry: its pit's benches and ramps, its rods, where its rooms and doors lie, the
// names of its places, the pull of its magnetised passage, and what its carver leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/cantera.h"
#include "shape_test_column.h"
#include "worldgen/world_generator.h"

namespace {

// Plans one quarry on flat terrain and checks it from three sides: the pure geometry functions,
// the dungeon plan, and the blocks left after carving. Heights here are structure heights, 64
// below world y, and nearly all are counted from m, the rim height. The geometry tests pass an
// arbitrary m; the others plan the site through Planned and read m from its fields. Carving tests
// rebuild a single chunk column around one local cell and read blocks back from it, so cells in
// different chunks need separate carves.
constexpr std::int32_t kSeed = 737373;
constexpr std::int32_t kSiteX = -3300;
constexpr std::int32_t kSiteZ = 2100;

// Builds the definition in code. Members not set here, such as the block theme the carving tests
// compare against, keep the struct's own defaults.
ColossalDefinition CanteraDefinition()
{
    ColossalDefinition d;
    d.id = "cantera";
    d.shape = kShapeCantera;
    d.site = kSiteBioma;
    d.priority = 19;
    d.footprintRadius = 100;
    return d;
}

// Owns everything one planned site needs. Members initialise in declaration order, and fields
// points into the shape record held by plan, so it is valid only while that plan is alive.
struct Planned {
    ColossalDefinition definition = CanteraDefinition();
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;
    const CanteraFields* fields = nullptr;
    std::int32_t ground = 0;

    Planned()
    {
        // The override has to be in place before the ground is sampled and the plan is made, so
        // that both see the same flat terrain.
        generator.settingsOverride = &FlatWorldSettings();
        ground = generator.SampleColumn(kSiteX, kSiteZ).height;
        plan = PlanCantera(generator, definition, -1, 0, kSiteX, kSiteZ, ColossalRollState(kSeed));
        // Null either when planning failed or when the record is of another shape. Frame() and M()
        // dereference without checking, hence each test that uses this struct asserts on fields
        // first.
        fields = plan != nullptr ? std::get_if<CanteraFields>(&plan->colossal->shapeFields) : nullptr;
    }
    const ColossalPlan& Frame() const { return *plan->colossal; }
    std::int32_t M() const { return fields->rim; }
};

TEST(Cantera, ThePitIsOpenInsideEachBenchAndItsRampsStepDown)
{
    const float m = 10.0f;
    struct Case {
        float r;
        float angle;
        float hc;
        bool open;
    };
    // Rows mostly come in pairs on either side of one boundary. An edge radius itself counts as
    // rock: at m - 0.5, r 74 is closed and 73.9 is open. On the ramp at 223 degrees, r 70, the
    // opening starts at m - 5, so m - 4.5 is open and m - 6 is closed, while the same m - 6 is
    // open at angle 0.
    const Case cases[] = {
        {0.0f, 0.0f, m - 80.0f, false},     // the floor itself is rock
        {0.0f, 0.0f, m - 79.5f, true},
        {74.0f, 0.0f, m - 0.5f, false},     // bench 0's edge
        {73.9f, 0.0f, m - 0.5f, true},
        {68.5f, 0.0f, m - 10.5f, false},    // bench 1
        {35.4f, 95.0f, m - 75.0f, true},    // bench 7: open anywhere within 35.5, no ramp
        {35.5f, 95.0f, m - 75.0f, false},
        {70.0f, 223.0f, m - 4.5f, true},    // halfway down bench 0's ramp: open above m - 5
        {70.0f, 223.0f, m - 6.0f, false},
        {70.0f, 0.0f, m - 6.0f, true},      // the same height off the ramp
        {60.0f, 223.0f, m - 6.0f, true},    // inside the ramp's outer 7 blocks only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << " angle " << c.angle << " hc " << c.hc);
        EXPECT_EQ(InQuarryPit(m, c.r, c.angle, c.hc), c.open);
    }
}

TEST(Cantera, RodsBelow70StandOnTheFloorAndTheRestLieOnTheLowBenches)
{
    const float m = 12.0f;
    // Index 69 is the last of the floor rods, so this and the loop from 70 pin both sides of the
    // switch. A dy of 1 means it stands upright from the pit floor at m - 80.
    const QuarryBlock floorRod = QuarryBlockAt(m, 69);
    EXPECT_FLOAT_EQ(floorRod.y, m - 80.0f);
    EXPECT_FLOAT_EQ(floorRod.dy, 1.0f);
    const float d = std::sqrt(floorRod.x * floorRod.x + floorRod.z * floorRod.z);
    EXPECT_GE(d, 14.0f);
    EXPECT_LE(d, 35.0f);
    for (std::int32_t k = 70; k < kQuarryBlockCount; ++k) {
        SCOPED_TRACE(k);
        const QuarryBlock rod = QuarryBlockAt(m, k);
        const float r = std::sqrt(rod.x * rod.x + rod.z * rod.z);
        // The radii step by 5.5 down to 35.5, the edge the pit test gives for bench 7, so these
        // rods sit right at the bench walls.
        EXPECT_TRUE(std::fabs(r - 46.5f) < 1e-3f || std::fabs(r - 41.0f) < 1e-3f || std::fabs(r - 35.5f) < 1e-3f) << r;
        EXPECT_LT(rod.y, m - 50.0f);
        EXPECT_GT(rod.y, m - 80.0f);
        EXPECT_LE(std::fabs(rod.dy), 0.5f);
        // The dot product with the rod's position equals -r only if the inward horizontal part of
        // the direction is exactly 1. Any dy comes on top of that, so a tilted rod's direction is
        // longer than a unit vector.
        EXPECT_NEAR(rod.dx * rod.x + rod.dz * rod.z, -r, 1e-3f) << "pointing at the axis";
        EXPECT_GE(rod.length, 3.0f);
        EXPECT_LE(rod.length, 7.0f);
    }
}

TEST(Cantera, PlanKeepsTheRimTheRoomsTheGatedDoorsAndTheBox)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    const DungeonPlan& plan = *p.plan;
    // World y of the rim is m + 64, which is ground + 1: the first block above the flat ground.
    const std::int32_t m = p.ground - 63;
    EXPECT_EQ(p.M(), m);
    const ColumnCell entrance = p.Frame().LocalToWorld(-84, -6);
    EXPECT_EQ(plan.entranceX, entrance.x);
    EXPECT_EQ(plan.entranceZ, entrance.z + 3);
    // In world y the pit floor is m - 80 + 64, so the box starts 12 blocks below it.
    EXPECT_EQ(plan.minY, m - 80 + 52);
    EXPECT_EQ(plan.maxY, m + 124);
    // Twice the footprint radius of 100.
    EXPECT_EQ(plan.maxX - plan.minX, 200);
    ASSERT_EQ(plan.rooms.size(), 3u);
    EXPECT_EQ(plan.keyRoom, 0);
    EXPECT_EQ(plan.rooms[1].kind, kRoomBoss);
    EXPECT_EQ(plan.rooms[1].minY, m - 80 + 64);
    ASSERT_EQ(plan.doors.size(), 2u);
    EXPECT_EQ(plan.doors[0].y, m - 80 + 64);
    EXPECT_EQ(plan.bossDoors, (std::vector<std::int32_t>{0}));
    ASSERT_EQ(plan.pieces.size(), 3u);
    EXPECT_EQ(plan.pieces[2].y, m - 80 + 64);
    EXPECT_EQ(plan.isColossal, 1);
    // The box is stored as minimum x, y, z followed by maximum x, y, z, so index 1 is the lowest y
    // and index 3 the highest x.
    EXPECT_EQ(plan.vaultBox[1], plan.rooms[2].minY);
    EXPECT_EQ(plan.vaultBox[3], plan.rooms[2].maxX);
}

// The world point at local (u, v) and structure height h.
Vector3 At(const Planned& p, float u, float v, float h)
{
    const auto xz = LocalPointToWorld(p.Frame(), u, v);
    // The plan functions take world positions, so the structure height is raised by 64 here and
    // callers can keep writing heights relative to m.
    return {xz[0], h + 64.0f, xz[1]};
}

TEST(Cantera, PlacesAreNamedFromTheTreasureOutwards)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    const float m = static_cast<float>(p.M());
    // The angle is 340 degrees in radians, the direction of the passage from the pit's axis. A
    // point 50 out lies near u 47, v -17.
    const float c = std::cos(5.934119f);
    const float s = std::sin(5.934119f);
    struct Case {
        float u;
        float v;
        float h;
        const char* name;
    };
    // Regions overlap, so the order in which names are tried matters. The first three rows share
    // the height m - 79, one above the floor, and differ only in where they lie. The last row is
    // inside the pit's radius but above the rim, and height decides there.
    const Case cases[] = {
        {55.0f, 2.0f, m - 79.0f, "La Veta Madre"},  // on the pit floor beyond 51.5, before "El Fondo"
        {40.0f, 1.0f, m - 79.0f, "El pasillo de las rejas"},
        {10.0f, 10.0f, m - 79.0f, "El Fondo"},
        {50.0f * c, 50.0f * s, m - 45.0f, "El Paso Imantado"},
        {50.0f, -30.0f, m - 20.0f, "Los Bancos"},
        {80.0f, 0.0f, m - 20.0f, "El Borde"},
        {10.0f, 0.0f, m + 5.0f, "El Borde"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Vector3 point = At(p, k.u, k.v, k.h);
        EXPECT_STREQ(CanteraRoomName(*p.plan, point.x, point.y, point.z), k.name);
    }
    // A default plan did not come from PlanCantera, so the lookup must cope without a quarry
    // record.
    EXPECT_STREQ(CanteraRoomName(DungeonPlan{}, 0.0f, 0.0f, 0.0f), "");
}

TEST(Cantera, TheMagnetisedPassagePullsFromAlong44)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    const float c = std::cos(5.93411922f);
    const float s = std::sin(5.93411922f);
    const float h0 = static_cast<float>(p.Frame().baseY - 103);
    // The point a along the passage and b across it.
    const auto along = [&](float a, float b, float h) { return At(p, c * a - s * b, s * a + c * b, h); };
    struct Case {
        float a;
        float b;
        float h;
        bool pulls;
    };
    // The first two rows bracket the start at 44 by 0.002 each way. World coordinates here are in
    // the thousands, where neighbouring floats are about 0.00024 apart, so a margin that small
    // still survives the trip to world space and back. The later rows leave the passage sideways
    // and downwards, then rise 6 and stay inside it.
    for (const Case k : {Case{44.002f, 0.0f, h0, true}, Case{43.998f, 0.0f, h0, false}, Case{43.9f, 0.0f, h0, false}, Case{58.5f, 0.0f, h0, true},
                         Case{50.0f, 6.5f, h0, false}, Case{50.0f, 0.0f, h0 - 13.5f, false}, Case{50.0f, 0.0f, h0 + 6.0f, true}}) {
        SCOPED_TRACE(testing::Message() << "a " << k.a << " b " << k.b << " h " << k.h);
        PullVector pull;
        EXPECT_EQ(QuarryMagnetPull(*p.plan, along(k.a, k.b, k.h), pull), k.pulls);
        if (!k.pulls)
            continue;
        // Subtracting two converted points cancels the site's offset and leaves the across
        // direction in world axes. The expected pull therefore holds whichever way the plan is
        // turned.
        const Vector3 wall = along(k.a, k.b + 1.0f, k.h) - along(k.a, k.b, k.h);
        EXPECT_NEAR(pull.x, 8.0f * wall.x, 1e-3f) << "towards the lodestone wall";
        EXPECT_NEAR(pull.z, 8.0f * wall.z, 1e-3f);
        EXPECT_EQ(pull.y, 0.0f);
    }
}

// Carves the column holding local cell (lx, lz) into stone under the flat ground.
std::unique_ptr<ShapeTestColumn> CarveAt(Planned& p, std::int32_t lx, std::int32_t lz, bool withHeights)
{
    const ColumnCell cell = p.Frame().LocalToWorld(lx, lz);
    const auto chunk = ShapeTestColumn::ChunkOf(cell);
    auto column = std::make_unique<ShapeTestColumn>(chunk[0], chunk[1], blocks::kStone, p.ground);
    // Clearing comes before carving. Above ground, air then means nothing was built, and below
    // ground, stone means nothing was dug.
    column->ClearAbove(p.ground);
    // The heights pointer refers to an array inside the column, and passing null stands for a pass
    // that has no surface heights.
    CarveCantera(p.generator, *p.plan, column->cx, column->cz, column->sections, kCarveLowestY, kCarveTopY,
                 withHeights ? column->heights.data() : nullptr);
    return column;
}

TEST(Cantera, TheCarverOpensThePitAndLeavesTheGateBarsChestsAndRim)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    const ColossalTheme& t = p.definition.blocks;
    const std::int32_t m = p.M();
    // P is the lowest open height in the pit; the block under it is the floor.
    const std::int32_t P = m - 80;
    struct Case {
        std::int32_t lx;
        std::int32_t lz;
        std::int32_t h;
        BlockId block;
    };
    // The two stone rows sit at m - 1, world y ground, the top solid layer. Their cells are 80 or
    // more from the axis, outside the 74 edge, and must come through the carve unchanged.
    const Case cases[] = {
        {20, 0, P + 10, blocks::kAir},         // the open pit over the floor
        {40, 0, P, blocks::kLockedGate},       // the corridor's gate, locked until the key room is won
        {44, 0, P, blocks::kIronBars},
        {42, 0, P + 1, blocks::kAir},
        {56, -7, P, blocks::kChest},
        {57, -7, P, blocks::kAir},
        {90, 0, m - 1, blocks::kStone},        // beyond the rim
        {0, 80, m - 1, blocks::kStone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lx << ", " << c.lz << " h " << c.h);
        const auto column = CarveAt(p, c.lx, c.lz, true);
        EXPECT_EQ(column->At(p.Frame().LocalToWorld(c.lx, c.lz), c.h + 64), c.block);
    }
    // Bench 1's top, under the open bench 0, is the path round the pit.
    const auto bench = CarveAt(p, 0, 72, true);
    // The cell's centre is about 72.5 from the axis: inside bench 0's edge at 74 but outside bench
    // 1's at 68.5. So the column is open down to m - 10, and the block at m - 11 is the first one
    // left standing.
    EXPECT_EQ(bench->At(p.Frame().LocalToWorld(0, 72), m - 11 + 64), t.path);
    EXPECT_EQ(bench->At(p.Frame().LocalToWorld(0, 72), m - 10 + 64), blocks::kAir);
}

TEST(Cantera, WithoutSurfaceHeightsTheHeadFrameIsLeftOutButThePitIsDug)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    // With Y at m + 1, the post is probed at world y ground + 7 and the hut floor at ground + 1,
    // both in the part CarveAt has cleared.
    const std::int32_t Y = p.M() + 1;
    const auto posts = CarveAt(p, -76, 3, false);
    EXPECT_EQ(posts->At(p.Frame().LocalToWorld(-76, 3), Y + 64 + 5), blocks::kAir);
    const auto hut = CarveAt(p, -90, 10, false);
    EXPECT_EQ(hut->At(p.Frame().LocalToWorld(-90, 10), Y + 64 - 1), blocks::kAir) << "no hut floor either";
    const auto pit = CarveAt(p, 20, 0, false);
    EXPECT_EQ(pit->At(p.Frame().LocalToWorld(20, 0), p.M() - 70 + 64), blocks::kAir);

    // The same cell carved with heights shows that the probe really hits a post, so the air found
    // above was not just a wrong position.
    const auto framed = CarveAt(p, -76, 3, true);
    EXPECT_EQ(framed->At(p.Frame().LocalToWorld(-76, 3), Y + 64 + 5), p.definition.blocks.wood) << "with heights the post stands";
}

TEST(Cantera, ARodThatMeetsRockKeepsTheRock)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    // A bench rod lies half inside the bench's wall: its cells in the rock stay rock.
    const float m = static_cast<float>(p.M());
    const ColossalTheme& t = p.definition.blocks;
    int inRock = 0;
    int placed = 0;
    for (std::int32_t k = 70; k < 80; ++k) {
        const QuarryBlock rod = QuarryBlockAt(m, k);
        // Floor, not truncation, because local coordinates go negative: -46.5 belongs to cell -47.
        const std::int32_t lx = static_cast<std::int32_t>(std::floor(rod.x));
        const std::int32_t lz = static_cast<std::int32_t>(std::floor(rod.z));
        const std::int32_t h = static_cast<std::int32_t>(std::floor(rod.y));
        const auto column = CarveAt(p, lx, lz, true);
        const BlockId b = column->At(p.Frame().LocalToWorld(lx, lz), h + 64);
        // Uses the cell's centre, as the pit test does. A rod at x 46.5, z 0 falls in cell (46,
        // 0), whose centre is about 46.503 out, so it counts as rock wherever the opening ends at
        // 46.5.
        const float r = std::sqrt((static_cast<float>(lx) + 0.5f) * (static_cast<float>(lx) + 0.5f) +
                                  (static_cast<float>(lz) + 0.5f) * (static_cast<float>(lz) + 0.5f));
        // atan2 gives -180 to 180 degrees; adding 360 and taking the remainder brings it into 0 to
        // 360, so -90 becomes 270.
        const float angle = std::fmod(std::atan2(static_cast<float>(lz) + 0.5f, static_cast<float>(lx) + 0.5f) *
                                              57.29578f + 360.0f, 360.0f);
        if (InQuarryPit(m, r, angle, static_cast<float>(h) + 0.5f)) {
            // An open cell may hold something other than iron, so only iron is counted as placed.
            EXPECT_TRUE(b == t.iron || b == t.woodDark || b == blocks::kAir) << k;
            placed += b == t.iron ? 1 : 0;
        } else {
            EXPECT_NE(b, t.iron) << k << ": a rod cell in rock";
            ++inRock;
        }
    }
    // Guards against a loop in which no rod was found either in rock or as iron.
    EXPECT_GT(inRock + placed, 0);
}

}  // namespace
