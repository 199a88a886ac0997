/*
 * Runs SaveSession against real folders and checks three outcomes: a written world.json, a world
 * left untouched and a write that fails. Each test sets up a SessionWorld in a temporary folder,
 * saves it through one helper with a default SessionPlayer, then looks at the return value, the
 * disk and the status line in SessionPanels. That line carries the save's reason or the cause of
 * its failure, and IsSaveFailureText tells them apart.
 */
#include "session/saving/save_session.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "session/opening/session_character.h"
#include "session/opening/session_world.h"
#include "session/saving/save_context.h"
#include "session/session_panels.h"
#include "support/temp_folder.h"

namespace {

// The world alone, written now, as a session without a hero saves it.
bool SaveWorldNow(SessionWorld& world, SessionPanels& panels, std::string_view reason)
{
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
    // Thirty seconds move the clock by six hours, 0.2 h each. Neither the clock nor
    // worldPlaySeconds is copied to world.info here, so the values checked there below must come
    // from the save.
    world.clock.Advance(30.0f);  // from 7.5 h: day 1, 13.5 h
    world.worldPlaySeconds = 42.0;
    SessionPanels panels;
    EXPECT_TRUE(SaveWorldNow(world, panels, "orden save del servidor"));
    EXPECT_EQ(panels.statusText, "orden save del servidor");
    EXPECT_FLOAT_EQ(panels.statusTimer, 2.5f);
    const std::string text = testing_support::ReadBytes(fs::path(world.folder) / "world.json");
    // Searching back from position 0 can match only at the very start, so the record has to open
    // with its format version.
    EXPECT_EQ(text.rfind("{\n  \"formatVersion\"", 0), 0u) << text;
    EXPECT_NE(text.find("\"seed\": 1337"), std::string::npos) << text;
    EXPECT_EQ(world.info.day, 1u);
    EXPECT_FLOAT_EQ(world.info.timeOfDay, 13.5f);
    EXPECT_DOUBLE_EQ(world.info.playSeconds, 42.0);
}

TEST(SaveSession, AWorldThatMayNotBeSavedIsLeftAlone)
{
    TempFolder root;
    SessionWorld world;
    world.folder = root.File("Mundo");
    fs::create_directories(world.folder);
    SessionPanels panels;
    // mayBeSaved keeps its default here. Having nothing to write counts as success, so a true
    // result is no proof that a file exists.
    EXPECT_TRUE(SaveWorldNow(world, panels, "Partida guardada"));
    EXPECT_TRUE(fs::is_empty(world.folder));
    EXPECT_FALSE(IsSaveFailureText(panels.statusText));
}

TEST(SaveSession, AFailedWriteShowsWhyForEightSeconds)
{
    TempFolder root;
    ASSERT_TRUE(testing_support::WriteBytes(root.Path() / "fichero", "no es una carpeta"));
    SessionWorld world;
    // A regular file stands where the parent folder should be, so the world folder cannot be
    // created, whatever the user's permissions.
    world.folder = root.File("fichero") + "/Mundo";
    world.mayBeSaved = true;
    SessionPanels panels;
    EXPECT_FALSE(SaveWorldNow(world, panels, "Partida guardada"));
    EXPECT_TRUE(IsSaveFailureText(panels.statusText)) << panels.statusText;
    EXPECT_EQ(panels.statusText.rfind("No se pudo guardar: ", 0), 0u);
    EXPECT_GT(panels.statusText.size(), std::string("No se pudo guardar: ").size());
    EXPECT_FLOAT_EQ(panels.statusTimer, 8.0f);
}

}  // namespace
