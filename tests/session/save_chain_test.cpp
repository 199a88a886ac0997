// The world files of a save, in their order: they are replaced together, so a failed
// write leaves every file of the world folder as it was, and the next save writes
// everything again.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_write.h"
#include "saves/drops_file.h"
#include "session/frame/opening/player_entry.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/opening/world_side_files.h"
#include "session/play/saving/save_context.h"
#include "session/frame/saving/save_records.h"
#include "session/frame/saving/save_session.h"
#include "session/state/session_panels.h"
#include "session/state/world_objects/ground_drops.h"
#include "support/shipped_item_registry.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// No writer produces this text, so a file that still holds it was not rewritten and one that
// differs was.
constexpr char kOldBytes[] = "bytes de la partida anterior";
constexpr char kMenhirBytes[] = "MENH";

// The chain's files that an empty world writes, in their order.
constexpr std::array<const char*, 8> kChainFiles = {"world.json", "agua.bin",          "lava.bin",   "menhirs.bin",
                                                    "orientaciones.bin", "boats.json", "drops.json", "players.json"};

// The context works on the world, panels and player declared before it, so a test can change
// rig.world or rig.player and the next SaveSession sees it. The temporary folder comes first and
// therefore outlives the rest.
struct SaveRig {
    TempFolder root;
    SessionWorld world;
    SessionPlayer player;
    SessionPanels panels;
    SaveContext context{world, panels, player};

    // Sets up what a save of the world needs: an existing folder, leave to save, a world, a hero
    // name and the item registry. context.hero is not set, so the tests save the world alone
    // unless they supply a hero.
    SaveRig()
    {
        world.folder = root.File("Mundo");
        fs::create_directories(world.folder);
        world.mayBeSaved = true;
        world.info.name = "Mundo";
        world.world = std::make_unique<World>();
        context.heroName = "Aria";
        context.items = &ShippedItemRegistry();
        context.writeMenhirs = [](const std::string& path, std::string& error) {
            // The - 1 leaves out the array's closing zero, so the file holds exactly four bytes.
            // The call either writes or queues, so the same function serves direct and queued
            // saves.
            return WriteFileAtomicOrQueue(path, kMenhirBytes, sizeof kMenhirBytes - 1, error);
        };
    }
    fs::path File(const char* name) const { return fs::path(world.folder) / name; }
};

// Every file of the world folder, the map's included, and its bytes.
std::map<std::string, std::string> FolderBytes(const fs::path& folder)
{
    // Keys are paths relative to the folder. Directories are left out, so the ".tmp" folder a test
    // plants does not make the maps from before and after differ.
    std::map<std::string, std::string> bytes;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) bytes[fs::relative(entry.path(), folder).string()] = ReadBytes(entry.path());
    return bytes;
}

TEST(SaveChain, AFileThatCannotBeWrittenLeavesEveryFileOfTheWorldAsItWas)
{
    // The files take turns at being the one that fails, with a new rig for each, so the failure is
    // tried at the start, in the middle and at the end of the chain.
    for (const char* failing : kChainFiles) {
        // The block facings are rewritten only when they changed, which an empty world's do not.
        if (std::string_view(failing) == "orientaciones.bin")
            continue;
        SCOPED_TRACE(failing);
        SaveRig rig;
        // A first good save gives a complete folder to compare with.
        ASSERT_TRUE(SaveSession(rig.context, "Partida guardada", false)) << rig.panels.statusText;
        const std::map<std::string, std::string> before = FolderBytes(rig.world.folder);
        ASSERT_EQ(before.count("map.bin"), 1u);
        // A folder squatting at the temporary name makes the atomic write fail.
        fs::create_directories(rig.File(failing).string() + ".tmp");
        // This changes what world.json would hold, so if it were replaced before the failure its
        // bytes would differ.
        rig.world.worldPlaySeconds = 75.0;

        EXPECT_FALSE(SaveSession(rig.context, "Partida guardada", false));
        // rfind from position 0 matches at the start alone, so this asks whether the text begins
        // with the phrase. The next check wants the name of the file that failed.
        EXPECT_EQ(rig.panels.statusText.rfind("No se pudo guardar: ", 0), 0u) << rig.panels.statusText;
        EXPECT_NE(rig.panels.statusText.find(std::string(failing) + ".tmp"), std::string::npos) << rig.panels.statusText;
        // A failure stays on screen for 8 seconds, against 2.5 for the notice of a good save.
        EXPECT_FLOAT_EQ(rig.panels.statusTimer, 8.0f);
        EXPECT_EQ(FolderBytes(rig.world.folder), before);
        // With these two marks up, the next save does not rely on writing changes alone, which
        // would miss those that this failed save did not put on disk.
        EXPECT_TRUE(rig.world.map.needsFullWrite) << "the next save writes everything again";
        EXPECT_EQ(rig.world.world->blocks.statesNeedFullWrite, 1);
    }
}

