/*
 * Drives the worlds screen one frame at a time against real world folders in a temporary
 * directory. Begin reads the saves folder into a state, Step feeds that state one frame of keys,
 * mouse and typed text, and the tests then look at the state and at the disk. The lists, the form
 * and the delete question are views of that one state, so the order of the steps within a test
 * matters. The last tests draw the screen without a display and check the helpers that word a
 * world's row.
 */
#include "screens/worlds_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "render/menu_input.h"
#include "saves/world_info.h"
#include "screens/world_rows.h"
#include "screens/worlds_layout.h"
#include "support/environment_value.h"
#include "support/headless_screen_kit.h"
#include "support/temp_folder.h"

namespace {

// The seed expected when "semilla" is typed, kept as a literal so that the check doesn't depend on
// the code that computes it.
constexpr std::uint32_t kFnv1a32OfSemilla = 2607811174u;

// A saves folder with world folders written as the game writes them.
struct SavesFixture {
    // Must stay above saves, whose initializer calls root.File: members are initialized in the
    // order they are declared.
    testing_support::TempFolder root;
    std::string saves = root.File("saves");

    // Returns the folder's full path, the form in which the screen reports a chosen world. No
    // directory is made here, so WriteBytes has to create the missing ones.
    std::string AddWorld(const std::string& folderName, WorldInfo info, const std::string& lastSaved)
    {
        const std::filesystem::path folder = std::filesystem::path(saves) / folderName;
        EXPECT_TRUE(testing_support::WriteBytes(folder / "world.json", WorldJsonText(info, lastSaved, 0)));
        return folder.string();
    }
    // Gives the world the current generator version, which makes it openable, and seed 42, which
    // the row descriptions show.
    std::string AddWorld(const std::string& folderName, const std::string& name, const std::string& lastSaved)
    {
        WorldInfo info;
        info.name = name;
        info.seed = 42;
        info.generatorVersion = kGeneratorVersionCurrent;
        return AddWorld(folderName, info, lastSaved);
    }
};

// Takes a pointer to a member, so Press(&MenuInput::tab) yields a frame in which that one key is
// set and the rest keep their defaults.
MenuInput Press(bool MenuInput::*key)
{
    MenuInput input;
    input.*key = true;
    return input;
}

// GoogleTest builds a new fixture for each test, so no test sees the worlds of another.
struct WorldsScreenTest : ::testing::Test {
    SavesFixture fixture;
    screens::WorldsLayout layout = screens::ComputeWorldsLayout(1280.0f, 720.0f, 20.0f);

