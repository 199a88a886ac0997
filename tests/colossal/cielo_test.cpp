// The sky fortress: the spiral of islands and its lifts, the rooms and doors the dungeon
// runtime reads, the sealed vault as carved, and the eye-wind the player step asks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/cielo.h"
#include "shape_test_column.h"
#include "worldgen/world_generator.h"

namespace {

// Plans one sky fortress and checks its islands, lifts and bridges, the rooms, doors and boxes of
// its dungeon plan, the carved vault, and the wind query. Local coordinates are centred on the
// eye, and shape heights are 64 below world y, which is why sums with + 64 recur. Expected heights
// derive from the definition's sky settings, chiefly the arena height, so the tests follow those
// settings. Planned supplies the plan to every test, and CarveOver turns it into blocks for one
// chunk column at a time.
constexpr std::int32_t kSeed = 424242;
constexpr std::int32_t kSiteX = 4100;
constexpr std::int32_t kSiteZ = -2900;

// The sky measurements and the block theme are left at their defaults, and the tests read them
// back from the definition. The radius of 236 set here returns as the half-width of the plan's
// box.
ColossalDefinition CieloDefinition()
{
    ColossalDefinition d;
    d.id = "cielo";
    d.shape = kShapeCielo;
    d.site = kSiteValle;
    d.priority = 2;
    d.footprintRadius = 236;
    return d;
}

// Plans on ordinary generated terrain, without a flat override, so heights that depend on the
// ground are compared with the plan's own fields. The fields pointer looks into the record owned
// by plan.
struct Planned {
    ColossalDefinition definition = CieloDefinition();
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;
    const CieloFields* fields = nullptr;

    Planned()
    {
        plan = PlanCielo(generator, definition, 0, -1, kSiteX, kSiteZ, ColossalRollState(kSeed));
        // Stays null when there is no plan or when it carries another shape's record, which the
        // tests assert before reading it.
        fields = plan != nullptr ? std::get_if<CieloFields>(&plan->colossal->shapeFields) : nullptr;
    }
    const ColossalPlan& Frame() const { return *plan->colossal; }
};

TEST(Cielo, IslandsClimbTheSpiralAndTheLiftsServeTheThreeBigRises)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    const float L = static_cast<float>(p.definition.sky.legTop);
    const float A = static_cast<float>(p.definition.sky.arenaY);
    // Neighbours rise by 6, except after every fourth island, where the step is 24: 18 to 42 and
    // 60 to 84. Those jumps, and the last one up to the arena, are what the lifts serve.
    const float rise[12] = {0, 6, 12, 18, 42, 48, 54, 60, 84, 90, 96, 102};
    ASSERT_EQ(p.fields->islands.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(p.fields->islands[i].y, L + rise[i]) << "island " << i;

    // Each lift stands on island 3, 7 or 11 and lands at the next island's height (the last at the arena).
    struct LiftRow {
        std::size_t from;
        float top;
    };
    // Island 3 stands at L + 18 and its lift ends at L + 42, the height of island 4.
    const LiftRow lifts[] = {{3, L + 42.0f}, {7, L + 84.0f}, {11, A}};
    ASSERT_EQ(p.fields->lifts.size(), 3u);
    for (std::size_t n = 0; n < 3; ++n) {
        const WindLift& lift = p.fields->lifts[n];
        const SkyIsland& island = p.fields->islands[lifts[n].from];
        EXPECT_FLOAT_EQ(lift.y, island.y) << n;
        EXPECT_FLOAT_EQ(lift.top, lifts[n].top) << n;
        // Measured from the island's centre, so the lift has to stand 3 blocks in from the rim
        // whatever its direction.
        const float reach = std::hypot(lift.x - island.x, lift.z - island.z);
        EXPECT_NEAR(reach, island.radius - 3.0f, 1e-3f) << "the lift stands inside the island's rim";
    }
    // The last link ends on the arena ring at reach Ao and angle a11 + 0.6.
    ASSERT_EQ(p.fields->bridges.size(), 13u);
    // Index 11 is the link from the last island to the arena, and index 12, after it, is the entry
    // bridge that ends at island 0.
    const SkyBridge& toArena = p.fields->bridges[11];
    const float a = p.fields->islands[11].angle + 0.6f;
    EXPECT_NEAR(toArena.x1, p.definition.sky.arenaOuter * std::cos(a), 1e-3f);
    EXPECT_FLOAT_EQ(toArena.y1, A);
    const SkyBridge& entry = p.fields->bridges[12];
    EXPECT_FLOAT_EQ(entry.x0, -126.0f);
    EXPECT_FLOAT_EQ(entry.z0, -10.0f);
    EXPECT_FLOAT_EQ(entry.x1, p.fields->islands[0].x);

    ASSERT_EQ(p.fields->rocks.size(), 54u);
    for (const FloatingRock& rock : p.fields->rocks) {
        EXPECT_LE(rock.y, 236.0f);
        EXPECT_GE(rock.size, 5.0f);
        EXPECT_LE(rock.size, 13.0f);
    }
}

TEST(Cielo, RoomsDoorsAndBoxesAreWhereTheRuntimeLooks)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const DungeonPlan& plan = *p.plan;
    const std::int32_t A = p.definition.sky.arenaY;
    std::vector<int> kinds;
    for (const DungeonRoom& room : plan.rooms)
        kinds.push_back(room.kind);
    // Order matters as well as content: keyRoom and each door's room are indices into this list.
    EXPECT_EQ(kinds, (std::vector<int>{1, 1, 1, 0, 1, 2, 3}));
    EXPECT_EQ(plan.keyRoom, 4) << "island 10's room holds the key";
    EXPECT_EQ(plan.rooms[6].minY, A + 34);
    EXPECT_EQ(plan.rooms[5].minY, A + 64);