TEST(SaveChain, WithTheObstacleGoneTheNextSaveWritesEveryFile)
{
    SaveRig rig;
    // Old bytes go into all eight files, orientaciones.bin included. That one is normally skipped
    // while the facings are unchanged, yet the second save rewrites it, because the failed save
    // asked for a full write.
    for (const char* name : kChainFiles)
        ASSERT_TRUE(WriteBytes(rig.File(name), kOldBytes));
    const fs::path squat = rig.File("menhirs.bin").string() + ".tmp";
    fs::create_directories(squat);
    ASSERT_FALSE(SaveSession(rig.context, "Partida guardada", false));
    EXPECT_EQ(ReadBytes(rig.File("orientaciones.bin")), kOldBytes);

    // The planted folder is empty, so a plain remove takes it away; fs::remove throws on a folder
    // that has contents.
    fs::remove(squat);
    rig.world.worldPlaySeconds = 75.0;
    EXPECT_TRUE(SaveSession(rig.context, "Partida guardada", false));
    for (const char* name : kChainFiles)
        EXPECT_NE(ReadBytes(rig.File(name)), kOldBytes) << name;
    EXPECT_EQ(ReadBytes(rig.File("menhirs.bin")), kMenhirBytes);
    // The play time set just above is looked for in the text, which shows that the file comes from
    // the second save.
    EXPECT_NE(ReadBytes(rig.File("world.json")).find("75"), std::string::npos);
    EXPECT_TRUE(rig.world.savedPlayer.has_value()) << "the stored entry is the one the session now keeps";
    EXPECT_EQ(rig.panels.statusText, "Partida guardada");
    EXPECT_FLOAT_EQ(rig.panels.statusTimer, 2.5f);
}

TEST(SaveChain, LiveDropsAndThoseStillWaitingForTheirSectionAreBothSaved)
{
    SaveRig rig;
    const std::uint16_t stone = ShippedItemId("stone");
    // Three stones lie in the live drops, and two more wait in rig.world.drops at a far position.
    // Reading back two records with a total of 3 + 2 = 5 shows that neither list was lost or saved
    // twice.
    DropItem(rig.world.groundObjects.drops, {4.5f, 70.0f, 4.5f}, stone, 3);
    DropRecord waiting;
    waiting.x = 900.5f;
    waiting.y = 70.0f;
    waiting.z = 900.5f;
    waiting.stack.item = stone;
    waiting.stack.count = 2;
    rig.world.drops.push_back(waiting);
    ASSERT_TRUE(SaveSession(rig.context, "Partida guardada", false));

    std::vector<DropRecord> read;
    std::vector<std::string> problems;
    ASSERT_EQ(LoadDropsJson(rig.world.folder, ShippedItemRegistry(), read, problems), 1);
    ASSERT_EQ(read.size(), 2u);
    std::uint32_t counts = 0;
    // The counts are summed so that the test does not depend on which of the two records comes
    // first in the file.
    for (const DropRecord& drop : read) counts += drop.stack.count;
    EXPECT_EQ(counts, 5u);
}

TEST(SaveChain, FurniturePlacedInTheWorldComesBackInTheWorldAfterASave)
{
    SaveRig rig;
    PlacedFurniture chair;
    chair.x = 5;
    chair.y = 71;
    chair.z = -3;
    chair.facing = 2;
    chair.item = ShippedItemId("planks");  // the footprint below makes any item a piece
    // Without this check an unknown id would go on as kNoItem, and the comparison of items at the
    // end could still match.
    ASSERT_NE(chair.item, game::kNoItem);
    ASSERT_TRUE(rig.world.world->marks.pieceStore.Place(chair));
    ASSERT_TRUE(SaveSession(rig.context, "Partida guardada", false));

    World reopened;
    WorldSideFiles files;
    RegionSaveState regions;
    WorldOpeningState opening;
    std::vector<std::string> problems;
    // The lookups accept any item as a piece without altering it and answer -1 for any name, so
    // the reading does not depend on model data.
    const SideFileLookups lookups{ShippedItemRegistry(), [](std::uint16_t, PlacedFurniture&) { return true; },
                                  [](std::string_view) { return -1; }};
    LoadRegionsAndFurniture(rig.world.folder, reopened, lookups, files, regions, opening, problems);
    EXPECT_TRUE(problems.empty());
    // The piece is looked up by its cell, which has a negative z, so this also shows that the sign
    // survives the file.
    const PlacedFurniture* back = FindPieceAt(reopened.marks.pieceStore, 5, 71, -3);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->item, chair.item);
    EXPECT_EQ(back->facing, 2);
    EXPECT_TRUE(files.furniture.pieces.pieces.empty()) << "the World is the one store of the pieces";
}

