// Entering dungeon rooms: how far inside a player must be, what gets barred, the encounter
// handed over, the colossal arena that forces its boss room, the fetch rhythm, the other
// players' plans and a joined client's plain following.
#include <gtest/gtest.h>

#include <memory>

#include "colossal/colossal_plan.h"
#include "dungeon_room_scene.h"
#include "dungeons/runtime/dungeon_rooms.h"

namespace {

using dungeon_testing::kFloor;
using dungeon_testing::kSiteKey;
using dungeon_testing::RoomScene;

// The room index and the door index happen to be equal but count different lists: State and the
// encounters take rooms, Opening and CountIn take doors.
constexpr std::uint16_t kKeyRoom = 3;
constexpr std::size_t kKeyRoomDoor = 3;

// The limits are strict and measured from the room's box: x must lie between 0 + 1.5 and 12 - 1.5,
// z between 21.5 and 30.5, so exactly 1.5 or 10.5 does not enter. Frame reports room 3 either way,
// because standing in a room and starting it are separate questions.
TEST(DungeonRoomEntry, APlayerMustBeMoreThanOneAndAHalfBlocksInsideTheWalls)
{
    struct Case {
        float x;
        float z;
        bool enters;
    };
    // Room 3 spans x 0..12 and z 20..32.
    const Case cases[] = {{1.5f, 26.0f, false}, {1.6f, 26.0f, true},  {10.5f, 26.0f, false},
                          {10.4f, 26.0f, true}, {6.0f, 21.5f, false}, {6.0f, 21.6f, true},
                          {6.0f, 30.5f, false}, {6.0f, 30.4f, true}};
    for (const Case& c : cases) {
        // Each case needs a fresh scene, since a room that has started does not start again.
        RoomScene scene;
        EXPECT_EQ(scene.Frame({c.x, static_cast<float>(kFloor), c.z}), kKeyRoom) << c.x << " " << c.z;
        EXPECT_EQ(scene.encounters.size(), c.enters ? 1u : 0u) << c.x << " " << c.z;
        EXPECT_EQ(scene.CountIn(kKeyRoomDoor, blocks::kIronBars), c.enters ? 12u : 0u) << c.x << " " << c.z;
        // The opening has 12 cells, 3 wide and 4 high, and each bar placed is one recorded change.
        EXPECT_EQ(scene.changes.size(), c.enters ? 12u : 0u) << c.x << " " << c.z;
        // The low byte of the state is set while a room has been entered; the high byte marks it
        // as cleared and is still 0 here.
        EXPECT_EQ(scene.State(kKeyRoom), c.enters ? 0x0001 : 0x0000) << c.x << " " << c.z;
    }
}

// Water and water plants count as open and are replaced by bars, while stone, cobblestone and a
// locked gate stay. Of the 12 cells three are blocked that way, which leaves 9 bars and 9 changes.
TEST(DungeonRoomEntry, OnlyOpenCellsOfTheRoomsOwnDoorsAreBarredAndEachBarIsRecorded)
{
    RoomScene scene;
    const std::vector<Vector3i> opening = scene.Opening(kKeyRoomDoor);
    const BlockId before[] = {blocks::kWater, blocks::kKelp, blocks::kSeaGrass, blocks::kStone,
                              blocks::kCobblestone, blocks::kLockedGate};
    const BlockId after[] = {blocks::kIronBars, blocks::kIronBars, blocks::kIronBars, blocks::kStone,
                             blocks::kCobblestone, blocks::kLockedGate};
    // Fills the first six cells; the other six keep the air of the fresh scene.
    for (std::size_t i = 0; i < std::size(before); ++i) scene.Put(opening[i], before[i]);

    scene.Frame({6.0f, kFloor, 26.0f});

    for (std::size_t i = 0; i < std::size(before); ++i) EXPECT_EQ(scene.At(opening[i]), after[i]) << i;
    for (std::size_t i = std::size(before); i < opening.size(); ++i) EXPECT_EQ(scene.At(opening[i]), blocks::kIronBars);
    ASSERT_EQ(scene.changes.size(), 9u);
    for (const BlockChange& change : scene.changes) {
        EXPECT_EQ(change.id, blocks::kIronBars);
        EXPECT_EQ(scene.At(change.x, change.y, change.z), blocks::kIronBars);
    }
    // Another room's door stays open.
    EXPECT_EQ(scene.CountIn(5, blocks::kIronBars), 0u);
    // Without a list the bars still go in.
    RoomScene quiet;
    // The last argument is the change list, and null is allowed there.
    UpdateNearbyDungeons(quiet.runtime, {6.0f, kFloor, 26.0f}, quiet.world, nullptr, quiet.encounters, nullptr);
    EXPECT_EQ(quiet.CountIn(kKeyRoomDoor, blocks::kIronBars), 12u);
}

TEST(DungeonRoomEntry, TheEncounterCarriesTheRoomTheDefinitionAndThePlansLevel)
{
    RoomScene scene;
    // Makes the zone level depend on the position. With one level everywhere the comparisons at
    // the end could not tell which point was used.
    scene.RateByDepth();
    scene.Frame({6.0f, kFloor, 26.0f});
    scene.Frame({28.0f, kFloor, 8.0f});
    ASSERT_EQ(scene.encounters.size(), 2u);

    const EncounterStart& keyRoom = scene.encounters[0];
    EXPECT_EQ(keyRoom.isBoss, 0);
    EXPECT_EQ(keyRoom.siteKey, kSiteKey);
    EXPECT_EQ(keyRoom.room, 3);
    EXPECT_EQ(keyRoom.faction, "undead");
    EXPECT_EQ(keyRoom.boss, "");  // only a boss room names its boss
    EXPECT_EQ(keyRoom.name, "Cripta olvidada");
    EXPECT_FLOAT_EQ(keyRoom.centreX, 6.0f);
    EXPECT_FLOAT_EQ(keyRoom.floorY, 50.0f);
    EXPECT_FLOAT_EQ(keyRoom.centreZ, 26.0f);
    // The room is 12 blocks wide, so the radius is one less than half its width.
    EXPECT_FLOAT_EQ(keyRoom.radius, 5.0f);
    EXPECT_EQ(keyRoom.isKeyRoom, 1);
    EXPECT_EQ((std::array{keyRoom.minX, keyRoom.minY, keyRoom.minZ, keyRoom.maxX, keyRoom.maxY, keyRoom.maxZ}),
              (std::array{0, 50, 20, 12, 55, 32}));

    const EncounterStart& arena = scene.encounters[1];
    EXPECT_EQ(arena.isBoss, 1);
    EXPECT_EQ(arena.room, 1);
    EXPECT_EQ(arena.boss, "boss_guardian_osario");
    EXPECT_FLOAT_EQ(arena.centreX, 28.0f);
    EXPECT_FLOAT_EQ(arena.centreZ, 8.0f);
    EXPECT_FLOAT_EQ(arena.radius, 7.0f);
    EXPECT_EQ(arena.isKeyRoom, 0);
    // A dungeon fights at the level of its entrance, whichever room.
    const std::int32_t entranceLevel = scene.world.ZoneLevelAtPosition({4.5f, 71.0f, -5.5f}, false);
    // Guards the two checks after it: they prove something only if the entrance and the room
    // really differ in level.
    ASSERT_NE(entranceLevel, scene.world.ZoneLevelAtPosition({6.0f, 50.0f, 26.0f}, false));
    EXPECT_EQ(keyRoom.zoneLevel, entranceLevel);
    EXPECT_EQ(arena.zoneLevel, entranceLevel);
}

// Frame still returns rooms 0 and 2 as the current room, although neither gives an encounter.
// Repeated frames in room 3 give one encounter in all.
TEST(DungeonRoomEntry, EntranceAndTreasureRoomsNeverStartAndAnEnteredRoomStartsOnce)
{
    RoomScene scene;
    EXPECT_EQ(scene.Frame({4.0f, kFloor, 4.0f}), 0);
    EXPECT_EQ(scene.Frame({43.0f, kFloor, 3.0f}), 2);
    EXPECT_TRUE(scene.encounters.empty());
    for (int i = 0; i < 3; ++i) scene.Frame({6.0f, kFloor, 26.0f});
    EXPECT_EQ(scene.encounters.size(), 1u);
    // Outside every room, and outside the plan: no room, no current plan.
    EXPECT_EQ(scene.Frame({15.0f, kFloor, 18.0f}), -1);
    // Between the rooms the player is still within the plan, so only the room is lost. At (60, 60)
    // the plan goes as well.
    EXPECT_EQ(scene.runtime.currentPlan.get(), scene.plan.get());
    EXPECT_EQ(scene.Frame({60.0f, kFloor, 60.0f}), -1);
    EXPECT_EQ(scene.runtime.currentPlan, nullptr);
}

// The test's arena: everything east of x 2.
bool EastOfTwo(const DungeonPlan&, const Vector3& point) { return point.x > 2.0f; }

// Three things must hold together: the plan has a colossal part, an arena test is passed in, and
// that test accepts the player's position. The quiet cases each take one of them away.
TEST(DungeonRoomEntry, InsideAColossalArenaTheBossRoomStartsAtTheLevelOfItsCentre)
{
    RoomScene scene;
    scene.RateByDepth();
    // An empty colossal plan is enough, as the test brings its own arena function.
    scene.plan->colossal = std::make_shared<ColossalPlan>();
    // In the entrance room, not in the boss room's box.
    EXPECT_EQ(scene.Frame({4.0f, kFloor, 4.0f}, &EastOfTwo), 0);
    ASSERT_EQ(scene.encounters.size(), 1u);
    // Frame returned 0, the room the player stands in, yet the encounter is that of room 1 and its
    // doors get the bars.
    EXPECT_EQ(scene.encounters[0].room, 1);
    EXPECT_EQ(scene.encounters[0].isBoss, 1);
    EXPECT_EQ(scene.CountIn(4, blocks::kIronBars), 12u);
    // The level comes from the boss room's centre here, not from the entrance as in other
    // dungeons. The assert makes sure that the two differ.
    const std::int32_t centreLevel = scene.world.ZoneLevelAtPosition({28.0f, 50.0f, 8.0f}, false);
    ASSERT_NE(centreLevel, scene.world.ZoneLevelAtPosition({4.5f, 71.0f, -5.5f}, false));
    EXPECT_EQ(scene.encounters[0].zoneLevel, centreLevel);

    struct Case {
        bool colossal;
        ColossalArenaTest arena;
        float x;
    };
    // At x 1.5 the arena test says no, as it needs more than 2. The second case passes no test,
    // and the third has no colossal plan.
    const Case quiet[] = {{true, &EastOfTwo, 1.5f}, {true, nullptr, 4.0f}, {false, &EastOfTwo, 4.0f}};
    for (const Case& c : quiet) {
        RoomScene other;
        if (c.colossal) other.plan->colossal = std::make_shared<ColossalPlan>();
        other.Frame({c.x, kFloor, 4.0f}, c.arena);
        EXPECT_TRUE(other.encounters.empty()) << c.colossal << " " << c.x;
    }
}

// Call 1 fetches, calls 2 to 30 reuse the result, and call 31 fetches again.
TEST(DungeonRoomEntry, PlansAreFetchedOnTheFirstCallAndThenEveryThirtyCalls)
{
    RoomScene scene;
    scene.Frame({6.0f, kFloor, 26.0f});
    EXPECT_EQ(scene.source->fetches, 1);
    EXPECT_EQ(scene.encounters.size(), 1u);  // the first call enters at once
    for (int call = 2; call <= 30; ++call) scene.Frame({6.0f, kFloor, 26.0f});
    EXPECT_EQ(scene.source->fetches, 1);
    scene.Frame({6.0f, kFloor, 26.0f});
    EXPECT_EQ(scene.source->fetches, 2);
    // Between fetches a new plan is not seen, even when the player stands in it.
    RoomScene late;
    // The first fetch must find nothing, so the plan is removed before the first frame and put
    // back after it. Calls 2 to 30 then work from the empty result, and call 31 fetches the plan
    // and starts the room in the same call.
    late.source->plans.clear();
    late.Frame({6.0f, kFloor, 26.0f});
    late.source->plans.push_back(late.plan);
    for (int call = 2; call <= 30; ++call) late.Frame({6.0f, kFloor, 26.0f});
    EXPECT_TRUE(late.encounters.empty());
    late.Frame({6.0f, kFloor, 26.0f});
    EXPECT_EQ(late.encounters.size(), 1u);
}

// Both players stand in the same plan, which is listed once, and the encounters follow the order
// of the players.
TEST(DungeonRoomEntry, OtherPlayersEnterRoomsOfPlansNearThemListedOnce)
{
    RoomScene scene;
    const std::vector<Vector3> others = {{6.0f, kFloor, 26.0f}, {28.0f, kFloor, 8.0f}};
    UpdateDungeonsNearOthers(scene.runtime, others, scene.world, nullptr, scene.encounters, &scene.changes);
    ASSERT_EQ(scene.runtime.othersPlans.size(), 1u);
    ASSERT_EQ(scene.encounters.size(), 2u);
    EXPECT_EQ(scene.encounters[0].room, 3);
    EXPECT_EQ(scene.encounters[1].room, 1);
    // Other players' plans are kept in a list of their own, apart from the local player's.
    EXPECT_TRUE(scene.runtime.nearbyPlans.empty());
    EXPECT_EQ(scene.runtime.currentRoom, -1);  // the local player's room is not theirs

    // With nobody else left the list is emptied, so it does not keep plans from an earlier call.
    UpdateDungeonsNearOthers(scene.runtime, {}, scene.world, nullptr, scene.encounters, &scene.changes);
    EXPECT_TRUE(scene.runtime.othersPlans.empty());
}

// The room and plan are followed, but no room state is tracked, no bars are placed, and the
// function takes neither an encounter list nor a change list. At x 1.5 the room already counts as
// current; the margin matters only for starting a fight.
TEST(DungeonRoomEntry, AJoinedClientFollowsItsRoomWithoutWritingOrStarting)
{
    RoomScene scene;
    FollowNearbyDungeons(scene.runtime, {1.5f, kFloor, 26.0f}, scene.world);
    EXPECT_EQ(scene.runtime.currentRoom, 3);
    EXPECT_EQ(scene.runtime.currentPlan.get(), scene.plan.get());
    FollowNearbyDungeons(scene.runtime, {6.0f, kFloor, 26.0f}, scene.world);
    EXPECT_EQ(scene.runtime.currentRoom, 3);
    EXPECT_TRUE(scene.runtime.tracked.empty());
    EXPECT_EQ(scene.CountIn(kKeyRoomDoor, blocks::kIronBars), 0u);
    // Two calls came before, so this loop ends on call 31, the one that fetches a second time.
    for (int call = 3; call <= 31; ++call) FollowNearbyDungeons(scene.runtime, {60.0f, kFloor, 60.0f}, scene.world);
    EXPECT_EQ(scene.source->fetches, 2);
    EXPECT_EQ(scene.runtime.currentRoom, -1);
    EXPECT_EQ(scene.runtime.currentPlan, nullptr);
}

}  // namespace
