/*
 * Checks the blocks that dungeon plans leave in the terrain. DungeonArea runs the real planner,
 * keeps one suitable plan and generates columns when At first asks for them; its tests take their
 * coordinates from the plan's rooms, so no site is written into them. HandCarve skips planner and
 * world generation and calls CarveDungeon on one prepared column, where exact heights are known. A
 * further test compares column fingerprints between visiting orders and threads.
 */
#include "worldgen/dungeon_carving.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "column_fixture.h"
#include "dungeons/dungeon_definitions.h"
#include "dungeons/dungeon_layout.h"
#include "settlement_fixture.h"
#include "support/temp_folder.h"
#include "worldgen/biomes.h"
#include "worldgen/dungeon_sites.h"
#include "worldgen/feature_builders.h"
#include "worldgen/plan_inputs.h"

namespace {

// Shared by every DungeonArea, so areas with equal definitions are expected to plan the same
// dungeons; Fingerprints builds on that.
constexpr std::int32_t kSeed = 7;

std::vector<DungeonDefinition> CryptDefinitions(DungeonFlood flood)
{
    DungeonDefinition crypt;
    crypt.id = "cripta";
    // Every biome bit set except the trench's.
    crypt.biomes = ~(1ull << biome::kAbyssalTrench);
    crypt.floors = 2;
    crypt.rooms = 6;
    crypt.flood = flood;
    // One block for every structural part, so a check need not know whether a cell got the wall or
    // its alternative. The light differs in order to be told apart.
    crypt.theme.wall = crypt.theme.wallAlt = crypt.theme.floor = crypt.theme.ceiling = crypt.theme.pillar =
        blocks::kCobblestone;
    crypt.theme.light = blocks::kLantern;
    return {crypt};
}

// A fresh generator with one crypt definition and the real planner; columns generated whole on demand.
struct DungeonArea {
    GenerationStateGuard guard;
    // The generator keeps the address of this vector, so it is declared before the world to
    // outlive it, and a DungeonArea must not be copied or moved.
    std::vector<DungeonDefinition> definitions;
    PlannerWorld world{kSeed};
    // Stays null when the search finds no suitable plan, so tests assert it before use.
    DungeonPlanPtr plan;
    // Columns already generated. A change to the generator does not reach them, so settings must
    // be final before the first At.
    std::map<std::pair<std::int32_t, std::int32_t>, std::unique_ptr<TestColumn>> columns;

    explicit DungeonArea(DungeonFlood flood) : DungeonArea(CryptDefinitions(flood)) {}

    explicit DungeonArea(std::vector<DungeonDefinition> list) : definitions(std::move(list))
    {
        world.generator.dungeonDefinitions = &definitions;
        world.generator.dungeonPlanner = MakeDungeonPlanner();
        std::vector<DungeonPlanPtr> plans;
        FindStructurePlansNear(world.generator, 0, 0, 2600, plans);
        for (const DungeonPlanPtr& p : plans) {
            // The tests read room 1 as the boss room and room 2 as the treasure room, so a plan
            // needs at least three rooms. The first plan that fits is taken.
            if (p && !p->colossal && p->rooms.size() >= 3 && p->rooms[2].minY > 8) {
                plan = p;
                break;
            }
        }
    }

