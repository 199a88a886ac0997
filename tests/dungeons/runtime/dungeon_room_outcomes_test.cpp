// What follows a room's entry: the bars lift when it is won (to water beside water) or given up,
// the boss room opens the treasure, the key is handed out, broken bars come back round the
// players, the skull gates, and the done steps with what a new session makes of them.
#include <gtest/gtest.h>

#include <algorithm>

#include "dungeon_room_scene.h"
#include "dungeons/runtime/dungeon_rooms.h"

namespace {

using dungeon_testing::kFloor;
using dungeon_testing::kSiteKey;
using dungeon_testing::MakeScenePlan;
using dungeon_testing::RoomScene;

// Room index and door index are separate numberings that agree only here. Door 4 belongs to the
// boss room, room 1, and door 5 to room 4.
constexpr std::uint16_t kKeyRoom = 3;
constexpr std::size_t kKeyRoomDoor = 3;
const Vector3 kInKeyRoom{6.0f, kFloor, 26.0f};
const Vector3 kInBossRoom{28.0f, kFloor, 8.0f};

// The value holds either a room's index or kKeyHandedOutNote, so both fields are needed to tell
// two notes apart.
bool SameNote(const DungeonKeyNote& a, const DungeonKeyNote& b) { return a.siteKey == b.siteKey && a.value == b.value; }

// A lifted bar turns to water when the cell in front of it or behind it holds water or a water
// plant, and to air otherwise. The water just placed does not spread along the opening: (6, 50,
// 19) lies beside (5, 50, 19) and still becomes air, which leaves 2 water and 10 air.
TEST(DungeonRoomOutcomes, AWonRoomLiftsItsBarsToWaterBesideWaterAndIsDoneForGood)
{
    RoomScene scene;
    scene.Put(5, kFloor, 20, blocks::kKelp);      // inside the room, across the opening block (5, 50, 19)
    scene.Put(7, kFloor + 1, 18, blocks::kWater); // in the corridor, across (7, 51, 19)
    scene.Frame(kInKeyRoom);
    ASSERT_EQ(scene.CountIn(kKeyRoomDoor, blocks::kIronBars), 12u);
    // Drops the 12 changes made when the bars went in, so that the count below covers only their
    // lifting.
    scene.changes.clear();

    ClearDungeonRoom(scene.runtime, kSiteKey, kKeyRoom, scene.world, &scene.changes);

    EXPECT_EQ(scene.At(5, kFloor, 19), blocks::kWater);
    EXPECT_EQ(scene.At(7, kFloor + 1, 19), blocks::kWater);
    EXPECT_EQ(scene.CountIn(kKeyRoomDoor, blocks::kAir), 10u);
    ASSERT_EQ(scene.changes.size(), 12u);
    EXPECT_EQ(std::count_if(scene.changes.begin(), scene.changes.end(),
                            [](const BlockChange& c) { return c.id == blocks::kWater; }),
              2);
    // Both bytes are set: entered in the low one, cleared in the high one.
    EXPECT_EQ(scene.State(kKeyRoom), 0x0101);
    EXPECT_TRUE(IsStructureStepDone(scene.runtime, kSiteKey, kKeyRoom));
    // A done room is never entered again.
    scene.encounters.clear();
    // These frames are calls 2 to 32, so they include the second plan fetch at call 31. A fresh
    // fetch must not bring the room back either.
    for (int i = 0; i < 31; ++i) scene.Frame(kInKeyRoom);
    EXPECT_TRUE(scene.encounters.empty());
}

// The key is handed out when the room won is the key room and that room is not also the farthest
// one. Room 4 may be won without having been entered, but it holds no key.
TEST(DungeonRoomOutcomes, WinningTheKeyRoomHandsTheKeyOutOnceUnlessItIsTheFarthestRoom)
{
    struct Case {
        std::int32_t farthest;
        std::uint16_t won;
        bool handedOut;
    };
    const Case cases[] = {{4, kKeyRoom, true}, {kKeyRoom, kKeyRoom, false}, {4, 4, false}};
    for (const Case& c : cases) {
        RoomScene scene;
        scene.plan->farthestRoom = c.farthest;
        scene.Frame(kInKeyRoom);
        ClearDungeonRoom(scene.runtime, kSiteKey, c.won, scene.world, &scene.changes);
        // Winning twice must add neither a second note nor a second done step.
        ClearDungeonRoom(scene.runtime, kSiteKey, c.won, scene.world, &scene.changes);
        EXPECT_EQ(IsKeyGiven(scene.runtime, kSiteKey), c.handedOut) << c.farthest << " " << c.won;
        ASSERT_EQ(scene.runtime.keyNotes.size(), c.handedOut ? 1u : 0u) << c.farthest << " " << c.won;
        if (c.handedOut) EXPECT_TRUE(SameNote(scene.runtime.keyNotes[0], {kSiteKey, kKeyHandedOutNote}));
        EXPECT_EQ(scene.runtime.doneSteps.at(kSiteKey), std::vector<std::uint16_t>{c.won});
    }
}

TEST(DungeonRoomOutcomes, WinningTheBossRoomOpensTheTreasureRoomsBarsButNotTheSkullGate)
{
    RoomScene scene;
    // A fresh scene has open doorways, so the treasure bars and the gate are put in by hand. The
    // gate goes in before the boss room is entered, and entering does not turn it into bars.
    for (const Vector3i& p : scene.Opening(2)) scene.Put(p, blocks::kIronBars);  // the treasure room's own bars
    for (const Vector3i& p : scene.Opening(1)) scene.Put(p, blocks::kLockedGate);
    scene.Frame(kInBossRoom);
    ASSERT_EQ(scene.CountIn(4, blocks::kIronBars), 12u);
    // An ordinary room's win leaves the treasure shut.
    ClearDungeonRoom(scene.runtime, kSiteKey, 4, scene.world, &scene.changes);
    EXPECT_EQ(scene.CountIn(2, blocks::kIronBars), 12u);

    ClearDungeonRoom(scene.runtime, kSiteKey, 1, scene.world, &scene.changes);
    // One win clears two sets of bars, the boss room's own and the treasure room's. The locked
    // gate is no bar and stays until OpenBossGates.
    EXPECT_EQ(scene.CountIn(4, blocks::kAir), 12u);
    EXPECT_EQ(scene.CountIn(2, blocks::kAir), 12u);
    EXPECT_EQ(scene.CountIn(1, blocks::kLockedGate), 12u);
}

// Giving up clears only the entered byte. A running room goes from 0x0001 to 0x0000 and can start
// again; one already won goes from 0x0101 to 0x0100.
TEST(DungeonRoomOutcomes, AGivenUpRoomLiftsItsBarsKeepsItsClearedByteAndStartsAgainOnEntry)
{
    RoomScene scene;
    scene.Frame(kInKeyRoom);
    ResetDungeonRoom(scene.runtime, kSiteKey, kKeyRoom, scene.world, &scene.changes);
    EXPECT_EQ(scene.State(kKeyRoom), 0x0000);
    EXPECT_EQ(scene.CountIn(kKeyRoomDoor, blocks::kAir), 12u);
    scene.Frame(kInKeyRoom);
    // Counts both entries, the first one and the one after giving up.
    EXPECT_EQ(scene.encounters.size(), 2u);
    EXPECT_EQ(scene.CountIn(kKeyRoomDoor, blocks::kIronBars), 12u);

    // A room that was won and then given up keeps its cleared byte.
    RoomScene won;
    won.Frame(kInKeyRoom);
    ClearDungeonRoom(won.runtime, kSiteKey, kKeyRoom, won.world, &won.changes);
    ResetDungeonRoom(won.runtime, kSiteKey, kKeyRoom, won.world, &won.changes);
    EXPECT_EQ(won.State(kKeyRoom), 0x0100);
}

// The missing bars of entered rooms are put back, except in cells that a player's body takes up.
// The player at (6.5, 50, 19.5) fills (6, 50, 19) and (6, 51, 19), so 10 of the 12 return. Without
// this exception a bar would be placed inside the player.
TEST(DungeonRoomOutcomes, BrokenBarsOfARunningFightComeBackExceptWhereAPlayerStands)
{
    RoomScene scene;
    scene.Frame(kInKeyRoom);
    for (const Vector3i& p : scene.Opening(kKeyRoomDoor)) scene.Put(p, blocks::kAir);
    scene.changes.clear();
    // A player in the middle of the opening holds its two lowest cells; the cells beside them
    // are a block away.
    const std::vector<Vector3> players = {{6.5f, kFloor, 19.5f}, {20.0f, kFloor, 28.0f}};
    ResealActiveRooms(scene.runtime, players, scene.world, &scene.changes);
    EXPECT_EQ(scene.At(6, kFloor, 19), blocks::kAir);
    EXPECT_EQ(scene.At(6, kFloor + 1, 19), blocks::kAir);
    EXPECT_EQ(scene.At(6, kFloor + 2, 19), blocks::kIronBars);
    EXPECT_EQ(scene.At(5, kFloor, 19), blocks::kIronBars);
    EXPECT_EQ(scene.CountIn(kKeyRoomDoor, blocks::kIronBars), 10u);
    EXPECT_EQ(scene.changes.size(), 10u);
    // Room 4 was never entered: its openings stay open.
    EXPECT_EQ(scene.CountIn(5, blocks::kAir), 12u);

    // Once won, nothing comes back.
    ClearDungeonRoom(scene.runtime, kSiteKey, kKeyRoom, scene.world, &scene.changes);
    for (const Vector3i& p : scene.Opening(kKeyRoomDoor)) scene.Put(p, blocks::kAir);
    // No players are passed, so only the room's won state can be what keeps the opening free.
    ResealActiveRooms(scene.runtime, {}, scene.world, &scene.changes);
    EXPECT_EQ(scene.CountIn(kKeyRoomDoor, blocks::kAir), 12u);
}

// The room is entered only through the other players' update and no local frame runs. The reseal
// therefore has to cover rooms started that way too.
TEST(DungeonRoomOutcomes, AnotherPlayersRunningRoomIsResealedToo)
{
    RoomScene scene;
    UpdateDungeonsNearOthers(scene.runtime, {kInKeyRoom}, scene.world, nullptr, scene.encounters, &scene.changes);
    for (const Vector3i& p : scene.Opening(kKeyRoomDoor)) scene.Put(p, blocks::kAir);
    ResealActiveRooms(scene.runtime, {}, scene.world, &scene.changes);
    EXPECT_EQ(scene.CountIn(kKeyRoomDoor, blocks::kIronBars), 12u);
}

// A gate is found by any cell of its opening, here x 19, y 50 to 53 and z 7 to 9. The cases that
// fail lie outside that box, most of them by a single step. The answer is the site key, or 0 when
// there is no gate.
TEST(DungeonRoomOutcomes, TheSkullGateIsFoundByItsOpeningAndDissolvesOnce)
{
    RoomScene scene;
    // Door numbers outside the door list must be skipped without hiding the valid one after them.
    scene.plan->bossDoors = {-1, 99, 1};  // the first two name no door
    // The frame makes the plan known to the runtime, which the gate search depends on.
    scene.Frame({4.0f, kFloor, 4.0f});
    struct Case {
        std::int32_t x, y, z;
        bool found;
    };
    const Case cases[] = {{19, 50, 8, true},  {19, 53, 7, true},  {19, 50, 9, true},  {19, 54, 8, false},
                          {19, 49, 8, false}, {19, 50, 10, false}, {20, 50, 8, false}, {39, 50, 3, false}};
    for (const Case& c : cases)
        EXPECT_EQ(FindBossGateAt(scene.runtime, c.x, c.y, c.z), c.found ? kSiteKey : 0u) << c.x << " " << c.y << " " << c.z;

    for (const Vector3i& p : scene.Opening(1)) scene.Put(p, blocks::kLockedGate);
    // One gate cell is replaced by stone. Opening removes gate blocks only, so 11 cells change and
    // the stone stays.
    scene.Put(19, kFloor + 3, 9, blocks::kStone);
    scene.changes.clear();
    EXPECT_TRUE(OpenBossGates(scene.runtime, kSiteKey, scene.world, &scene.changes));
    EXPECT_EQ(scene.CountIn(1, blocks::kAir), 11u);
    EXPECT_EQ(scene.At(19, kFloor + 3, 9), blocks::kStone);
    ASSERT_EQ(scene.changes.size(), 11u);
    EXPECT_EQ(scene.changes[0].id, blocks::kAir);
    // Returns whether a gate block was removed: the second call finds none left, and the next one
    // names a site that is not known.
    EXPECT_FALSE(OpenBossGates(scene.runtime, kSiteKey, scene.world, &scene.changes));
    EXPECT_FALSE(OpenBossGates(scene.runtime, kSiteKey + 1, scene.world, &scene.changes));
    EXPECT_EQ(FindBossGateAt(scene.runtime, 1000, 50, 8), 0u);
}

// Steps are stored in the order they were first marked, so 7, 2, 7, 0x8003, 2 becomes 7, 2,
// 0x8003. Clearing returns true when it removed a done step or reset a tracked room, and false
// when there was neither.
TEST(DungeonRoomOutcomes, DoneStepsKeepEachStepOnceInOrderAndClearingResetsATrackedRoom)
{
    RoomScene scene;
    // No plan with this key is tracked, which shows that done steps work without one.
    constexpr std::uint64_t kColossal = 0x5C00000000000001ull;
    for (const std::uint16_t step : {7, 2, 7, 0x8003, 2}) MarkStructureStepDone(scene.runtime, kColossal, step);
    EXPECT_EQ(scene.runtime.doneSteps.at(kColossal), (std::vector<std::uint16_t>{7, 2, 0x8003}));
    EXPECT_TRUE(IsStructureStepDone(scene.runtime, kColossal, 0x8003));
    EXPECT_FALSE(IsStructureStepDone(scene.runtime, kColossal, 3));
    EXPECT_FALSE(IsStructureStepDone(scene.runtime, kSiteKey, 7));

    EXPECT_TRUE(ClearStructureStep(scene.runtime, kColossal, 7));
    EXPECT_FALSE(ClearStructureStep(scene.runtime, kColossal, 7));  // not tracked, no longer done
    EXPECT_TRUE(ClearStructureStep(scene.runtime, kColossal, 2));
    EXPECT_TRUE(ClearStructureStep(scene.runtime, kColossal, 0x8003));
    EXPECT_EQ(scene.runtime.doneSteps.count(kColossal), 1u);  // the entry stays, empty
    EXPECT_TRUE(scene.runtime.doneSteps.at(kColossal).empty());

    // A tracked room: marking makes it done, clearing makes it idle even when it was never done.
    scene.Frame(kInKeyRoom);
    // Room 4 was not entered, yet marking it sets both bytes, as if it had been fought and won.
    MarkStructureStepDone(scene.runtime, kSiteKey, 4);
    EXPECT_EQ(scene.State(4), 0x0101);
    // The room is running but not done. True is returned because the tracked state goes back to
    // idle.
    EXPECT_TRUE(ClearStructureStep(scene.runtime, kSiteKey, kKeyRoom));
    EXPECT_EQ(scene.State(kKeyRoom), 0x0000);
    // Step 40 is past the plan's rooms and was not marked, so there is nothing to reset.
    EXPECT_FALSE(ClearStructureStep(scene.runtime, kSiteKey, 40));

    MarkKeyGiven(scene.runtime, kSiteKey);
    MarkKeyGiven(scene.runtime, kSiteKey);
    EXPECT_EQ(scene.runtime.keysGiven, std::vector<std::uint64_t>{kSiteKey});
    EXPECT_FALSE(IsKeyGiven(scene.runtime, kColossal));
    EXPECT_EQ(TrackedPlanOf(scene.runtime, kSiteKey), scene.plan.get());
    EXPECT_EQ(TrackedPlanOf(scene.runtime, kColossal), nullptr);
}

// Steps marked before the plan is tracked, as after loading a game, are applied when the first
// frame begins to track it. The same frame removes old bars, and it must take the steps over
// before it looks at entry, or the player standing in room 3 would start the fight again.
TEST(DungeonRoomOutcomes, ATrackedPlanTakesItsSavedStepsAndLosesOldBars)
{
    RoomScene scene;
    MarkStructureStepDone(scene.runtime, kSiteKey, kKeyRoom);
    MarkStructureStepDone(scene.runtime, kSiteKey, 1);  // the arena was won, so the key rule does not apply
    // Doors 1, 3 and 5 belong to the boss room and ordinary rooms, door 2 to the treasure room.
    for (const std::size_t door : {1u, 3u, 5u, 2u})
        for (const Vector3i& p : scene.Opening(door)) scene.Put(p, blocks::kIronBars);

    scene.Frame(kInKeyRoom);

    EXPECT_EQ(scene.State(kKeyRoom), 0x0101);
    EXPECT_EQ(scene.State(1), 0x0101);
    EXPECT_TRUE(scene.encounters.empty());
    // Bars in the doors of ordinary and boss rooms go; the treasure room keeps its own.
    EXPECT_EQ(scene.CountIn(1, blocks::kAir), 12u);
    EXPECT_EQ(scene.CountIn(3, blocks::kAir), 12u);
    EXPECT_EQ(scene.CountIn(5, blocks::kAir), 12u);
    EXPECT_EQ(scene.CountIn(2, blocks::kIronBars), 12u);
    // Three openings of 12 cells each; the treasure room's bars add nothing.
    EXPECT_EQ(scene.changes.size(), 36u);
}

// A key room saved as done is reopened only if the arena is not won, the key is not marked as
// given, and the key room is not the farthest room. Its step is then removed and its state is idle
// again. The key is also marked as given, so the same check does not reopen the room a second
// time.
TEST(DungeonRoomOutcomes, ASavedKeyRoomWithoutAWonArenaGetsItsJailerBack)
{
    struct Case {
        bool arenaWon;
        bool keyGiven;
        std::int32_t farthest;
        bool back;
    };
    const Case cases[] = {{false, false, 4, true}, {true, false, 4, false}, {false, true, 4, false},
                          {false, false, kKeyRoom, false}};
    for (const Case& c : cases) {
        RoomScene scene;
        scene.plan->farthestRoom = c.farthest;
        // All steps are marked before the first frame, because the check is made when the plan
        // begins to be tracked.
        MarkStructureStepDone(scene.runtime, kSiteKey, kKeyRoom);
        if (c.arenaWon) MarkStructureStepDone(scene.runtime, kSiteKey, 1);
        if (c.keyGiven) MarkKeyGiven(scene.runtime, kSiteKey);
        // Stands in the entrance room, so that this frame starts no fight and the later count of
        // one encounter is the key room's.
        scene.Frame({4.0f, kFloor, 4.0f});
        EXPECT_EQ(IsStructureStepDone(scene.runtime, kSiteKey, kKeyRoom), !c.back) << c.arenaWon << c.keyGiven;
        EXPECT_EQ(scene.State(kKeyRoom), c.back ? 0x0000 : 0x0101) << c.arenaWon << c.keyGiven;
        EXPECT_TRUE(IsKeyGiven(scene.runtime, kSiteKey) == (c.back || c.keyGiven));
        ASSERT_EQ(scene.runtime.keyNotes.size(), c.back ? 2u : 0u) << c.arenaWon << c.keyGiven;
        if (!c.back) continue;
        // The order matters: the first note names the reopened room, the second says that the key
        // was handed out.
        EXPECT_TRUE(SameNote(scene.runtime.keyNotes[0], {kSiteKey, kKeyRoom}));
        EXPECT_TRUE(SameNote(scene.runtime.keyNotes[1], {kSiteKey, kKeyHandedOutNote}));
        // The jailer room fights again.
        scene.Frame(kInKeyRoom);
        EXPECT_EQ(scene.encounters.size(), 1u);
    }
}

// The 70 far plans and the near one make 71 entries, more than 64, so the far idle ones go. The
// near plan and the far one with a running fight remain, which makes 2. A far entry with only a
// finished room is no exception: it is dropped, and its done step survives because it is stored
// apart from the tracked entries.
TEST(DungeonRoomOutcomes, PastSixtyFourEntriesOnlyFarIdleOnesAreDropped)
{
    RoomScene scene;
    std::vector<std::shared_ptr<const DungeonPlan>> far;
    for (std::uint64_t i = 1; i <= 70; ++i) far.push_back(MakeScenePlan(&scene.definition, kSiteKey + i, 2000, 0));
    RefreshTrackedDungeons(scene.runtime, far, scene.world, nullptr);
    // Written straight into the state, since no player is near enough to start that room.
    scene.runtime.tracked.at(kSiteKey + 5).roomStates[kKeyRoom] = 0x0001;  // a fight running over there
    MarkStructureStepDone(scene.runtime, kSiteKey + 6, kKeyRoom);

    scene.Frame({4.0f, kFloor, 4.0f});

    EXPECT_EQ(scene.runtime.tracked.size(), 2u);
    EXPECT_EQ(scene.runtime.tracked.count(kSiteKey), 1u);
    EXPECT_EQ(scene.runtime.tracked.count(kSiteKey + 5), 1u);
    // A dropped plan's done steps stay.
    EXPECT_TRUE(IsStructureStepDone(scene.runtime, kSiteKey + 6, kKeyRoom));

    // At 64 entries or fewer nothing is dropped.
    RoomScene few;
    // 62 far plans and the near one make 63, which stays within the limit.
    far.resize(62);
    RefreshTrackedDungeons(few.runtime, far, few.world, nullptr);
    few.Frame({4.0f, kFloor, 4.0f});
    EXPECT_EQ(few.runtime.tracked.size(), 63u);
}

// The plan has five rooms, 0 to 4, so room 5 is the first index out of range. Neither it nor an
// unknown key may change blocks, states or done steps.
TEST(DungeonRoomOutcomes, OperationsOnAKeyNotTrackedOrARoomOutOfRangeDoNothing)
{
    RoomScene scene;
    scene.Frame(kInKeyRoom);
    // Entering has already recorded its bars, so the calls below are measured against this count
    // and not against zero.
    const std::size_t changes = scene.changes.size();
    ClearDungeonRoom(scene.runtime, kSiteKey + 1, kKeyRoom, scene.world, &scene.changes);
    ClearDungeonRoom(scene.runtime, kSiteKey, 5, scene.world, &scene.changes);
    ResetDungeonRoom(scene.runtime, kSiteKey + 1, kKeyRoom, scene.world, &scene.changes);
    ResetDungeonRoom(scene.runtime, kSiteKey, 5, scene.world, &scene.changes);
    EXPECT_EQ(scene.changes.size(), changes);
    EXPECT_EQ(scene.State(kKeyRoom), 0x0001);
    EXPECT_FALSE(IsStructureStepDone(scene.runtime, kSiteKey + 1, kKeyRoom));
    EXPECT_FALSE(IsStructureStepDone(scene.runtime, kSiteKey, 5));
    // A plan whose entry disagrees in room count is not tracked into.
    std::shared_ptr<DungeonPlan> grown = MakeScenePlan(&scene.definition);
    // Gives the plan six rooms while the tracked entry has states for five. Tracking returns -1
    // and starts nothing, since the states no longer match the rooms by index.
    grown->rooms.push_back(grown->rooms[4]);
    EXPECT_EQ(TrackDungeonRooms(scene.runtime, *grown, {25.0f, kFloor, 29.0f}, scene.world, nullptr, scene.encounters,
                                &scene.changes),
              -1);
    EXPECT_EQ(scene.encounters.size(), 1u);
}

}  // namespace
