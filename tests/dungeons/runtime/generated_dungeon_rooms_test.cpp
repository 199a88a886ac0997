// A Cripta olvidada as the real planner lays it out and the generator carves it, fetched through
// the World like in play: entering a room bars every cell of its doorways and winning it gives
// back exactly what was carved; the skull gate the carver set is found and dissolved whole.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dungeons/dungeon_definitions.h"
#include "dungeons/dungeon_layout.h"
#include "dungeons/runtime/dungeon_openings.h"
#include "dungeons/runtime/dungeon_rooms.h"
#include "support/temp_folder.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "worldgen/biomes.h"
#include "worldgen/column_fixture.h"
#include "worldgen/world_column_source.h"

namespace {

// Holds one generated dungeon and the world around it. The generator keeps a pointer to
// definitions, so that vector is declared before world and outlives it, and the struct must stay
// where it was built. plan stays null when the search finds nothing fitting, which is why each
// test asserts it before touching anything else.
struct GeneratedCrypt {
    GenerationStateGuard guard;
    std::vector<DungeonDefinition> definitions;
    World world;
    std::shared_ptr<const DungeonPlan> plan;

    GeneratedCrypt()
    {
        std::vector<DungeonDefinition> all;
        std::vector<std::string> problems;
        LoadDungeonDefinitions(all, (testing_support::SourceFolder() / "mods").string(), problems);
        for (DungeonDefinition& d : all) {
            if (d.id != "cripta_olvidada") continue;
            // Every bit of the 64-bit mask is set except the trench's. The change is made on the
            // loaded entry before the copy is pushed, so the planner sees the widened mask.
            d.biomes = ~(1ull << biome::kAbyssalTrench);  // anywhere on land, so one lies near
            definitions.push_back(d);
        }
        GenerationParams params;
        params.seed = 7;
        GeneratorInputs inputs;
        // Borrowed, not copied: the vector has to be complete here and stay alive as long as the
        // generator does.
        inputs.dungeonDefinitions = &definitions;
        inputs.dungeonPlanner = MakeDungeonPlanner();
        world.generator = std::make_unique<WorldColumnSource>(params, inputs);
        std::vector<std::shared_ptr<const DungeonPlan>> plans;
        world.FindStructurePlansNear(0, 0, 2600, plans);
        // Takes the first normal-sized plan that has both a key room and boss doors, since the
        // gate test needs doors to look at. A negative keyRoom fails the check, and null entries
        // are passed over.
        for (const auto& p : plans)
            if (p && !p->colossal && p->keyRoom >= 0 && !p->bossDoors.empty()) {
                plan = p;
                break;
            }
        // LoadColumns reads the plan's bounds, so it must not run without one. A constructor
        // cannot use ASSERT macros, so a failed search is left for the tests to report.
        if (plan) LoadColumns();
    }

    // The columns under the plan, generated whole.
    void LoadColumns()
    {
        // One bit per slot, all set: with 4 slots, (1 << 4) - 1 = 15, binary 1111.
        const std::uint32_t mask = (1u << kColumnSlotCount) - 1u;
        // Bounds are widened by 2 blocks on each side and both ends are inclusive, so columns that
        // the border only just touches are generated too.
        for (std::int32_t cx = ColumnOf(plan->minX - 2); cx <= ColumnOf(plan->maxX + 2); ++cx) {
            for (std::int32_t cz = ColumnOf(plan->minZ - 2); cz <= ColumnOf(plan->maxZ + 2); ++cz) {
                ChunkColumn& column = world.blocks.columns[ColumnKey(cx, cz)];
                std::array<ChunkSection*, kColumnSlotCount> pointers{};
                for (int s = 0; s < kColumnSlotCount; ++s) {
                    if ((mask & (1u << s)) == 0) continue;
                    column.slots[s].ready = 1;
                    // Slot indices start at 0 while section heights can be negative: slot
                    // kSlotOfYZero becomes section 0, and the slot below it becomes section -1.
                    column.slots[s].section = std::make_unique<ChunkSection>(cx, s - kSlotOfYZero, cz);
                    // The column owns the section; the generator only gets this raw pointer to
                    // fill it.
                    pointers[s] = column.slots[s].section.get();
                }
                world.generator->GenerateColumn(cx, cz, pointers);
                // Has to follow GenerateColumn, because the heights come from the blocks it has
                // just written.
                ComputeColumnHeights(column);
            }
        }
    }