TEST(SaveChain, AMapFailureAfterEveryOtherFileMakesTheSaveFail)
{
    SaveRig rig;
    // This time the map's temporary name is blocked. The map is written after the chain files, yet
    // none of those appears, because files are put in place only once the whole set has been
    // written.
    fs::create_directories(rig.File("map.bin").string() + ".tmp");
    EXPECT_FALSE(SaveSession(rig.context, "Partida guardada", false));
    for (const char* name : kChainFiles)
        EXPECT_FALSE(fs::exists(rig.File(name))) << name << ": no file goes without the others";
    EXPECT_NE(rig.panels.statusText.find("map.bin"), std::string::npos) << rig.panels.statusText;
    EXPECT_FLOAT_EQ(rig.panels.statusTimer, 8.0f);
}

// The result is true: a save held back on purpose does not count as a failure. The empty folder
// shows that not even a temporary file was made.
TEST(SaveChain, AWorldFromANewerProgramGetsNothingWritten)
{
    SaveRig rig;
    rig.world.opening.newerWorld = true;
    EXPECT_TRUE(SaveSession(rig.context, "Partida guardada", false));
    EXPECT_TRUE(fs::is_empty(rig.world.folder));
}

TEST(SaveChain, ASideFileThatFailedToReadIsNotWrittenOver)
{
    SaveRig rig;
    // The flag holds back a single file. The save still succeeds, and players.json, the last of
    // the chain, shows that writing went on past the boats.
    rig.world.opening.saveBoats = false;
    ASSERT_TRUE(WriteBytes(rig.File("boats.json"), kOldBytes));
    EXPECT_TRUE(SaveSession(rig.context, "Partida guardada", false));
    EXPECT_EQ(ReadBytes(rig.File("boats.json")), kOldBytes);
    EXPECT_TRUE(fs::is_regular_file(rig.File("players.json"))) << "the rest of the chain still runs";
}

// A queued save succeeds at once; the disk writer's failure then reaches the status line
// through the frame's triggers (see the save trigger tests).
TEST(SaveChain, AQueuedSaveHandsItsWritesToTheDiskWriterInOrder)
{
    // The disk writer is shared by the tests in the process, so an error left by an earlier one is
    // taken out before this test looks for its own.
    std::string stale;
    GetDiskWriter().TakeError(stale);
    SaveRig rig;
    fs::create_directories(rig.File("menhirs.bin").string() + ".tmp");
    EXPECT_TRUE(SaveSession(rig.context, "Guardado automático", true));
    EXPECT_EQ(rig.panels.statusText, "Guardado automático");
    // The queued writes run in the background, so the wait has to come before the error and the
    // files are looked at.
    GetDiskWriter().WaitIdle();
    std::string error;
    ASSERT_TRUE(GetDiskWriter().TakeError(error));
    EXPECT_NE(error.find("menhirs.bin"), std::string::npos) << error;
    // lava.bin stands before the failing menhirs.bin in the chain and map.bin comes after it, so
    // the two checks cover both sides of the failure.
    EXPECT_FALSE(fs::exists(rig.File("lava.bin"))) << "the queued batch replaces all the files or none";
    EXPECT_FALSE(fs::exists(rig.File("map.bin")));

    // The queued save had returned true before the failure was known, so the marks for a full
    // rewrite are raised separately, by these two calls. With the fingerprints emptied, no region
    // has a record left to compare with.
    MarkMapForRewrite(rig.world);
    MarkWorldForRewrite(rig.world);
    EXPECT_TRUE(rig.world.map.needsFullWrite);
    EXPECT_TRUE(rig.world.regions.fingerprints.empty());
    EXPECT_EQ(rig.world.world->blocks.statesNeedFullWrite, 1);
}

