// The boss breakers: a boss in its own room takes the room's blocks, outside one only natural
// terrain no player touched; water is never let into a room unless the dungeon floods, where
// the sealed wall opens as a trench; the budget caps a step; chasers smash the wall ahead
// only where the session allows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bosses/boss_fixture.h"
#include "bosses/breaking/boss_breakers.h"
#include "bosses/breaking/chase_breaking.h"
#include "bosses/ground/kind_boss_scene.h"
#include "support/environment_value.h"
#include "world/column_source.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/structure_definitions.h"

namespace {

using bosses_testing::BossScene;
using bosses_testing::kBossAt;
using bosses_testing::kStep;
using bosses_testing::LogLinesWith;

// Stands above the tests so that it is constructed before any of them is registered; several tests
// below count log lines that begin with SONDA.
const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

// A generator with one dungeon plan around the origin whose boss room holds the boss.
class RoomSource : public ColumnSource {
public:
    // Kept non-const here so that a test can still change the plan; the search hands the same
    // object out as const.
    std::shared_ptr<DungeonPlan> plan = std::make_shared<DungeonPlan>();
    // The plan points at this member, so the plan's definition is valid only while the source
    // lives.
    DungeonDefinition definition;

    // The boss name goes into the definition, which is what ties the room to a species; a room
    // whose definition names another boss is not the boss's room.
    RoomSource(const std::string& boss, DungeonFlood flood)
    {
        definition.boss = boss;
        definition.flood = flood;
        plan->definition = &definition;
        // Wide and tall enough that the plan's own bounds do not cut the room's break box: the
        // plan's top is 80, the box's is 71.
        plan->minX = -40;
        plan->minY = 40;
        plan->minZ = -40;
        plan->maxX = 40;
        plan->maxY = 80;
        plan->maxZ = 40;
        DungeonRoom room;
        room.kind = kRoomBoss;
        // The break box reaches two blocks past the low sides and one past the high ones, so here
        // it spans -7 to 7 in x and z.
        room.minX = -5;
        room.minZ = -5;
        room.maxX = 6;
        room.maxZ = 6;
        room.minY = 64;
        room.maxY = 70;
        plan->rooms.push_back(room);
    }
    // Empty because the columns of the boss scene already exist; the source serves only the plan
    // search.
    void GenerateColumn(std::int32_t, std::int32_t, const std::array<ChunkSection*, kColumnSlotCount>&) override {}
    TerrainSample SampleTerrain(std::int32_t, std::int32_t) override { return {}; }
    SpawnSearchShape SpawnShape() const override { return {}; }
    // Ignores the point and the radius: every search gets the one plan.
    std::int32_t FindStructurePlansNear(std::int32_t, std::int32_t, std::int32_t,
                                        std::vector<std::shared_ptr<const DungeonPlan>>& out) override
    {
        out.push_back(plan);
        return 1;
    }
};

// One boss with its species at index 0, plus short names for the break call and the request lists
// it fills.
struct BreakScene {
    BossScene scene;
    // Points into the scene's creature vector, so adding another creature could leave it dangling;
    // the tests add none.
    creatures::Creature* boss = nullptr;