    // Returns true while the screen goes on and false once it has ended, with the outcome in
    // state.result. Each call counts as 0.016 seconds.
    bool Step(screens::WorldsScreenState& state, const MenuInput& input, std::u16string_view typed = u"")
    {
        return screens::UpdateWorldsScreen(state, input, typed, layout, 0.016f);
    }
};

TEST_F(WorldsScreenTest, OpenableWorldsComeFirstNewestFirstAndAnotherVersionOnlyShowsWhy)
{
    fixture.AddWorld("viejo", "Viejo", "2026-01-02 10:00:00");
    const std::string newest = fixture.AddWorld("nuevo", "Nuevo", "2026-03-04 18:45:10");
    WorldInfo other;
    other.name = "Lejano";
    other.generatorVersion = 99;
    // This world has the latest date of all, yet it must come after the openable ones: whether a
    // world opens weighs more than its age.
    fixture.AddWorld("lejano", other, "2026-12-01 00:00:00");
    // A lone brace is unfinished JSON, which gives the damaged world, as opposed to the one from
    // another version.
    ASSERT_TRUE(testing_support::WriteBytes(std::filesystem::path(fixture.saves) / "roto" / "world.json", "{"));

    screens::WorldsScreenState state = screens::BeginWorldsScreen(fixture.saves, "Elige un mundo");
    ASSERT_EQ(state.worldsList.entries.size(), 4u);
    EXPECT_EQ(state.worldsList.entries[0].text, "Nuevo");
    EXPECT_EQ(state.worldsList.entries[1].text, "Viejo");
    // The date becomes day/month with the time, leaving out year and seconds: 2026-03-04 18:45:10
    // reads 04/03 18:45.
    EXPECT_EQ(state.worldsList.entries[0].description, "Aventurero · semilla 42 · 0 min · 04/03 18:45");
    std::vector<std::string> unopenable = {state.worldsList.entries[2].description,
                                           state.worldsList.entries[3].description};
    // The order between the two unopenable worlds is left open, so their texts are sorted before
    // comparing; the index of "lejano" is looked up below for the same reason.
    std::sort(unopenable.begin(), unopenable.end());
    EXPECT_EQ(unopenable, (std::vector<std::string>{"Dañado: no se puede abrir", screens::kOtherVersionProblem}));
    EXPECT_EQ(state.activeColumn, screens::kWorldsColumn);
    EXPECT_EQ(state.actions.entries[screens::kActionDelete].text, "Borrar «Nuevo»");

    // The unopenable world: a message, no play.
    const std::int32_t lejano = state.worlds[2].folderName == "lejano" ? 2 : 3;
    EXPECT_EQ(state.worldsList.entries[lejano].text, "lejano") << "an unopenable world shows its folder";
    state.worldsList.selection = lejano;
    // True here means the screen stays open: confirming an unopenable world only sets a message
    // and its display time.
    EXPECT_TRUE(Step(state, Press(&MenuInput::confirm)));
    EXPECT_EQ(state.message, std::string("Ese mundo no se puede abrir: ") + screens::kOtherVersionProblem);
    EXPECT_FLOAT_EQ(state.messageSeconds, screens::kUnopenableMessageSeconds);

    state.worldsList.selection = 0;
    EXPECT_FALSE(Step(state, Press(&MenuInput::confirm)));
    EXPECT_EQ(state.result.result, screens::kScreenChosen);
    EXPECT_EQ(state.result.worldFolder, newest);
}

// A world is still selected in the other column when Enter is pressed. Only the active column may
// react, so the create action opens the form instead of the world being played.
TEST_F(WorldsScreenTest, EnterActsOnlyInTheActiveColumn)
{
    fixture.AddWorld("uno", "Uno", "2026-01-02 10:00:00");
    screens::WorldsScreenState state = screens::BeginWorldsScreen(fixture.saves, "Elige un mundo");
    EXPECT_TRUE(Step(state, Press(&MenuInput::tab)));
    ASSERT_EQ(state.activeColumn, screens::kActionsColumn);
    EXPECT_TRUE(Step(state, Press(&MenuInput::confirm)));
    EXPECT_FALSE(state.finished) << "Enter in the actions column never plays the world";
    EXPECT_EQ(state.view, screens::kWorldsViewForm);
}

TEST_F(WorldsScreenTest, WithoutWorldsTheActionsLeadAndTabStays)
{
    screens::WorldsScreenState state = screens::BeginWorldsScreen(fixture.saves, "Elige un mundo");
    EXPECT_TRUE(state.worlds.empty());
    EXPECT_EQ(state.activeColumn, screens::kActionsColumn);
    EXPECT_EQ(state.actions.selection, screens::kActionCreate);
    EXPECT_FALSE(state.actions.entries[screens::kActionDelete].enabled);
    // With no world to select, Tab has nowhere to go, and the Delete key below must not open the
    // question for a world that doesn't exist.
    EXPECT_TRUE(Step(state, Press(&MenuInput::tab)));
    EXPECT_EQ(state.activeColumn, screens::kActionsColumn);
    EXPECT_TRUE(Step(state, Press(&MenuInput::del)));
    EXPECT_EQ(state.view, screens::kWorldsViewList);
    EXPECT_FALSE(Step(state, Press(&MenuInput::back)));
    EXPECT_EQ(state.result.result, screens::kScreenBack);
}

TEST_F(WorldsScreenTest, TwoWorldsNamedAlikeShowTheFolderThatDiffers)
{
    fixture.AddWorld("Valle", "Valle", "2026-01-02 10:00:00");
    fixture.AddWorld("Otro", "Valle", "2026-01-03 10:00:00");
    fixture.AddWorld("Solo", "", "2026-01-01 10:00:00");
    screens::WorldsScreenState state = screens::BeginWorldsScreen(fixture.saves, "Elige un mundo");
    ASSERT_EQ(state.worldsList.entries.size(), 3u);
    // Newest first gives Otro, Valle, Solo. Two worlds are named "Valle", but only the one whose
    // folder has another name gets it in brackets; the other would just read "Valle (Valle)".
    EXPECT_EQ(state.worldsList.entries[0].text, "Valle (Otro)");
    EXPECT_EQ(state.worldsList.entries[1].text, "Valle");
    EXPECT_EQ(state.worldsList.entries[2].text, "Solo") << "no name: the folder's";
}

TEST_F(WorldsScreenTest, CreatingFromTheFormWithASeedTextKeepsItsHashAndTheText)
{
    // Keeps a value set in the surrounding environment from reaching this test; it lasts until the
    // end of the test.
    const testing_support::EnvironmentValue unset(screens::kChallengeVariable, nullptr);
    screens::WorldsScreenState state = screens::BeginWorldsScreen(fixture.saves, "Elige un mundo");
    EXPECT_TRUE(Step(state, Press(&MenuInput::confirm)));  // "Crear mundo nuevo"
    ASSERT_EQ(state.view, screens::kWorldsViewForm);
    EXPECT_EQ(state.form.name.text, "Mundo 1");
    EXPECT_TRUE(screens::WorldsScreenTyping(state));
    // Seven backspaces erase the seven characters of the suggested "Mundo 1" before the new name
    // arrives, all within one frame's typed text.
    EXPECT_TRUE(Step(state, MenuInput{}, u"\b\b\b\b\b\b\bPueblo"));
    // Tab moves from the name to the seed field, so the next typed text goes there.
    EXPECT_TRUE(Step(state, Press(&MenuInput::tab), u""));
    EXPECT_TRUE(Step(state, MenuInput{}, u"semilla"));
    EXPECT_TRUE(Step(state, Press(&MenuInput::confirm)));  // the seed field hands over to the list
    EXPECT_EQ(state.form.focus, screens::kFocusOptions);
    EXPECT_FALSE(screens::WorldsScreenTyping(state));
    EXPECT_FALSE(Step(state, Press(&MenuInput::confirm)));  // "Crear y jugar"
    ASSERT_EQ(state.result.result, screens::kScreenChosen);

    WorldInfo info;
    std::string error;
    // A result of 1 means the file was loaded. Reading it back from disk shows that the world was
    // written, not just chosen.
    ASSERT_EQ(LoadWorldJson(state.result.worldFolder, info, error), 1) << error;
    EXPECT_EQ(std::filesystem::path(state.result.worldFolder).filename().string(), "Pueblo");
    EXPECT_EQ(info.name, "Pueblo");
    EXPECT_EQ(info.seed, kFnv1a32OfSemilla);
    // The number alone would not tell what was typed, so the text is stored beside it.
    EXPECT_EQ(info.seedText, "semilla");
    EXPECT_EQ(info.generatorVersion, kGeneratorVersionCurrent);
    EXPECT_FALSE(info.creative);

    // Listed again, the kept text is what the row shows.
    screens::WorldsScreenState again = screens::BeginWorldsScreen(fixture.saves, "Elige un mundo");
    ASSERT_EQ(again.worldsList.entries.size(), 1u);
    // The row shows the typed word in quotes instead of the number it was turned into.
    EXPECT_NE(again.worldsList.entries[0].description.find("semilla «semilla»"), std::string::npos)
        << again.worldsList.entries[0].description;
}

TEST_F(WorldsScreenTest, TheFormGoesBackToTheListOnEsc)
{
    screens::WorldsScreenState state = screens::BeginWorldsScreen(fixture.saves, "Elige un mundo");
    EXPECT_TRUE(Step(state, Press(&MenuInput::confirm)));
    EXPECT_TRUE(Step(state, Press(&MenuInput::back)));
    EXPECT_EQ(state.view, screens::kWorldsViewList);
    // Leaving the form must not write a world. The order of the conditions matters: is_empty
    // throws on a missing path, so saves is only examined once it is known to exist.
    EXPECT_TRUE(std::filesystem::is_empty(fixture.root.Path()) || !std::filesystem::exists(fixture.saves) ||
                std::filesystem::is_empty(fixture.saves));
}

TEST_F(WorldsScreenTest, DeletingAsksFirstAndMovesTheSelectionToTheNewLast)
{
    testing_support::TempFolder dataHome;
    // Points the user's data folder at a temporary one, so a world moved to the trash does not
    // land in the real one. dataHome is declared first and so outlives this setting.
    const testing_support::EnvironmentValue trash("XDG_DATA_HOME", dataHome.Path().string().c_str());
    const std::string first = fixture.AddWorld("primero", "Primero", "2026-01-03 10:00:00");
    const std::string second = fixture.AddWorld("segundo", "Segundo", "2026-01-02 10:00:00");
    screens::WorldsScreenState state = screens::BeginWorldsScreen(fixture.saves, "Elige un mundo");
    EXPECT_TRUE(Step(state, Press(&MenuInput::down)));
    ASSERT_EQ(state.worldsList.selection, 1);
    EXPECT_EQ(state.actions.entries[screens::kActionDelete].text, "Borrar «Segundo»");

    EXPECT_TRUE(Step(state, Press(&MenuInput::del)));
    ASSERT_EQ(state.view, screens::kWorldsViewConfirm);
    // The question opens on cancel, so a hurried Enter after Delete leaves the world in place.
    // Removing it takes a deliberate Down first.
    EXPECT_EQ(state.confirm.selection, screens::kConfirmCancel);
    EXPECT_TRUE(Step(state, Press(&MenuInput::confirm)));  // Enter right away cancels
    EXPECT_EQ(state.view, screens::kWorldsViewList);
    EXPECT_TRUE(std::filesystem::exists(second));

    EXPECT_TRUE(Step(state, Press(&MenuInput::del)));
    EXPECT_TRUE(Step(state, Press(&MenuInput::down)));
    EXPECT_TRUE(Step(state, Press(&MenuInput::confirm)));
    EXPECT_EQ(state.view, screens::kWorldsViewList);
    EXPECT_FALSE(std::filesystem::exists(second));
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_EQ(state.message, "«Segundo» se ha borrado");
    EXPECT_FLOAT_EQ(state.messageSeconds, screens::kDeleteMessageSeconds);
    ASSERT_EQ(state.worlds.size(), 1u);
    // The selection was 1, the last row. With one world left that index would be past the end, so
    // it moves to 0, and the delete action's label must follow it.
    EXPECT_EQ(state.worldsList.selection, 0);
    EXPECT_EQ(state.actions.entries[screens::kActionDelete].text, "Borrar «Primero»");
}

// The Delete key belongs to the worlds column. After Right the actions column is active, so the
// key must not open the question although a world is still selected.
TEST_F(WorldsScreenTest, DeleteInTheActionsColumnDoesNothing)
{
    fixture.AddWorld("uno", "Uno", "2026-01-02 10:00:00");
    screens::WorldsScreenState state = screens::BeginWorldsScreen(fixture.saves, "Elige un mundo");
    EXPECT_TRUE(Step(state, Press(&MenuInput::right)));
    EXPECT_TRUE(Step(state, Press(&MenuInput::del)));
    EXPECT_EQ(state.view, screens::kWorldsViewList);
}

TEST_F(WorldsScreenTest, TheMouseMovingOntoARowMakesItsColumnActive)
{
    fixture.AddWorld("uno", "Uno", "2026-01-02 10:00:00");
    screens::WorldsScreenState state = screens::BeginWorldsScreen(fixture.saves, "Elige un mundo");
    MenuInput still;
    // The rows have no places to compare the mouse with until a first update has run.
    EXPECT_TRUE(Step(state, still));  // lays both lists out
    MenuInput onActions;
    onActions.mouseX = layout.actionsCentre;
    onActions.mouseY = layout.contentTop + 25.0f;
    EXPECT_TRUE(Step(state, onActions));
    EXPECT_EQ(state.activeColumn, screens::kActionsColumn);
    MenuInput inTheGap = onActions;
    inTheGap.mouseX = layout.left + layout.columnWidth * 0.5f;
    // The x is over the worlds column but the y is 5 units below its only row, so the active
    // column must not change: it takes a row, not just the column's area.
    inTheGap.mouseY = layout.contentTop + 55.0f;  // below the row's 50-unit box
    EXPECT_TRUE(Step(state, inTheGap));
    EXPECT_EQ(state.activeColumn, screens::kActionsColumn);
    MenuInput onWorld = inTheGap;
    onWorld.mouseY = layout.contentTop + 25.0f;
    EXPECT_TRUE(Step(state, onWorld));
    EXPECT_EQ(state.activeColumn, screens::kWorldsColumn);
}

TEST_F(WorldsScreenTest, RunsOnTheHeadlessKitAndAClosedWindowQuits)
{
    fixture.AddWorld("uno", "Uno", "2026-01-02 10:00:00");
    testing_support::HeadlessScreenKit headless;
    screens::WorldsScreenState state = screens::BeginWorldsScreen(fixture.saves, "Elige un mundo");
    // The frame is begun by hand because DrawWorldsScreen is called directly here, outside
    // RunWorldsScreen.
    headless.foreground.BeginFrame();
    screens::DrawWorldsScreen(state, headless.foreground, headless.atlas, 1280.0f, 720.0f);
    EXPECT_FALSE(headless.foreground.vertices.empty());
    // Closed before the run, as nobody presses a key here to end the screen's loop; the closed
    // window has to be enough.
    headless.window.Close();
    EXPECT_EQ(screens::RunWorldsScreen(headless.kit, fixture.saves, "Elige un mundo").result, screens::kScreenQuit);
}

TEST(WorldRows, PlayTimeDateAndSeedTexts)
{
    // Play time is given in seconds and cut down to whole minutes: 3599 seconds is still 59 min,
    // not 1 h.
    EXPECT_EQ(screens::DescribePlayTime(59.0 * 60.0 + 59.0), "59 min");
    EXPECT_EQ(screens::DescribePlayTime(125.0 * 60.0), "2 h 5 min");
    EXPECT_EQ(screens::FormatWorldSavedDate("2026-12-17 09:05:33"), "17/12 09:05");
    // A text that isn't a date in the saved form is shown as it stands.
    EXPECT_EQ(screens::FormatWorldSavedDate("ayer"), "ayer");
    WorldInfo info;
    info.seed = 42;
    info.seedText = "42";
    // The text "42" says the same as the number, so it isn't quoted. The leading space in the next
    // case makes it differ, and then the text is shown with its space.
    EXPECT_EQ(screens::DescribeWorldSeed(info), "semilla 42");
    info.seedText = " 42";
    EXPECT_EQ(screens::DescribeWorldSeed(info), "semilla « 42»");
    info.seed = 4294967295u;
    info.seedText.clear();
    // The largest 32-bit unsigned value must not turn into -1, as it would if printed as a signed
    // number.
    EXPECT_EQ(screens::DescribeWorldSeed(info), "semilla 4294967295");
}

}  // namespace