TEST(SaveChain, TheHeroIsWrittenWithItsLiveInventoryAndOnlyWhenItMayBe)
{
    SaveRig rig;
    SessionCharacter hero;
    hero.playerName = "Aria";
    // The hero's folder lies beside the world's, and the file in it is named after playerName,
    // here "Aria.json".
    hero.load.characterFolder = rig.root.File("characters");
    hero.hero.inventory.purse = 4321;
    // The level found in the file is this 7, taken from the live experience state; the hero
    // record's own level is not set here.
    hero.state.experienceCurve = game::LevelProgress{7, 120};
    rig.context.hero = &hero;
    EXPECT_TRUE(SaveSession(rig.context, "Partida guardada", false));
    const std::string text = ReadBytes(fs::path(hero.load.characterFolder) / "Aria.json");
    EXPECT_NE(text.find("4321"), std::string::npos) << text;
    EXPECT_NE(text.find("\"level\": 7"), std::string::npos) << text;

    // A world that may not be saved, and no hero: nothing is written, the notice stays.
    SaveRig bare;
    bare.world.mayBeSaved = false;
    // An earlier notice with one second left has to survive: a save with nothing to write returns
    // true and touches neither the text nor the timer.
    bare.panels.statusText = "otro aviso";
    bare.panels.statusTimer = 1.0f;
    EXPECT_TRUE(SaveSession(bare.context, "Guardado automático", true));
    GetDiskWriter().WaitIdle();
    EXPECT_TRUE(fs::is_empty(bare.world.folder));
    EXPECT_EQ(bare.panels.statusText, "otro aviso");
    EXPECT_FLOAT_EQ(bare.panels.statusTimer, 1.0f);
}

}  // namespace

namespace {

// One state of the body and the entry expected from it. expectedAirborne also decides the fall
// speed wanted: -12 is kept in the air, and on the ground the record must hold 0.
struct EntryCase {
    const char* what;
    bool flying;
    bool onGround;
    bool dead;
    float fallSpeed;
    float expectedY;  // 192: the loader finds the surface
    bool expectedAirborne;
};

TEST(SaveRecords, ThePlayersEntryPutsAHeroThatCannotHangInTheAirOnTheGround)
{
    const EntryCase cases[] = {
        {"falling in the open air keeps its place and speed", false, false, false, -12.0f, 140.25f, true},
        {"standing keeps its place", false, true, false, 0.0f, 140.25f, false},
        {"flying over a column that is not loaded finds the surface", true, false, false, 0.0f, 192.0f, false},
        {"dead is stored where the loader finds the surface", false, true, true, 0.0f, 192.0f, false},
    };
    // Being dead outweighs standing: the last case has onGround set at 140.25 and still gets 192,
    // while the living hero that stands keeps its height.
    for (const EntryCase& entry : cases) {
        SCOPED_TRACE(entry.what);
        SaveRig rig;
        PhysicsBody& body = rig.player.playerBody;
        body.position = Vector3(40.5f, 140.25f, -7.5f);
        body.flying = entry.flying ? 1 : 0;
        body.onGround = entry.onGround ? 1 : 0;
        body.velocity.y = entry.fallSpeed;
        rig.player.playerDead = entry.dead;
        rig.player.camera.yaw = 0.75f;
        const PlayerWorldRecord record = BuildPlayersEntry(rig.context);
        EXPECT_FLOAT_EQ(record.y, entry.expectedY);
        EXPECT_EQ(record.airborne, entry.expectedAirborne);
        EXPECT_FLOAT_EQ(record.fallSpeed, entry.expectedAirborne ? entry.fallSpeed : 0.0f);
        EXPECT_FLOAT_EQ(record.yaw, 0.75f);
        // x is checked for the living alone; the test leaves open what a dead hero's entry holds
        // there.
        if (!entry.dead) {
            EXPECT_FLOAT_EQ(record.x, 40.5f);
        }
    }
}

// A hero gliding in mid-air keeps the glider with its speed; the glider shut, the air state
// carries only the fall.
TEST(SaveRecords, AHeroGlidingInMidAirKeepsTheGliderAndItsSpeed)
{
    // Neither case sets onGround and both fall at -2.5, so the hero is airborne with the glider
    // open or shut.
    for (const bool gliding : {true, false}) {
        SCOPED_TRACE(gliding);
        SaveRig rig;
        PhysicsBody& body = rig.player.playerBody;
        body.position = Vector3(40.5f, 140.25f, -7.5f);
        body.velocity.y = -2.5f;
        body.gliding = gliding ? 1 : 0;
        // Set in both cases on purpose: with the glider shut the body still carries 11, and the
        // record must hold 0 instead.
        body.glideSpeed = 11.0f;
        const PlayerWorldRecord record = BuildPlayersEntry(rig.context);
        EXPECT_TRUE(record.airborne);
        EXPECT_FLOAT_EQ(record.fallSpeed, -2.5f);
        EXPECT_EQ(record.gliding, gliding);
        EXPECT_FLOAT_EQ(record.gliderSpeed, gliding ? 11.0f : 0.0f);

        // A fresh body, so the glider state and speeds read from it can only have come through the
        // record.
        PhysicsBody back;
        RestoreAirState(record, back);
        EXPECT_FLOAT_EQ(back.velocity.y, -2.5f);
        EXPECT_EQ(back.gliding, gliding ? 1 : 0) << "the glider opens again on the way back";
        EXPECT_FLOAT_EQ(back.glideSpeed, gliding ? 11.0f : 0.0f);
    }
}

}  // namespace