    ASSERT_EQ(plan.doors.size(), 2u);
    // The gate at 58 and the bars at 55 stand in line on the corridor's axis, three blocks apart.
    const ColumnCell gate = p.Frame().LocalToWorld(58, 0);
    const ColumnCell bars = p.Frame().LocalToWorld(55, 0);
    EXPECT_EQ(plan.doors[0].x, gate.x);
    EXPECT_EQ(plan.doors[0].z, gate.z);
    EXPECT_EQ(plan.doors[1].x, bars.x);
    // In shape height this is A - 30, the corridor floor, which is also the floor of room 6. The
    // arena room lies 30 blocks above.
    EXPECT_EQ(plan.doors[0].y, A + 34);
    EXPECT_EQ(plan.doors[0].room, 6);
    // The list holds door indices, so 0 means the gate and leaves the bars at index 1 out.
    EXPECT_EQ(plan.bossDoors, (std::vector<std::int32_t>{0}));

    const ColumnCell entrance = p.Frame().LocalToWorld(-170, 0);
    EXPECT_EQ(plan.entranceX, entrance.x);
    EXPECT_EQ(plan.entranceZ, entrance.z + 3);
    // The height depends on the terrain at the site, so it is checked against the shape's record
    // and not against a fixed number.
    EXPECT_EQ(plan.entranceY, p.fields->entranceY);
    EXPECT_EQ(plan.minX, kSiteX - 236);
    EXPECT_EQ(plan.maxZ, kSiteZ + 236);
    EXPECT_EQ(plan.minY, 64);
    EXPECT_EQ(plan.maxY, 319);
    EXPECT_EQ(plan.pieces.size(), 3u) << "three travel menhirs";
    EXPECT_EQ(plan.pieces[2].y, A + 64);
    // The box runs from four blocks under the vault floor at A + 34 up to the arena's height at A
    // + 64.
    EXPECT_EQ(plan.vaultBox[1], A + 30);
    EXPECT_EQ(plan.vaultBox[4], A + 64);
    // Only the sum of the two horizontal extents is checked, 49, because it stays the same if
    // turning the plan swaps x and z.
    EXPECT_EQ(plan.vaultBox[3] - plan.vaultBox[0] + plan.vaultBox[5] - plan.vaultBox[2], 27 + 22);
    EXPECT_EQ(plan.isColossal, 1);
}