    BlockId At(std::int32_t x, std::int32_t y, std::int32_t z)
    {
        // FloorDiv and the mask below agree for negative coordinates: x -5 is in column -1 at cell
        // 27, and -32 + 27 is -5 again.
        const std::pair<std::int32_t, std::int32_t> key{FloorDiv(x, 32), FloorDiv(z, 32)};
        auto found = columns.find(key);
        if (found == columns.end()) {
            auto column = std::make_unique<TestColumn>(key.first, key.second, 0);
            world.generator.GenerateColumn(key.first, key.second, column->slots);
            found = columns.emplace(key, std::move(column)).first;
        }
        return found->second->At(x & 31, y, z & 31);
    }
};

TEST(DungeonCarving, EntranceAndTreasureRoomAreCarvedAndFloodedByTheMode)
{
    // The expected filling of the two rooms for each flood mode; the arena mode fills the boss
    // room alone.
    struct Case {
        DungeonFlood flood;
        BlockId treasureInside;
        BlockId bossInside;
    };
    for (const Case c : {Case{kDungeonFloodNone, blocks::kAir, blocks::kAir},
                         Case{kDungeonFloodArena, blocks::kAir, blocks::kWater},
                         Case{kDungeonFloodAll, blocks::kWater, blocks::kWater}}) {
        DungeonArea area(c.flood);
        ASSERT_NE(area.plan, nullptr);
        const DungeonPlan& plan = *area.plan;
        const DungeonRoom& treasure = plan.rooms[2];
        const DungeonRoom& boss = plan.rooms[1];
        const std::int32_t cx = (treasure.minX + treasure.maxX) / 2;
        const std::int32_t cz = (treasure.minZ + treasure.maxZ) / 2;
        // Three chests stand on the floor row, two blocks apart, in a line two blocks past the
        // room's centre.
        for (const std::int32_t dx : {-2, 0, 2}) {
            EXPECT_EQ(area.At(cx + dx, treasure.minY, cz + 2), blocks::kChest) << c.flood << " " << dx;
        }
        // A corner of the room, clear of the chests. minX is already an open cell, with the wall
        // one block further out.
        EXPECT_EQ(area.At(treasure.minX, treasure.minY + 1, treasure.minZ + 1), c.treasureInside) << c.flood;
        // Flooded rooms other than the arena keep an air layer under the ceiling.
        EXPECT_EQ(area.At(treasure.minX, treasure.maxY - 1, treasure.minZ + 1), blocks::kAir) << c.flood;
        // maxY is the ceiling row itself, so the highest open row is maxY - 1.
        EXPECT_EQ(area.At(treasure.minX, treasure.maxY, treasure.minZ + 1), blocks::kCobblestone) << c.flood;
        // The arena's middle stays open from the floor to below its hanging cages.
        const std::int32_t bx = (boss.minX + boss.maxX) / 2;
        const std::int32_t bz = (boss.minZ + boss.maxZ) / 2;
        EXPECT_EQ(area.At(bx, boss.minY + 2, bz), c.bossInside) << c.flood;
        EXPECT_EQ(area.At(bx, boss.maxY - 3, bz), c.bossInside) << c.flood;

        const std::int32_t ex = plan.entranceX;
        const std::int32_t ey = plan.entranceY;
        // The lit pillars stand one block in front of the stair's top cell.
        const std::int32_t ez = plan.entranceZ - 1;
        // An extended plan has the wider and taller entrance: pillars 3 to each side with the
        // light 7 up, instead of 2 and 6.
        const std::int32_t side = plan.extended != 0 ? 3 : 2;
        const std::int32_t lightUp = plan.extended != 0 ? 7 : 6;
        for (const std::int32_t s : {-side, side}) {
            EXPECT_EQ(area.At(ex + s, ey, ez), blocks::kCobblestone) << c.flood;
            EXPECT_EQ(area.At(ex + s, ey + lightUp, ez), blocks::kLantern) << c.flood;
        }
        // The stair's top cell is open, or water when the whole dungeon is flooded.
        EXPECT_EQ(area.At(ex, ey, plan.entranceZ), c.flood == kDungeonFloodAll ? blocks::kWater : blocks::kAir)
            << c.flood;
    }
}

// The game's own dungeon files, one of each flood mode, each sited wherever the fixed seed
// offers a site: the stair and the treasure room are carved, and water fills what the mode floods.
TEST(DungeonCarving, ShippedDungeonsAreCarvedAndFloodedByTheirMode)
{
    std::vector<DungeonDefinition> shipped;
    std::vector<std::string> problems;
    LoadDungeonDefinitions(shipped, (testing_support::SourceFolder() / "mods").string(), problems);
    // A definition file with a problem stops the test here, with the first message shown.
    ASSERT_TRUE(problems.empty()) << problems.front();
    for (const char* id : {"cripta_olvidada", "cripta_del_pantano", "cripta_de_la_fosa"}) {
        const auto found =
            std::find_if(shipped.begin(), shipped.end(), [&](const DungeonDefinition& d) { return d.id == id; });
        ASSERT_NE(found, shipped.end()) << id;
        DungeonDefinition definition = *found;
        // Only the siting rules are replaced, so that the fixed seed can offer a site. Rooms,
        // theme and flood mode stay as loaded, since they are what is tested.
        definition.biomes = ~(1ull << biome::kAbyssalTrench);
        definition.kmMin = 0.0f;
        definition.kmMax = kDungeonBandEndKm;
        definition.y = 0;  // planned from the site's ground
        definition.weight = 1;
        DungeonArea area({definition});
        // Set after the constructor's plan search but before the first At, which is early enough
        // because the columns are generated there.
        area.world.generator.settlementHook = true;  // as in a World that places the furniture
        ASSERT_NE(area.plan, nullptr) << id;
        const DungeonPlan& plan = *area.plan;
        ASSERT_NE(plan.extended, 0) << id;
        const DungeonFlood flood = definition.flood;
        const BlockId floodedBlock = blocks::kWater;
        const DungeonRoom& treasure = plan.rooms[2];
        const DungeonRoom& boss = plan.rooms[1];
        const std::int32_t cx = (treasure.minX + treasure.maxX) / 2;
        const std::int32_t cz = (treasure.minZ + treasure.maxZ) / 2;
        EXPECT_EQ(area.At(cx, treasure.minY, cz + 2), blocks::kChest) << id;
        // One block above the floor, so under water when the whole dungeon is flooded. The row
        // below the ceiling must hold air in all three modes.
        EXPECT_EQ(area.At(cx, treasure.minY + 1, cz), flood == kDungeonFloodAll ? floodedBlock : blocks::kAir) << id;
        EXPECT_EQ(area.At(cx, treasure.maxY - 1, cz), blocks::kAir) << id;
        const std::int32_t bx = (boss.minX + boss.maxX) / 2;
        const std::int32_t bz = (boss.minZ + boss.maxZ) / 2;
        EXPECT_EQ(area.At(bx, boss.minY + 2, bz), flood == kDungeonFloodNone ? blocks::kAir : floodedBlock) << id;
        EXPECT_EQ(area.At(plan.entranceX, plan.entranceY, plan.entranceZ),
                  flood == kDungeonFloodAll ? floodedBlock : blocks::kAir)
            << id;
        // The entrance room's link stone stands on its platform as furniture placeholders, lit at the top.
        const auto link = std::find_if(plan.pieces.begin(), plan.pieces.end(), [](const PlannedFurniture& p) {
            return std::string_view(p.name) == "link_stone";
        });
        ASSERT_NE(link, plan.pieces.end()) << id;
        // The piece fills two cells: a plain placeholder below and a light-giving one above.
        EXPECT_EQ(area.At(link->x, link->y, link->z), blocks::kFurniture) << id;
        EXPECT_EQ(area.At(link->x, link->y + 1, link->z), blocks::kFurnitureLight) << id;
    }
}

// Generates the listed columns in one fresh area, forwards or backwards. Results are stored by
// position in the list and not by visit, so both directions can be compared directly.
std::vector<std::uint64_t> Fingerprints(const std::vector<std::pair<std::int32_t, std::int32_t>>& order, bool reverse)
{
    DungeonArea area(kDungeonFloodArena);
    std::vector<std::uint64_t> prints(order.size());
    for (std::size_t n = 0; n < order.size(); ++n) {
        // With five columns, a reversed run visits 4, 3, 2, 1, 0.
        const std::size_t i = reverse ? order.size() - 1 - n : n;
        // Generated straight into a new column instead of through At, so a column listed twice is
        // generated twice.
        TestColumn column(order[i].first, order[i].second, 0);
        area.world.generator.GenerateColumn(order[i].first, order[i].second, column.slots);
        prints[i] = column.Fingerprint();
    }
    return prints;
}

TEST(DungeonCarving, SameColumnsInAnyOrderOnAnyThread)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> order;
    {
        // The probe only supplies coordinates. Its guard and generator end with this block, before
        // the compared runs begin.
        const DungeonArea probe(kDungeonFloodArena);
        ASSERT_NE(probe.plan, nullptr);
        const DungeonRoom& treasure = probe.plan->rooms[2];
        const std::int32_t cx = FloorDiv(treasure.minX, 32);
        const std::int32_t cz = FloorDiv(treasure.minZ, 32);
        // The column of the treasure room's lowest corner and its three neighbours towards larger
        // x and z, so the carving is also compared across column borders.
        for (std::int32_t dz = 0; dz <= 1; ++dz)
            for (std::int32_t dx = 0; dx <= 1; ++dx) order.emplace_back(cx + dx, cz + dz);
        order.emplace_back(FloorDiv(probe.plan->entranceX, 32), FloorDiv(probe.plan->entranceZ, 32));
    }
    const std::vector<std::uint64_t> forward = Fingerprints(order, false);
    std::vector<std::uint64_t> backward;
    // Joined at once, so the two runs never overlap: this checks that the result does not depend
    // on the thread, not that two threads can generate together.
    std::thread worker([&] { backward = Fingerprints(order, true); });
    worker.join();
    EXPECT_EQ(forward, backward);
}

