/*
 * Saves worlds and characters into temporary folders and checks three results together: the
 * returned success, the status text with its timer, and the files left on disk. The first tests
 * build a bare world by hand and save it without a hero, which covers a normal save, a world that
 * is not to be saved, one the opening stopped and a write that fails. The last two run the full
 * set-up first, because they need falling sand in a real world and a guest's character folder.
 */
#include "session/frame/saving/save_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/file_write.h"
#include "net/lan_session.h"
#include "saves/save_files.h"
#include "session/frame/opening/character_load.h"
#include "session/frame/loop/set_up.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/frame/opening/world_opening.h"
#include "session/play/saving/save_context.h"
#include "session/state/session_panels.h"
#include "session/frame/upkeep/world_step.h"
#include "session/frame/step/room_worlds.h"
#include "session/set_up_rig.h"
#include "support/temp_folder.h"
#include "world/block_ids.h"

namespace {

// The world alone, written now, as a session without a hero saves it.
bool SaveWorldNow(SessionWorld& world, SessionPanels& panels, std::string_view reason)
{
    // The context holds no hero, so only the world is saved. The status text, its timer and the
    // updated record land in the caller's own objects, and the file can be read as soon as the
    // call returns.
    const SessionPlayer noPlayer;
    SaveContext context(world, panels, noPlayer);
    return SaveSession(context, reason, false);
}


namespace fs = std::filesystem;
using testing_support::TempFolder;

TEST(SaveSession, AWorldThatMayBeSavedGetsItsRecordWithTheClockAndTheReasonShows)
{
    TempFolder root;
    SessionWorld world;
    world.folder = root.File("Mundo");
    fs::create_directories(world.folder);
    world.mayBeSaved = true;
    world.info.name = "Mundo";
    world.info.seed = 1337;
    // The clock moves 6 hours in 30 seconds, so 5 seconds make one hour. The record does not
    // follow the clock by itself: the save copies day, hour and play time into info, as the last
    // three checks show.
    world.clock.Advance(30.0f);  // from 7.5 h: day 1, 13.5 h
    world.worldPlaySeconds = 42.0;
    SessionPanels panels;
    EXPECT_TRUE(SaveWorldNow(world, panels, "orden save del servidor"));
    EXPECT_EQ(panels.statusText, "orden save del servidor");
    EXPECT_FLOAT_EQ(panels.statusTimer, 2.5f);
    const std::string text = testing_support::ReadBytes(fs::path(world.folder) / "world.json");
    // Searching backwards from position 0 can match only at the very start, so this is a test of
    // the file's first characters.
    EXPECT_EQ(text.rfind("{\n  \"formatVersion\"", 0), 0u) << text;
    EXPECT_NE(text.find("\"seed\": 1337"), std::string::npos) << text;
    EXPECT_EQ(world.info.day, 1u);
    EXPECT_FLOAT_EQ(world.info.timeOfDay, 13.5f);
    EXPECT_DOUBLE_EQ(world.info.playSeconds, 42.0);
}

// Here mayBeSaved keeps its default and no stop reason is recorded. Having nothing to write then
// counts as success, unlike the stopped world in the next test, whose save returns false.
TEST(SaveSession, AWorldThatMayNotBeSavedIsLeftAlone)
{
    TempFolder root;
    SessionWorld world;
    world.folder = root.File("Mundo");
    fs::create_directories(world.folder);
    SessionPanels panels;
    EXPECT_TRUE(SaveWorldNow(world, panels, "Partida guardada"));
    EXPECT_TRUE(fs::is_empty(world.folder));
    EXPECT_FALSE(IsSaveFailureText(panels.statusText));
}

// A world the opening stopped from being written (damaged, open elsewhere, read-only):
// no save of it is reported as done, and nothing is written.
TEST(SaveSession, AWorldTheOpeningStoppedFailsEverySaveWithItsReason)
{
    TempFolder root;
    SessionWorld world;
    world.folder = root.File("Mundo");
    fs::create_directories(world.folder);
    StopWorldSaves(world, "el mundo está abierto en otra ventana del juego o en el servidor");
    SessionPanels panels;
    EXPECT_FALSE(SaveWorldNow(world, panels, "Partida guardada"));
    // The reason handed to StopWorldSaves comes back in brackets, so the player learns why the
    // world is not being written.
    EXPECT_EQ(panels.statusText, "No se pudo guardar: esta sesión no guarda el mundo (el mundo está abierto en otra "
                                 "ventana del juego o en el servidor)");
    EXPECT_FLOAT_EQ(panels.statusTimer, 8.0f);
    EXPECT_TRUE(fs::is_empty(world.folder));
}

TEST(SaveSession, AFailedWriteShowsWhyForEightSeconds)
{
    TempFolder root;
    // An ordinary file stands where the world's parent folder should be, so the folder cannot be
    // created whatever rights the test runs with.
    ASSERT_TRUE(testing_support::WriteBytes(root.Path() / "fichero", "no es una carpeta"));
    SessionWorld world;
    world.folder = root.File("fichero") + "/Mundo";
    world.mayBeSaved = true;
    SessionPanels panels;
    EXPECT_FALSE(SaveWorldNow(world, panels, "Partida guardada"));
    EXPECT_TRUE(IsSaveFailureText(panels.statusText)) << panels.statusText;
    EXPECT_EQ(panels.statusText.rfind("No se pudo guardar: ", 0), 0u);
    // Only the length is checked after the fixed opening: some cause must follow it, but its
    // wording is left free.
    EXPECT_GT(panels.statusText.size(), std::string("No se pudo guardar: ").size());
    EXPECT_FLOAT_EQ(panels.statusTimer, 8.0f);
}

// Sand lifted out of the world falls as a column that only the simulation holds: a save
// at that moment lands it first, so the reopened world has every block.
TEST(SaveSession, ASaveWhileSandFallsKeepsEveryBlock)
{
    constexpr std::int32_t kPillar = 20;
    constexpr std::int32_t kHeightAboveGround = 60;  // over the trees' crowns
    set_up_testing::SetUpRig rig;
    std::int32_t x = 0, z = 0, ground = 0;
    {
        // This scope ends the first session before the second one opens the same world, so the
        // sand counted later can come only from disk.
        GameSession session(rig.app, rig.start);
        set_up_testing::NameThePlayer(session);
        ASSERT_TRUE(RunSetUpPhases(session));
        World& world = *session.world.world;
        // The floor matters for negative positions: at -0.5 it gives block -1, while a plain cast
        // would give 0 and shift the column by one.
        x = static_cast<std::int32_t>(std::floor(session.player.playerBody.position.x)) + 3;
        z = static_cast<std::int32_t>(std::floor(session.player.playerBody.position.z)) + 3;
        ground = world.GetSurfaceY(x, z);
        const std::int32_t bottom = ground + kHeightAboveGround;
        // Starts one block below the pillar, since sand resting on something would not fall. With
        // the ground at 64 the pillar fills 124 to 143, and 123 to 143 must be air.
        for (std::int32_t y = bottom - 1; y < bottom + kPillar; ++y)
            ASSERT_EQ(world.GetBlock(x, y, z), blocks::kAir) << y;
        for (std::int32_t i = 0; i < kPillar; ++i) world.SetBlock(x, bottom + i, z, blocks::kSand);

        // The step takes its time from simDt, which no frame loop sets here. One step is enough to
        // lift all 20 blocks into a single column.
        session.timing.simDt = 1.0 / 60.0;
        RunWorldStep(session);
        ASSERT_EQ(session.upkeep.falling.columns.size(), 1u);
        ASSERT_EQ(session.upkeep.falling.columns[0].blocks.size(), static_cast<std::size_t>(kPillar));
        // At this moment the world's blocks hold none of the pillar, so writing them as they are
        // would lose 20 blocks.
        for (std::int32_t i = 0; i < kPillar; ++i)
            ASSERT_EQ(world.GetBlock(x, bottom + i, z), blocks::kAir) << "lifted";

        ASSERT_TRUE(SaveSession(SavingOf(session), "Partida guardada", false));
        EXPECT_TRUE(session.upkeep.falling.columns.empty());
    }

    GameSession again(rig.app, rig.start);
    set_up_testing::NameThePlayer(again);
    ASSERT_TRUE(RunSetUpPhases(again));
    const World& world = *again.world.world;
    std::int32_t sand = 0;
    // The range runs from the ground to the pillar's old top, 80 heights in all, so the sand is
    // counted wherever it came to rest. An exact count catches duplicated blocks as well as lost
    // ones.
    for (std::int32_t y = ground; y < ground + kHeightAboveGround + kPillar; ++y)
        sand += world.GetBlock(x, y, z) == blocks::kSand ? 1 : 0;
    EXPECT_EQ(sand, kPillar);
    EXPECT_NE(world.GetBlock(x, ground + kHeightAboveGround - 1, z), blocks::kSand) << "it landed lower down";
}

// A guest's save that its keeping host cannot take marks the copy here as newer than the
// host's, so the next join plays it; the next save the host takes clears the mark.
TEST(SaveSession, ASaveTheKeepingHostCannotTakeMarksTheCopyAsNotUploaded)
{
    set_up_testing::SetUpRig rig;
    GameSession session(rig.app, rig.start);
    set_up_testing::NameThePlayer(session);
    ASSERT_TRUE(RunSetUpPhases(session));
    const fs::path folder = rig.temp.Path() / "servidores" / "5_Bo";
    fs::create_directories(folder);
    // Redirected after the set-up has run, so that the hero file and its mark go to the folder
    // kept for this host.
    session.character.load.characterFolder = folder.string();
    session.character.hero.name = "Aria";
    LanSession& lan = session.lanSession;
    // Being a client and having a host that keeps characters together make this a save the host
    // should receive; the connection state then decides whether it can.
    lan.role = LanRole::kClient;
    lan.charactersKept = true;
    const fs::path mark = folder / (std::string("Aria") + kNotUploadedSuffix);

    // The local save still succeeds and writes Aria.json; only the mark beside it tells that the
    // host lacks this copy.
    lan.clientState = LanClientState::kIdle;  // no longer connected: the host closed the game
    ASSERT_TRUE(SaveSession(SavingOf(session), "Partida guardada", false));
    EXPECT_TRUE(fs::is_regular_file(folder / "Aria.json"));
    EXPECT_TRUE(fs::is_regular_file(mark));

    lan.clientState = LanClientState::kConnected;
    ASSERT_TRUE(SaveSession(SavingOf(session), "Guardado automático", false));
    // The mark's removal may still be waiting in the disk writer, so the check comes after it has
    // gone idle.
    GetDiskWriter().WaitIdle();
    EXPECT_FALSE(fs::exists(mark));
    // The role was set by hand, so it is put back before the session is destroyed.
    lan.role = LanRole::kNone;
}

}  // namespace