// Carves the column of `cell` into solid stone under a flat surface.
std::unique_ptr<ShapeTestColumn> CarveOver(Planned& p, const ColumnCell& cell, bool withHeights)
{
    const auto chunk = ShapeTestColumn::ChunkOf(cell);
    // The column starts as stone at every height and is not cleared, so any air read back was dug
    // by the carver and any stone was left alone.
    auto column = std::make_unique<ShapeTestColumn>(chunk[0], chunk[1], blocks::kStone, 100);
    CarveCielo(p.generator, *p.plan, column->cx, column->cz, column->sections, kCarveLowestY, kCarveTopY,
               withHeights ? column->heights.data() : nullptr);
    return column;
}

TEST(Cielo, TheVaultUnderTheRingIsSealedByTheGateAndTheBars)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    // The same height as doors[0].y in the plan, A + 34, so the carved gate is checked where the
    // plan puts the door.
    const std::int32_t corridor = p.definition.sky.arenaY - 30 + 64;  // world height of the corridor floor
    struct Cell {
        std::int32_t u, v, y;
        BlockId block;
    };
    const BlockId relic = p.definition.blocks.relic;
    // The gate is read at two heights and two widths because it must fill the opening, not just
    // its middle. Chests stand on every second cell, 44, 46 and 48, with air checked at 45. The
    // relic hangs 8 above the floor with open space under it, and the dark marble at 36 is solid
    // wall.
    const Cell cells[] = {{58, 0, corridor, blocks::kLockedGate}, {58, 1, corridor + 3, blocks::kLockedGate},
                          {55, -1, corridor + 1, blocks::kIronBars}, {52, 0, corridor, blocks::kAir},
                          {60, 0, corridor + 20, blocks::kAir},  // the shaft up through the ring floor
                          {44, 3, corridor, blocks::kChest},       {46, 3, corridor, blocks::kChest},
                          {48, 3, corridor, blocks::kChest},       {45, 3, corridor, blocks::kAir},
                          {46, 0, corridor + 8, relic},            {46, 0, corridor + 3, blocks::kAir},
                          {36, 0, corridor, p.definition.blocks.marbleDark}};
    for (const Cell& c : cells) {
        const ColumnCell cell = p.Frame().LocalToWorld(c.u, c.v);
        const auto column = CarveOver(p, cell, true);
        EXPECT_EQ(column->At(cell, c.y), c.block) << "u " << c.u << " v " << c.v << " y " << c.y;
    }
    // Below world y 0 the pass has no surface heights: nothing of the fortress is written.
    const ColumnCell gate = p.Frame().LocalToWorld(58, 0);
    // The gate cell is chosen because the pass with heights does change it, so finding stone here
    // shows that the missing heights stopped the work.
    const auto bare = CarveOver(p, gate, false);
    EXPECT_EQ(bare->At(gate, corridor), blocks::kStone);
}

TEST(Cielo, ColumnsPastTheFootprintAreNeverTouched)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    // The box corner lies 333 blocks from the eye: inside the box, outside the round footprint.
    const ColumnCell corner{kSiteX + 230, kSiteZ + 230};
    // The probed cell is 230 out on both axes, about 325 from the eye, while the footprint ends at
    // 236. The carver is called for its chunk all the same and has to measure the distance itself.
    const auto column = CarveOver(p, corner, true);
    for (std::int32_t y = kCarveLowestY; y < kCarveTopY; y += 7)
        ASSERT_EQ(column->At(corner, y), blocks::kStone) << y;
}