// A hand plan over stone ground at 60: one room reaching from 56 to 66.
struct HandCarve {
    GenerationStateGuard guard;
    WorldGenerator generator{1};
    DungeonDefinition definition = CryptDefinitions(kDungeonFloodNone)[0];
    DungeonPlan plan;
    TestColumn column{0, 0, 0};
    // One ground height per cell. CarveDungeon gets these apart from the blocks, so a test that
    // raises the ground must change both.
    std::vector<std::int32_t> surface = std::vector<std::int32_t>(32 * 32, 60);

    HandCarve()
    {
        generator.lowHeight = false;
        // Walls differ from the cobblestone floor and ceiling, so the checks can tell them apart.
        definition.theme.wall = definition.theme.wallAlt = blocks::kMossyStone;
        // Points at this object's own member, so a HandCarve must stay where it was built.
        plan.definition = &definition;
        // Kind, then the lower and the upper corner. Open cells run from x 10 to 19 and y 57 to
        // 65; the walls stand at 9 and 20, the floor is row 56 and the ceiling row 66.
        plan.rooms.push_back({kRoomOrdinary, 10, 57, 10, 20, 66, 20});
        plan.entranceX = 1000;  // far away
        // The plan's box also takes in the walls and floor, hence 9 and 56 where the room starts
        // at 10 and 57.
        plan.minX = 9, plan.minY = 56, plan.minZ = 9, plan.maxX = 20, plan.maxY = 66, plan.maxZ = 20;
        for (int x = 0; x < 32; ++x)
            for (int z = 0; z < 32; ++z)
                for (std::int32_t y = 0; y <= 60; ++y) SetColumnBlock(column.Origin(), x, y, z, blocks::kStone);
    }
};