    explicit BreakScene(const std::string& id, bool breakRoom = true)
    {
        game::CreatureSpecies& s = scene.NewBossSpecies(id);
        s.boss.breakRoom = breakRoom;
        boss = &scene.AddBoss(0, kBossAt);
    }
    // Call it before the first break: the boss keeps the answer of its room search, even when it
    // found none. The plan takes the id of the species, so the room matches its boss.
    void GiveRoom(DungeonFlood flood)
    {
        scene.world.generator = std::make_unique<RoomSource>(scene.species[0].id, flood);
    }
    const game::CreatureSpecies& Species() const { return scene.species[0]; }
    std::uint32_t Break(const std::vector<Vector3i>& cells, std::uint32_t n)
    {
        // The last argument is the floor, the lowest layer that outside terrain may be taken from;
        // n is the limit of blocks for the call.
        return game::BreakBossBlocks(scene.creatures, *boss, Species(), scene.world, cells, n, 64);
    }
    // Breaks arrive as requests in three separate lists: blocks of the boss's room, natural
    // terrain and trench cells that let water in. The tests read the lists, so a block in the
    // wrong one shows up.
    std::vector<Vector3i>& Room() { return scene.creatures.changeRequests.bossBreaks; }
    std::vector<Vector3i>& Terrain() { return scene.creatures.changeRequests.brokenBlocks; }
    std::vector<Vector3i>& Trench() { return scene.creatures.changeRequests.bossFloods; }
};

bool Holds(const std::vector<Vector3i>& list, const Vector3i& cell)
{
    for (const Vector3i& c : list) {
        if (c.x == cell.x && c.y == cell.y && c.z == cell.z) return true;
    }
    return false;
}

TEST(BreakBossBlocks, OutsideARoomOnlyUntouchedNaturalTerrainAtOrAboveTheFloorGoesToTheTerrainList)
{
    BreakScene b("rompe_terreno");
    b.scene.Put(3, 64, 3, blocks::kDirt);
    b.scene.Put(4, 64, 3, blocks::kPlanks);            // not natural
    // SetBlock leaves an edit record, while Put stands for generated terrain. The stone would
    // otherwise count as untouched and be taken.
    b.scene.world.SetBlock(5, 64, 3, blocks::kStone);  // a changed block
    BlockId edited = blocks::kAir;
    // Checks the premise: without the record, the refusal of this cell would prove nothing.
    ASSERT_TRUE(b.scene.world.FindEditedBlock(5, 64, 3, edited));
    b.scene.Put(6, 64, 3, blocks::kStone);
    b.scene.Put(6, 65, 3, blocks::kWater);  // beside water
    // In order: natural stone below the floor of 64, planks, the edited block, stone with water
    // above it, the dirt that may go, the same dirt again, and air. Only the dirt counts, and
    // once, so the result is 1; the limit of 12 is never what stops a cell.
    const std::vector<Vector3i> cells{{3, 63, 3}, {4, 64, 3}, {5, 64, 3}, {6, 64, 3}, {3, 64, 3},
                                      {3, 64, 3}, {0, 65, 0}};
    EXPECT_EQ(b.Break(cells, 12), 1u);
    ASSERT_EQ(b.Terrain().size(), 1u);
    EXPECT_TRUE(Holds(b.Terrain(), {3, 64, 3}));
    EXPECT_TRUE(b.Room().empty());
    // Already queued: not again.
    EXPECT_EQ(b.Break(cells, 12), 0u);
}

TEST(BreakBossBlocks, InItsRoomTheBossTakesAnyBreakableBlockOfTheBoxUpToTheLimit)
{
    BreakScene b("rompe_sala");
    b.GiveRoom(kDungeonFloodNone);
    // The row stands at z 7, one past the room's last z of 6: it is the room's wall, which the
    // break box still covers.
    for (std::int32_t x = 0; x <= 6; ++x) b.scene.Put(x, 65, 7, blocks::kCobblestone);
    b.scene.Put(9, 65, 7, blocks::kCobblestone);  // outside the box (x up to 7)
    b.scene.Put(2, 65, 6, blocks::kChest);
    // The first two are refused, one for lying outside the box and one for being a chest, and they
    // use up none of the limit. The next three fill it, so (3, 65, 7) stays although it could be
    // broken.
    const std::vector<Vector3i> cells{{9, 65, 7}, {2, 65, 6}, {0, 65, 7}, {1, 65, 7}, {2, 65, 7}, {3, 65, 7}};
    EXPECT_EQ(b.Break(cells, 3), 3u);
    EXPECT_TRUE(b.Terrain().empty());
    ASSERT_EQ(b.Room().size(), 3u);
    EXPECT_TRUE(Holds(b.Room(), {0, 65, 7}));
    EXPECT_TRUE(Holds(b.Room(), {2, 65, 7}));
    EXPECT_FALSE(Holds(b.Room(), {9, 65, 7}));
    EXPECT_FALSE(Holds(b.Room(), {3, 65, 7}));
}

TEST(BreakBossBlocks, ARoomBelowThePlansSurfaceKeepsThreeBlocksOfRoof)
{
    struct Case {
        const char* what;
        std::int32_t surface;
        std::int32_t highestTaken;
    };
    const Case cases[] = {
        {"the room reaches the surface", 0, 71},   // the room's top + 1
        {"a buried room, surface at 72", 72, 69},  // surface - 3
    };
    for (const Case& c : cases) {
        BreakScene b("sala_enterrada");
        b.GiveRoom(kDungeonFloodNone);
        // The cast holds because GiveRoom installed a RoomSource. The surface has to be set before
        // the first break, as the box is worked out once and kept.
        static_cast<RoomSource&>(*b.scene.world.generator).plan->entranceY = c.surface;
        std::vector<Vector3i> column;
        // Nine cells, from below both expected tops to above them; with a limit of 12 the roof
        // rule alone decides where the breaking ends.
        for (std::int32_t y = 66; y <= 74; ++y) {
            b.scene.Put(0, y, 7, blocks::kCobblestone);
            column.push_back({0, y, 7});
        }
        b.Break(column, 12);
        // Starting at 0 makes the check fail if nothing at all was broken.
        std::int32_t highest = 0;
        for (const Vector3i& cell : b.Room()) highest = std::max(highest, cell.y);
        EXPECT_EQ(highest, c.highestTaken) << c.what;
    }
}

TEST(BreakBossBlocks, NothingBreaksForAClientABossWithoutBreakRoomAConfinedBossWithoutARoomOrOnAServerThatKeepsItsBlocks)
{
    struct Case {
        const char* what;
        bool breakRoom;
        bool client;
        bool confined;
        std::uint32_t n;
        std::uint32_t broken;
        // Defaults to true so that only the last row has to name it.
        bool serverAllows = true;
    };
    // The first row is the control: one dirt block, no room, and it breaks. Each later row changes
    // a single field of it, so a 0 can be put down to that field.
    const Case cases[] = {
        {"a free boss with breakRoom", true, false, false, 4, 1},
        {"a joined client", true, true, false, 4, 0},
        {"no breakRoom", false, false, false, 4, 0},
        {"confined with no room found", true, false, true, 4, 0},
        {"a limit of 0", true, false, false, 0, 0},
        {"outside its room on a server that keeps its blocks", true, false, false, 4, 0, false},
    };
    for (const Case& c : cases) {
        BreakScene b("rompe_puertas", c.breakRoom);
        b.scene.creatures.joinedClient = c.client ? 1 : 0;
        b.scene.creatures.changeRequests.bossesBreakBlocks = c.serverAllows;
        b.boss->confined = c.confined ? 1 : 0;
        b.scene.Put(3, 64, 3, blocks::kDirt);
        EXPECT_EQ(b.Break({{3, 64, 3}}, c.n), c.broken) << c.what;
    }
}

// A stone cell inside the room, sealed by water on all six sides, right where the body reaches.
void SealedWallInReach(BreakScene& b)
{
    // Lies within the room's bounds, so it counts as a room block; what decides its fate is the
    // water.
    const Vector3i wall{0, 65, 1};
    b.scene.Put(wall.x, wall.y, wall.z, blocks::kStone);
    // Offsets to the six face neighbours; with water on each, the cell touches it whichever side
    // is looked at first.
    const std::int32_t faces[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& d : faces) b.scene.Put(wall.x + d[0], wall.y + d[1], wall.z + d[2], blocks::kWater);
}

TEST(BreakBlocksAlongBody, ARoomBlockTouchingWaterIsKeptUnlessTheDungeonFloodsThenItOpensAsATrench)
{
    struct Case {
        const char* id;
        DungeonFlood flood;
        std::size_t trench;
        const char* line;
    };
    // The species id is part of each expected line, so neither case can count the other's output.
    // The dry line stops at the bracket, which leaves the details after it free.
    const Case cases[] = {
        {"sala_seca", kDungeonFloodNone, 0,
         "SONDA jefe: sala_seca no rompe la sala: lo que toca ("},
        {"sala_anegada", kDungeonFloodArena, 1, "SONDA jefe: sala_anegada abre 1 bloques de la trinchera (agua)"},
    };
    for (const Case& c : cases) {
        BreakScene b(c.id);
        b.GiveRoom(c.flood);
        SealedWallInReach(b);
        // The log is shared by the whole run, so the test compares counts before and after instead
        // of expecting a total.
        const std::size_t before = LogLinesWith(c.line);
        // A little over one second of steps. The trench must still hold the cell once and the line
        // must appear once, so repeated steps neither queue it again nor flood the log.
        for (int k = 0; k < 61; ++k) {
            game::BreakBlocksAlongBody(b.scene.creatures, *b.boss, b.Species(), b.scene.world, kStep, true, 1.0f);
        }
        EXPECT_TRUE(b.Room().empty()) << c.id;
        EXPECT_TRUE(b.Terrain().empty()) << c.id;
        ASSERT_EQ(b.Trench().size(), c.trench) << c.id;
        if (c.trench > 0) {
            EXPECT_TRUE(Holds(b.Trench(), {0, 65, 1})) << c.id;
        }
        EXPECT_EQ(LogLinesWith(c.line), before + 1) << c.id;
    }
}

TEST(BreakBlocksAroundBody, WithTheBudgetAt39AStepTakesAtMost12AndTheWallComesDownRowByRow)
{
    BreakScene b("muro_delante");
    b.GiveRoom(kDungeonFloodNone);
    // 6 rows of 7 by 4 make 168 blocks, all within the room's box, so neither the box nor a thin
    // wall explains a count of 12.
    for (std::int32_t y = 64; y <= 69; ++y) {
        for (std::int32_t x = -3; x <= 3; ++x) {
            for (std::int32_t z = 1; z <= 4; ++z) b.scene.Put(x, y, z, blocks::kCobblestone);
        }
    }
    // The step adds 40 per second, about 0.67, and each block costs 1: 39 + 0.67 - 12 leaves about
    // 27.67.
    b.boss->boss.breakCharge = 39.0f;
    EXPECT_EQ(game::BreakBlocksAroundBody(b.scene.creatures, *b.boss, b.Species(), b.scene.world, kStep, true, false),
              12u);
    EXPECT_EQ(b.Room().size(), 12u);
    EXPECT_NEAR(b.boss->boss.breakCharge, 39.0f + 40.0f * kStep - 12.0f, 1e-4f);
    for (const Vector3i& cell : b.Room()) EXPECT_GE(cell.y, 65) << "the first layer is one block up";
    // Not wanting to break empties the budget: nothing the next step.
    EXPECT_EQ(game::BreakBlocksAroundBody(b.scene.creatures, *b.boss, b.Species(), b.scene.world, kStep, false, false),
              0u);
    EXPECT_FLOAT_EQ(b.boss->boss.breakCharge, 0.0f);
}

// A chaser in front of a stone wall, with the flags that decide whether it may break as
// constructor arguments.
struct ChaseScene {
    BossScene scene;
    creatures::Creature* chaser = nullptr;