TEST(Cielo, TheEyeWindHoldsInsideTheValleyAndCarriesUpTheLifts)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    const ColossalDefinition& d = p.definition;
    const float V = static_cast<float>(d.sky.valley);
    const float A = static_cast<float>(d.sky.arenaY);
    const WindLift& lift = p.fields->lifts[0];
    // The valley floor is not level, so its height is asked for at the very point, v 100, that the
    // two floor rows use.
    const float floorAt100 = CieloValleyFloor(d, 0.0f, 100.0f);
    struct Case {
        const char* name;
        float u, v, h;
        bool inside, onLift, nearEye;
    };
    // Each limit is bracketed by rows on both sides. The wind reaches between 5 and 7 blocks below
    // the valley floor. A lift's well ends between 3.1 and 3.3 from its centre, and its hold ends
    // just past 3 above its top. Near the eye, 3 above the arena counts and 4.5 does not. Being on
    // a lift or by the eye always goes with being inside.
    const Case cases[] = {
        {"beyond the rim", V + 1.0f, 0.0f, 100.0f, false, false, false},
        {"just inside the rim", V - 1.0f, 0.0f, 150.0f, true, false, false},
        {"seven under the valley floor", 0.0f, 100.0f, floorAt100 - 7.0f, false, false, false},
        {"five under the valley floor", 0.0f, 100.0f, floorAt100 - 5.0f, true, false, false},
        {"at a lift's foot", lift.x, lift.z, lift.y, true, true, false},
        {"the lift's lowest", lift.x + 3.1f, lift.z, lift.y - 1.5f, true, true, false},
        {"past the lift's well", lift.x + 3.3f, lift.z, lift.y, true, false, false},
        {"at the lift's top + 3", lift.x, lift.z, lift.top + 3.0f, true, true, false},
        {"over the lift's top + 3", lift.x, lift.z, lift.top + 3.2f, true, false, false},
        {"by the eye", 5.0f, 5.0f, A + 3.0f, true, false, true},
        {"over the eye", 5.0f, 5.0f, A + 4.5f, true, false, false},
    };
    for (const Case& c : cases) {
        const auto xz = LocalPointToWorld(p.Frame(), c.u, c.v);
        SkyWindState wind;
        // A value the query would not produce itself, so a point outside the valley passes only if
        // inside is really written back to 0.
        wind.inside = 7;
        const bool answered = CieloWindAt(*p.plan, Vector3(xz[0], c.h + 64.0f, xz[1]), wind);
        EXPECT_EQ(answered, c.inside) << c.name;
        EXPECT_EQ(wind.inside, c.inside ? 1 : 0) << c.name;
        EXPECT_EQ(wind.lift, c.onLift ? 1 : 0) << c.name;
        EXPECT_EQ(wind.nearEye, c.nearEye ? 1 : 0) << c.name;
        if (c.onLift) {
            // The shape stores the lift's top as a shape height, but the wind state reports world
            // y, hence the 64.
            EXPECT_FLOAT_EQ(wind.liftTopY, lift.top + 64.0f) << c.name;
        }
    }

    // A plan that is not a cielo's, or has lost its shape record, has no wind.
    const Vector3 eye(static_cast<float>(kSiteX), A + 64.0f, static_cast<float>(kSiteZ));
    // The frame below keeps a plain pointer to this definition, so it must stay alive until the
    // last query.
    ColossalDefinition other = CieloDefinition();
    other.shape = kShapeRaiz;
    // Copying a plan copies the shared pointer and not the frame behind it. Each variant therefore
    // gets its own frame, and the original plan stays intact for the positive check.
    DungeonPlan wrongShape = *p.plan;
    auto frame = std::make_shared<ColossalPlan>(p.Frame());
    frame->definition = &other;
    wrongShape.colossal = frame;
    DungeonPlan noRecord = *p.plan;
    auto bare = std::make_shared<ColossalPlan>(p.Frame());
    // Here the definition still says cielo and only the record is gone, so checking the shape
    // alone would not be enough.
    bare->shapeFields = std::monostate{};
    noRecord.colossal = bare;
    SkyWindState wind;
    EXPECT_TRUE(CieloWindAt(*p.plan, eye, wind));
    EXPECT_FALSE(CieloWindAt(wrongShape, eye, wind));
    EXPECT_FALSE(CieloWindAt(noRecord, eye, wind));
    // The first query succeeded and left inside at 1, so a 0 here shows that a refused query
    // clears the state and does not keep old wind.
    EXPECT_EQ(wind.inside, 0);
}

}  // namespace