TEST(DungeonCarving, WallsReplaceGroundButNeverRiseIntoOpenAir)
{
    HandCarve hand;
    CarveDungeon(hand.generator, hand.plan, 0, 0, hand.column.Origin(), hand.surface.data());
    // Wall lights hang at 60 on z 12 and 17; z 14 is plain wall.
    EXPECT_EQ(hand.column.At(9, 60, 12), blocks::kLantern);
    EXPECT_EQ(hand.column.At(9, 58, 14), blocks::kMossyStone);
    EXPECT_EQ(hand.column.At(9, 60, 14), blocks::kMossyStone);
    // The ground ends at 60, so the wall does too, although the room reaches up to 66.
    EXPECT_EQ(hand.column.At(9, 61, 14), blocks::kAir);
    EXPECT_EQ(hand.column.At(12, 56, 12), blocks::kCobblestone);  // the floor
    EXPECT_EQ(hand.column.At(12, 58, 12), blocks::kAir);
    EXPECT_EQ(hand.column.At(12, 66, 12), blocks::kAir);  // no ceiling in the open

    // Under a hill the same wall is built up to the ceiling.
    HandCarve hill;
    // Stone already fills 0 to 60, so only the rows above are added.
    for (int x = 0; x < 32; ++x)
        for (int z = 0; z < 32; ++z)
            for (std::int32_t y = 61; y <= 80; ++y) SetColumnBlock(hill.column.Origin(), x, y, z, blocks::kStone);
    // Without this the carver would still be told that the ground is at 60, whatever the blocks
    // say.
    std::fill(hill.surface.begin(), hill.surface.end(), 80);
    CarveDungeon(hill.generator, hill.plan, 0, 0, hill.column.Origin(), hill.surface.data());
    EXPECT_EQ(hill.column.At(9, 64, 14), blocks::kMossyStone);
    EXPECT_EQ(hill.column.At(12, 66, 12), blocks::kCobblestone);
    EXPECT_EQ(hill.column.At(12, 65, 12), blocks::kAir);
}

TEST(DungeonCarving, DeepPassWritesNothingAtTheBottomRows)
{
    HandCarve hand;
    // The same room moved down: its floor is row -448, its lowest open row -447 and its ceiling
    // -440.
    hand.plan.rooms[0] = {kRoomOrdinary, 10, -447, 10, 20, -440, 20};
    hand.plan.minY = -448, hand.plan.maxY = -440;
    // This flag is global state and not an argument, so it goes on before rows below 0 are filled
    // and off again after the carve.
    threadGeneration.deepRange = true;
    for (int x = 0; x < 32; ++x)
        for (int z = 0; z < 32; ++z)
            for (std::int32_t y = -448; y <= -440; ++y) SetColumnBlock(hand.column.Origin(), x, y, z, blocks::kStone);
    threadGeneration.deepRange = true;
    CarveDungeon(hand.generator, hand.plan, 0, 0, hand.column.Origin(), hand.surface.data());
    threadGeneration.deepRange = false;
    // Both the open cell and the wall at -446 stay stone, and carving starts at -445. Rows -448 to
    // -446 are the ones the deep layer tests expect to be solid void stone.
    EXPECT_EQ(hand.column.At(12, -446, 12), blocks::kStone);
    EXPECT_EQ(hand.column.At(9, -446, 12), blocks::kStone);
    EXPECT_EQ(hand.column.At(9, -445, 12), blocks::kMossyStone);
    EXPECT_EQ(hand.column.At(12, -445, 12), blocks::kAir);
}

}  // namespace
