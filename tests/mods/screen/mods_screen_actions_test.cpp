/*
 * Plays the Mods screen through its actions against real folders, checking the state and the disk
 * after each step. BeginModsScreen reads the packs and builds the list; ApplyModsAction then takes
 * either an action number or Esc, and AdvanceModsScreen moves time on for the delayed check. Esc
 * steps back one level at a time, from report to card to list to leaving. The state carries over
 * between calls, so the order of the steps within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "mods/restart_request.h"
#include "mods/screen/mods_screen_actions.h"
#include "mods/zip_import.h"
#include "support/temp_folder.h"

namespace {

using screens::ModsScreenState;

// A game folder with its data folder "mods" and one pack in mis_mods.
class ModsScreenActions : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(folder.Path() / "mods");
        ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "mis_mods/espadas/mod.json",
                                                "{\"name\": \"Espadas\", \"author\": \"Irene\"}"));
        ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "mis_mods/espadas/mods/items/espada_larga.json", "{}"));
        // Comes after the writes because the packs are read here. The argument is the data folder;
        // mis_mods is found beside it.
        state = screens::BeginModsScreen((folder.Path() / "mods").string(), {}, {});
    }
    // Index of the first entry with this action, or -1 when the menu does not offer it.
    std::int32_t EntryOf(std::int32_t action) const
    {
        const auto found = std::find(state.actions.begin(), state.actions.end(), action);
        return found == state.actions.end() ? -1 : static_cast<std::int32_t>(found - state.actions.begin());
    }
    // Moves the cursor to the entry first, as a player would, then applies the action. An action
    // that the menu does not offer is still applied, with the cursor left where it was, so passing
    // through here does not prove that the entry exists.
    void Choose(std::int32_t action)
    {
        if (const std::int32_t entry = EntryOf(action); entry >= 0)
            state.menu.selection = entry;
        ASSERT_TRUE(screens::ApplyModsAction(state, kit, action, false));
    }
    // -1 stands for no chosen entry; the last argument carries the Esc.
    void Escape() { ASSERT_TRUE(screens::ApplyModsAction(state, kit, -1, true)); }

    testing_support::TempFolder folder;
    screens::ScreenKit kit;
    ModsScreenState state;
};

TEST_F(ModsScreenActions, EntryListsThePacksAndEscLeavesWithNothingChanged)
{
    ASSERT_EQ(state.mods.size(), 1u);
    EXPECT_EQ(state.menu.entries[0].text, "[  ] Espadas");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "mis_mods"));
    Escape();
    EXPECT_FALSE(state.keepRunning);
    EXPECT_FALSE(state.modsChanged);
}

TEST_F(ModsScreenActions, EscOnACardGoesBackToTheListOnThePacksRow)
{
    // The second pack exists only in the state, and the menu is not rebuilt for it. Choose
    // therefore finds no row for it, and the action number alone opens index 1.
    state.mods.push_back(state.mods[0]);
    state.mods[1].name = "Zeta";
    Choose(screens::kModsActionFirstRow + 1);
    EXPECT_EQ(state.selectedMod, 1);
    Escape();
    EXPECT_EQ(state.selectedMod, -1);
    EXPECT_EQ(state.menu.selection, 1);
    EXPECT_TRUE(state.keepRunning);
}

TEST_F(ModsScreenActions, DeletingAsksTwiceAndAnInactivePackChangesNothingInTheGame)
{
    Choose(screens::kModsActionFirstRow);
    // Taken before arming, to show that the entry keeps its index when its text changes.
    const std::int32_t deleteEntry = EntryOf(screens::kModsActionDelete);
    Choose(screens::kModsActionDelete);
    EXPECT_TRUE(state.deleteArmed);
    EXPECT_EQ(state.menu.entries[static_cast<std::size_t>(deleteEntry)].text, "¿Seguro? Toca otra vez para borrarlo");
    EXPECT_EQ(state.menu.selection, deleteEntry);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "mis_mods/espadas"));

    // The second press deletes the folder from disk and returns to the list. The pack was never
    // copied into the data folder, so modsChanged stays false.
    Choose(screens::kModsActionDelete);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "mis_mods/espadas"));
    EXPECT_EQ(state.selectedMod, -1);
    EXPECT_TRUE(state.mods.empty());
    EXPECT_FALSE(state.modsChanged);
    EXPECT_EQ(state.status.color, screens::kModsOkColor);
    EXPECT_EQ(state.menu.entries[0].text, "Nuevo mod");
}

TEST_F(ModsScreenActions, ActivatingChangesTheGameAndOffersTheRestart)
{
    Choose(screens::kModsActionFirstRow);
    Choose(screens::kModsActionToggle);
    EXPECT_TRUE(state.modsChanged);
    // Activating places the pack's file in the game's data folder, and the same action takes it
    // out again below.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "mods/items/espada_larga.json"));
    EXPECT_TRUE(state.status.text.ends_with(". Para verlo: «Reiniciar el juego ahora», aquí abajo")) << state.status.text;
    ASSERT_EQ(state.selectedMod, 0);
    EXPECT_EQ(state.mods[0].state, mods::ModStateKind::Active);
    // The cursor stays on the toggle after the rebuild, which now reads as the opposite action.
    EXPECT_EQ(state.menu.entries[static_cast<std::size_t>(state.menu.selection)].text, "Quitar del juego");
    EXPECT_GE(EntryOf(screens::kModsActionRestart), 0);

    Choose(screens::kModsActionToggle);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "mods/items/espada_larga.json"));
    EXPECT_EQ(state.mods[0].state, mods::ModStateKind::NotActive);
}

TEST_F(ModsScreenActions, AFailedActivationLeavesTheChangeFlagAndShowsTheFailureInAmber)
{
    // Another active pack already owns the file.
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "mis_mods/otras/mods/items/espada_larga.json", "{}"));
    // The screen has to begin again to see the pack just written. It comes second in the list, so
    // its row is the first row's action + 1.
    state = screens::BeginModsScreen((folder.Path() / "mods").string(), {}, {});
    ASSERT_EQ(state.mods.size(), 2u);
    Choose(screens::kModsActionFirstRow + 1);
    Choose(screens::kModsActionToggle);
    ASSERT_TRUE(state.modsChanged);
    // Cleared by hand after the successful activation, so that the expectation below can tell
    // whether the failed one sets it again.
    state.modsChanged = false;
    Escape();
    Choose(screens::kModsActionFirstRow);
    Choose(screens::kModsActionToggle);
    EXPECT_FALSE(state.modsChanged);
    EXPECT_EQ(state.status.color, screens::kModsWarnColor);
    EXPECT_FALSE(state.status.text.ends_with("aquí abajo")) << state.status.text;
}

TEST_F(ModsScreenActions, SharingNeverCountsAsAChange)
{
    Choose(screens::kModsActionFirstRow);
    Choose(screens::kModsActionShare);
    EXPECT_FALSE(state.modsChanged);
    EXPECT_EQ(state.status.color, screens::kModsOkColor) << state.status.text;
    EXPECT_EQ(state.selectedMod, 0);
}

TEST_F(ModsScreenActions, TheCheckWaitsTwoFramesWithItsNoticeAndLeavingTheReportSelectsRevisar)
{
    Choose(screens::kModsActionFirstRow);
    Choose(screens::kModsActionCheck);
    // The check runs on the second advance: the count goes 2, 1, 0. That leaves frames in which
    // the notice can be shown before a check that takes seconds.
    EXPECT_EQ(state.checkCountdown, 2);
    EXPECT_EQ(state.status.text, "Revisando «Espadas»: el juego lo carga dos veces, tarda unos segundos...");
    screens::AdvanceModsScreen(state, 0.016f);
    EXPECT_FALSE(state.reportShown);
    screens::AdvanceModsScreen(state, 0.016f);
    EXPECT_TRUE(state.reportShown);
    // The notice ends together with the check instead of running out its time over the report.
    EXPECT_EQ(state.status.secondsLeft, 0.0f);
    EXPECT_FALSE(state.report.lines.empty());
    EXPECT_EQ(state.menu.entries[0].text, "Revisar otra vez");

    Escape();
    EXPECT_FALSE(state.reportShown);
    // Back on the card the cursor is on the check and not on the first entry, so it can be
    // repeated at once.
    EXPECT_EQ(state.actions[static_cast<std::size_t>(state.menu.selection)], screens::kModsActionCheck);
}

TEST_F(ModsScreenActions, ANewPackLeftUnnamedInTheEditorReturnsToTheList)
{
    Choose(screens::kModsActionNewMod);
    // No card opens and the cursor is on the first entry, with the screen still running.
    EXPECT_EQ(state.selectedMod, -1);
    EXPECT_EQ(state.menu.selection, 0);
    EXPECT_TRUE(state.keepRunning);
}

TEST_F(ModsScreenActions, TheRestartEntryRequestsTheRestartAndLeaves)
{
    // The request is held outside the screen's state, so one left from earlier is taken first;
    // otherwise the last expectation could pass without this test having made it.
    TakeProgramRestartRequest();
    // modsChanged is false, so the list has no restart row and the action is applied directly.
    Choose(screens::kModsActionRestart);
    EXPECT_TRUE(state.restartRequested);
    EXPECT_FALSE(state.keepRunning);
    EXPECT_TRUE(TakeProgramRestartRequest());
}

TEST_F(ModsScreenActions, ImportMessagesBecomeOneNoticeColouredByTheFirst)
{
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "mis_mods/roto.zip", "esto no es un zip"));
    const std::string dataFolder = (folder.Path() / "mods").string();
    std::vector<std::string> messages;
    mods::ZipImportProgress progress;
    // The broken zip leaves its message in the vector, which BeginModsScreen then turns into the
    // notice shown on entry.
    mods::AddModsFromZip(mods::ModsFolders(dataFolder), messages, progress);
    state = screens::BeginModsScreen(dataFolder, {}, messages);
    EXPECT_FALSE(state.status.text.empty());
    EXPECT_EQ(state.status.color, screens::kModsWarnColor) << state.status.text;
    EXPECT_GT(state.status.secondsLeft, 0.0f);
}

}  // namespace