    ChaseScene(bool bossBlock, bool uniqueSection, bool breakRoom)
    {
        game::CreatureSpecies& s = scene.NewBossSpecies("perseguidor");
        // Overrides the boss flag that NewBossSpecies sets. The flags are written before AddBoss,
        // which initialises the creature from the species.
        s.boss.present = bossBlock;
        s.boss.breakRoom = breakRoom;
        s.unique.valid = uniqueSection;
        chaser = &scene.AddBoss(0, kBossAt);
        // Set by hand, since nothing in this scene runs the AI that would start a chase.
        chaser->chaseTimer = 5.0f;
        chaser->moving = 1;
        // A wall one block ahead (the body reaches 0.6, the wall stands 1.2 ahead).
        for (std::int32_t y = 63; y <= 67; ++y) {
            // The bottom row, at y 63, is level with the floor's top layer: it gives the chaser
            // something below its feet that it must leave alone.
            for (std::int32_t x = -2; x <= 2; ++x) scene.Put(x, y, 1, blocks::kStone);
        }
    }
    // Adds up what each step reports. Steps last 1/60 second, so 120 of them are two seconds.
    std::uint32_t Chase(int steps)
    {
        std::uint32_t taken = 0;
        for (int k = 0; k < steps; ++k) {
            taken += game::BreakBlocksWhileChasing(scene.creatures, *chaser, scene.species[0], scene.world, kStep);
        }
        return taken;
    }
};

TEST(BreakBlocksWhileChasing, OnlyBossesAndUniquesWithoutBreakRoomAndOnlyWhileTheSessionAllowsIt)
{
    struct Case {
        const char* what;
        bool boss;
        bool unique;
        bool breakRoom;
        bool allowed;
        bool breaks;
    };
    // The three refusing rows each differ from the first in one flag, while the unique creature
    // shows that no boss block is needed.
    const Case cases[] = {
        {"a boss on a solo world", true, false, false, true, true},
        {"a unique creature", false, true, false, true, true},
        {"an ordinary creature", false, false, false, true, false},
        {"a room breaker (its body breaks instead)", true, false, true, true, false},
        {"a server with bossesBreakBlocks off", true, false, false, false, false},
    };
    for (const Case& c : cases) {
        ChaseScene s(c.boss, c.unique, c.breakRoom);
        s.scene.creatures.changeRequests.bossesBreakBlocks = c.allowed;
        // The reported count and the request list must agree, so a step cannot claim blocks it did
        // not queue or queue them unreported.
        EXPECT_EQ(s.Chase(120) > 0, c.breaks) << c.what;
        EXPECT_EQ(s.scene.creatures.changeRequests.brokenBlocks.empty(), !c.breaks) << c.what;
    }
}

TEST(BreakBlocksWhileChasing, NeverDigsBelowTheFeetNorTakesAChestOrIronBars)
{
    struct Case {
        const char* what;
        BlockId left;   // at (-1, 65, 1)
        BlockId right;  // at (0, 65, 1)
        std::vector<Vector3i> taken;
    };
    // The rest of the wall is stone in both rows. In the second, the list stays empty, so the
    // chaser does not take the stone around the bars and the chest instead.
    const Case cases[] = {
        {"a stone wall", blocks::kStone, blocks::kStone, {{-1, 65, 1}, {0, 65, 1}}},
        {"an iron-bar seal and a chest", blocks::kIronBars, blocks::kChest, {}},
    };
    for (const Case& c : cases) {
        ChaseScene s(true, false, false);
        s.scene.Put(-1, 65, 1, c.left);
        s.scene.Put(0, 65, 1, c.right);
        // Ten seconds, long enough for a slow or repeated break to show; still no more than the
        // two listed cells may be queued.
        s.Chase(600);
        const std::vector<Vector3i>& taken = s.scene.creatures.changeRequests.brokenBlocks;
        ASSERT_EQ(taken.size(), c.taken.size()) << c.what;
        for (const Vector3i& cell : c.taken) EXPECT_TRUE(Holds(taken, cell)) << c.what;
    }
    // At least one rather than exactly one, because other chase scenes use the same species id and
    // write to the same log.
    EXPECT_GE(LogLinesWith("SONDA rompe: perseguidor rompe 2 bloques al perseguir"), 1u);
}

TEST(BreakBlocksWhileChasing, RoomBreakersStillQueueWhenChasersMayNot)
{
    BreakScene b("sala_sin_permiso");
    b.GiveRoom(kDungeonFloodNone);
    // The same switch that stops a boss outside its room in the table above; the cell here is in
    // the room's wall, and goes to the room list regardless.
    b.scene.creatures.changeRequests.bossesBreakBlocks = false;
    b.scene.Put(0, 65, 7, blocks::kCobblestone);
    EXPECT_EQ(b.Break({{0, 65, 7}}, 4), 1u);
    EXPECT_EQ(b.Room().size(), 1u);
}

}  // namespace
