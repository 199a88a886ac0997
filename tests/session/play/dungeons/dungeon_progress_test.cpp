/*
 * Takes the marks and finished steps of dungeons through a save and back, and checks that the
 * world record follows the running state. KeepDungeonProgressInRecord puts the runtime's steps and
 * the marks into a WorldInfo, ThroughTheSave turns that record into JSON text and loads it again,
 * and RestoreDungeonProgress fills a runtime and a mark list from the result. Notes waiting in the
 * runtime reach the record only through the marks, so MergeRuntimeNotes has to run before the
 * keeping.
 */
#include "session/play/dungeons/dungeon_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeons/runtime/dungeon_rooms.h"
#include "saves/world_info.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

constexpr std::uint64_t kCrypt = 0x00C0FFEE12345678ull;
// Beyond the signed 64-bit range and with more significant bits (60) than a double holds (53), so
// this key survives the JSON only if it is kept as a full unsigned number.
constexpr std::uint64_t kColossal = 0xFFFFFFFFFFFFFFF0ull;

// The record written as world.json and read back, as a save and the next opening do.
WorldInfo ThroughTheSave(const WorldInfo& info)
{
    TempFolder root;
    const std::string folder = root.File("mundo");
    const std::string text = WorldJsonText(info, "2026-12-21 04:00:00", 0);
    WriteBytes(folder + "/world.json", text);
    WorldInfo read;
    std::string error;
    // Not an ASSERT, because GoogleTest allows its fatal assertions only in functions that return
    // void.
    EXPECT_EQ(LoadWorldJson(folder, read, error), 1) << error;
    return read;
}

TEST(DungeonProgress, EveryMarkComesBackSignedAfterASaveSoALootedCryptStaysLooted)
{
    DungeonRuntime runtime;
    std::vector<DungeonMark> marks;
    for (const std::int16_t tag : {kMarkCryptLooted, kMarkJailerRoomCleared, kMarkKeyDropped, kMarkGateOpened,
                                   std::int16_t{3}})
        AddDungeonMark(marks, kCrypt, tag);
    MarkStructureStepDone(runtime, kCrypt, 1);
    MarkStructureStepDone(runtime, kCrypt, 0x8002);  // a secret chamber's step
    MarkStructureStepDone(runtime, kColossal, 2);     // a colossal stage
    WorldInfo info;
    info.seed = 7;
    std::uint64_t recorded = ~0ull;
    KeepDungeonProgressInRecord(runtime, marks, info, recorded);

    const WorldInfo read = ThroughTheSave(info);
    ASSERT_EQ(read.dungeonsSpent.size(), 1u);
    // The marks keep the order they were added in, and the negative tags are stored as unsigned
    // 16-bit values: -1 becomes 65535 and -4 becomes 65532, while 3 stays 3.
    EXPECT_EQ(read.dungeonsSpent[0].rooms, (std::vector<std::uint16_t>{65535, 65534, 65533, 65532, 3}));

    // A fresh runtime and an empty list, so whatever is found below can only have come from the
    // record.
    DungeonRuntime reopened;
    std::vector<DungeonMark> back;
    RestoreDungeonProgress(read, reopened, back);
    EXPECT_EQ(back, marks);
    EXPECT_TRUE(HasDungeonMark(back, kCrypt, kMarkCryptLooted));
    EXPECT_TRUE(IsKeyGiven(reopened, kCrypt));  // the jailer room's mark is the key handed out
    EXPECT_TRUE(IsStructureStepDone(reopened, kCrypt, 1));
    EXPECT_TRUE(IsStructureStepDone(reopened, kCrypt, 0x8002));
    EXPECT_TRUE(IsStructureStepDone(reopened, kColossal, 2));
    EXPECT_FALSE(IsStructureStepDone(reopened, kCrypt, 0));
}

TEST(DungeonProgress, AWorldSavedWithoutTheListsOpensWithNothingDone)
{
    WorldInfo info;
    info.seed = 3;
    DungeonRuntime runtime;
    std::vector<DungeonMark> marks{{kCrypt, kMarkCryptLooted}};  // left from another world
    RestoreDungeonProgress(ThroughTheSave(info), runtime, marks);
    // Restoring replaces the list instead of adding to it; otherwise the mark of the other world
    // would loot a crypt in this one.
    EXPECT_TRUE(marks.empty());
    EXPECT_TRUE(runtime.doneSteps.empty());
    EXPECT_TRUE(runtime.keysGiven.empty());
}

TEST(DungeonProgress, TheRecordFollowsAStepUndoneAndTheRuntimesNotes)
{
    DungeonRuntime runtime;
    std::vector<DungeonMark> marks;
    WorldInfo info;
    std::uint64_t recorded = ~0ull;
    MarkStructureStepDone(runtime, kCrypt, 4);
    KeepDungeonProgressInRecord(runtime, marks, info, recorded);
    ASSERT_EQ(info.dungeonsCleared.size(), 1u);

    // The jailer room given back (a lost key) and a key handed out again since the last frame.
    ClearStructureStep(runtime, kCrypt, 4);
    runtime.keyNotes.push_back({kCrypt, 4});
    runtime.keyNotes.push_back({kCrypt, kKeyHandedOutNote});
    MergeRuntimeNotes(runtime, marks);
    MergeRuntimeNotes(runtime, marks);  // nothing twice
    KeepDungeonProgressInRecord(runtime, marks, info, recorded);
    EXPECT_TRUE(runtime.keyNotes.empty());
    // Undoing a structure's last step removes its whole entry, not just the step inside it.
    EXPECT_TRUE(info.dungeonsCleared.empty());
    ASSERT_EQ(info.dungeonsSpent.size(), 1u);
    // The note 4 is kept as it is, while the note of the key handed out turns into the tag -2,
    // stored as 65534.
    EXPECT_EQ(info.dungeonsSpent[0].rooms, (std::vector<std::uint16_t>{4, 65534}));
}

}  // namespace