    // Reads the blocks as they are now, so calls made before and after a change can be compared
    // directly. Keying by position means a cell shared by two doors counts once. The plan must not
    // be null.
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, BlockId> OpeningsOf(std::uint16_t room) const
    {
        std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, BlockId> cells;
        for (const DungeonDoor& door : plan->doors)
            if (door.room == room)
                ForEachOpeningBlock(door, [&](const Vector3i& p) { cells[{p.x, p.y, p.z}] = world.GetBlock(p.x, p.y, p.z); });
        return cells;
    }
};

TEST(GeneratedDungeonRooms, EnteringARoomBarsItsCarvedDoorwaysAndWinningItGivesThemBack)
{
    GeneratedCrypt crypt;
    ASSERT_NE(crypt.plan, nullptr);
    // Stops at the first ordinary room, or at rooms.size() when there is none, which the next
    // assertion catches before the index is used.
    std::uint16_t room = 0;
    while (room < crypt.plan->rooms.size() && crypt.plan->rooms[room].kind != kRoomOrdinary) ++room;
    ASSERT_LT(room, crypt.plan->rooms.size());
    const auto carved = crypt.OpeningsOf(room);
    // Without a minimum, an empty map would let the loops over the cells pass without checking
    // anything.
    ASSERT_GE(carved.size(), 12u);
    for (const auto& [cell, id] : carved) ASSERT_TRUE(IsSealableBlock(id)) << "a doorway cell is carved shut";

    const DungeonRoom& r = crypt.plan->rooms[room];
    // Centre of the room in x and z, at its lowest layer. With minX 10 and maxX 15 this gives
    // 12.5, and the cast in the floor check cuts it to block 12.
    const Vector3 inside{static_cast<float>(r.minX + r.maxX) * 0.5f, static_cast<float>(r.minY),
                         static_cast<float>(r.minZ + r.maxZ) * 0.5f};
    // Carved out of solid ground, not an empty world: a floor under the room.
    ASSERT_FALSE(IsSealableBlock(crypt.world.GetBlock(static_cast<std::int32_t>(inside.x), r.minY - 1,
                                                      static_cast<std::int32_t>(inside.z))));
    DungeonRuntime runtime;
    std::vector<EncounterStart> encounters;
    BlockChangeList changes;
    // The runtime starts empty, so this single call has to take up the plan, notice the room and
    // start its encounter.
    UpdateNearbyDungeons(runtime, inside, crypt.world, nullptr, encounters, &changes);
    ASSERT_EQ(runtime.currentPlan, crypt.plan);
    EXPECT_EQ(runtime.currentRoom, room);
    ASSERT_EQ(encounters.size(), 1u);
    EXPECT_EQ(encounters[0].name, "Cripta olvidada");
    EXPECT_EQ(encounters[0].faction, "undead");
    for (const auto& [cell, id] : crypt.OpeningsOf(room)) EXPECT_EQ(id, blocks::kIronBars);
    // One reported change for each distinct doorway cell.
    EXPECT_EQ(changes.size(), carved.size());

    ClearDungeonRoom(runtime, crypt.plan->siteKey, room, crypt.world, &changes);
    // Compares positions and block ids together, so a doorway given back as the wrong block fails
    // as well.
    EXPECT_EQ(crypt.OpeningsOf(room), carved);
}

TEST(GeneratedDungeonRooms, TheCarvedSkullGateIsFoundByEveryCellAndDissolvesWhole)
{
    GeneratedCrypt crypt;
    ASSERT_NE(crypt.plan, nullptr);
    DungeonRuntime runtime;
    std::vector<EncounterStart> encounters;
    const DungeonRoom& entrance = crypt.plan->rooms[0];
    // Standing in the first room makes the runtime know this plan; FindBossGateAt below gets only
    // the runtime, not the world.
    UpdateNearbyDungeons(runtime, {static_cast<float>(entrance.minX + entrance.maxX) * 0.5f,
                                   static_cast<float>(entrance.minY), static_cast<float>(entrance.minZ + entrance.maxZ) * 0.5f},
                         crypt.world, nullptr, encounters, nullptr);
    std::vector<Vector3i> gate;
    for (const std::int32_t index : crypt.plan->bossDoors)
        ForEachOpeningBlock(crypt.plan->doors[static_cast<std::size_t>(index)], [&](const Vector3i& p) {
            // A boss door's opening may hold other blocks too, so only the cells that really are
            // locked gate are collected.
            if (crypt.world.GetBlock(p.x, p.y, p.z) == blocks::kLockedGate) gate.push_back(p);
        });
    ASSERT_FALSE(gate.empty());
    for (const Vector3i& p : gate) EXPECT_EQ(FindBossGateAt(runtime, p.x, p.y, p.z), crypt.plan->siteKey);

    BlockChangeList changes;
    EXPECT_TRUE(OpenBossGates(runtime, crypt.plan->siteKey, crypt.world, &changes));
    // Exactly the gate cells change: a larger count would mean that other blocks were touched, a
    // smaller one that part of the gate was left out.
    EXPECT_EQ(changes.size(), gate.size());
    for (const Vector3i& p : gate) EXPECT_EQ(crypt.world.GetBlock(p.x, p.y, p.z), blocks::kAir);
}

}  // namespace
