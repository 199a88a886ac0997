/*
 * Drives the heroes screen one frame at a time without a window, then checks its state, its result
 * and the files it leaves on disk. The fixture points the arguments at its own races, experience
 * table and temporary folder, and Begin fills the state from them, so tests write their heroes
 * before calling it. Frame passes in one made-up input and returns false once the screen is left,
 * when the result holds the answer. A click on a menu needs an earlier frame, because its position
 * comes from the layout stored in that menu.
 */
#include "screens/heroes_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "hero_fixture.h"
#include "render/menu_input.h"
#include "render/ui_batch.h"
#include "support/recorded_ui.h"
#include "rules/xp_rules.h"

namespace {

using hero_fixture::Hero;

// The arguments hold pointers to the races and the experience table, so both are members here and
// live as long as the screen state that is tested with them.
class HeroesScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        hero_fixture::FillRaces(races);
        args.appearance = &races;
        args.items = &ShippedItemRegistry();
        args.experience = &experience;
        args.charactersFolder = folder.Path().string();
        // Frame does not compute the layout again; a test that needs another window size replaces
        // this one before its first frame.
        layout = screens::ComputeHeroesLayout(1280.0f, 720.0f, 16.0f);
    }

    // A failed assertion in here leaves this helper, not the test that called it.
    void Begin(const std::string& current = "")
    {
        args.currentName = current;
        ASSERT_TRUE(screens::BeginHeroesScreen(state, args));
    }

    // True means the screen goes on. The typed text is always empty, so tests put names straight
    // into the form; those that depend on time pass their own dt.
    bool Frame(const MenuInput& input, float dt = 0.016f)
    {
        return screens::UpdateHeroesScreen(state, args, input, u"", layout, dt);
    }

    // The pointer goes to -50, -50, outside the screen, so no row or menu entry lies under it and
    // the key alone decides what happens. The pointer to member lets one helper set any of the key
    // flags.
    static MenuInput Key(bool MenuInput::*key)
    {
        MenuInput input;
        input.mouseX = -50.0f;
        input.mouseY = -50.0f;
        input.*key = true;
        return input;
    }

    // A click on the k-th visible row.
    MenuInput RowClick(int k) const
    {
        MenuInput input;
        input.click = true;
        input.mouseX = layout.listLeft + 20.0f;
        // Row k starts k pitches below rowsTop, and 30 units more land inside it. k counts visible
        // rows, so it equals an index in state.heroes only while the list is not scrolled.
        input.mouseY = layout.rowsTop + static_cast<float>(k) * screens::kHeroRowPitch + 30.0f;
        return input;
    }

    // A click on an entry of a menu already laid out by a frame.
    static MenuInput MenuClick(const MenuList& menu, int entry)
    {
        MenuInput input;
        input.click = true;
        input.mouseX = menu.left + 10.0f;
        input.mouseY = menu.top + static_cast<float>(entry) * kMenuRowPitch + 10.0f;
        return input;
    }

    // The comparison is exact, including case. -1 means the name is not listed; cast to
    // std::size_t it would become a huge index, so check it first.
    int RowOf(const std::string& name) const
    {
        for (std::size_t i = 0; i < state.heroes.size(); ++i) {
            if (state.heroes[i].name == name)
                return static_cast<int>(i);
        }
        return -1;
    }

    testing_support::TempFolder folder;
    ModelAssets races;
    game::XpRules experience;
    screens::HeroesScreenArgs args;
    screens::HeroesScreenState state;
    screens::HeroesLayout layout;
};

// Calls BeginHeroesScreen directly because Begin asserts success. The current name must come back
// even on this early exit, and RunHeroesScreen must take the same exit.
TEST_F(HeroesScreen, WithoutBaseRacesItReturnsAtOnce)
{
    ModelAssets none;
    args.appearance = &none;
    args.currentName = "Brann";
    EXPECT_FALSE(screens::BeginHeroesScreen(state, args));
    EXPECT_EQ(state.result.name, "Brann");
    EXPECT_EQ(screens::RunHeroesScreen(args).name, "Brann");
}

TEST_F(HeroesScreen, AnEmptyListOpensTheFormAndEscapeLeavesUnchanged)
{
    Begin("Brann");
    EXPECT_EQ(state.mode, screens::kHeroesModeCreate);
    EXPECT_FALSE(Frame(Key(&MenuInput::back)));
    EXPECT_FALSE(state.result.play);
    EXPECT_FALSE(state.result.created);
    EXPECT_EQ(state.result.name, "Brann");
}

TEST_F(HeroesScreen, TheFirstHeroSetsTheCreatedFlagAndTheNextBlankIsNumbered)
{
    Begin("Jugador");
    state.form.name.text = "   ";
    // Four Enters take the form from its opening section to the save; the blank name is then
    // replaced by "Aventurero".
    for (int press = 0; press < 4; ++press)
        Frame(Key(&MenuInput::confirm));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Aventurero.json"));
    EXPECT_EQ(state.mode, screens::kHeroesModeList);
    EXPECT_TRUE(state.result.created);
    EXPECT_EQ(state.result.name, "Aventurero");
    EXPECT_EQ(state.previewName, "Aventurero");

    // "Crear nuevo héroe", then save at once from the buttons.
    Frame(MenuInput{});
    Frame(MenuClick(state.buttons, screens::kHeroButtonCreate));
    ASSERT_EQ(state.mode, screens::kHeroesModeCreate);
    EXPECT_EQ(state.form.name.text, "Aventurero");
    state.form.name.text = "";
    // Jumping to the buttons lets a single Enter save. The blank name falls back to "Aventurero"
    // again, which is taken by now, so the number 2 is added.
    state.form.section = screens::kFormSectionButtons;
    Frame(Key(&MenuInput::confirm));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Aventurero 2.json"));
    EXPECT_EQ(state.heroes[static_cast<std::size_t>(state.selected)].name, "Aventurero 2");
    EXPECT_EQ(state.result.name, "Aventurero 2");

    // A typed name that is taken is refused with the notice.
    Frame(MenuClick(state.buttons, screens::kHeroButtonCreate));
    // Differs from the saved "Aventurero 2" in case alone, so names are compared without regard to
    // case when a hero is created.
    state.form.name.text = "aventurero 2";
    state.form.section = screens::kFormSectionButtons;
    Frame(Key(&MenuInput::confirm));
    EXPECT_EQ(state.mode, screens::kHeroesModeCreate);
    // rfind with position 0 can match only at the very start, so this checks the prefix and leaves
    // the rest of the notice open.
    EXPECT_EQ(state.notice.rfind("Ya hay un personaje que se llama «", 0), 0u) << state.notice;
    EXPECT_EQ(state.heroes.size(), 2u);
}

// Moving the selection must not touch the result: leaving with Escape gives back the name passed
// to Begin, whichever row was visited.
TEST_F(HeroesScreen, BrowsingAndLeavingReturnsTheResultUnchanged)
{
    hero_fixture::WriteHero(folder, Hero("Ana"));
    hero_fixture::WriteHero(folder, Hero("Brann"));
    Begin("Brann");
    EXPECT_EQ(state.mode, screens::kHeroesModeList);
    EXPECT_EQ(state.heroes[static_cast<std::size_t>(state.selected)].name, "Brann");
    Frame(Key(&MenuInput::down));
    Frame(Key(&MenuInput::up));
    EXPECT_FALSE(Frame(Key(&MenuInput::back)));
    EXPECT_FALSE(state.result.play);
    EXPECT_FALSE(state.result.created);
    EXPECT_EQ(state.result.name, "Brann");
}

TEST_F(HeroesScreen, ADoubleClickPlaysAFirstClickOnlySelects)
{
    hero_fixture::WriteHero(folder, Hero("Ana"));
    hero_fixture::WriteHero(folder, Hero("Brann"));
    Begin();
    // With two heroes the indices are 0 and 1, so this is the row that is not selected yet.
    const int other = 1 - state.selected;
    EXPECT_TRUE(Frame(RowClick(other), 0.1f));
    EXPECT_EQ(state.selected, other);
    EXPECT_TRUE(Frame(MenuInput{}, 0.3f));  // 0.4 s later: too slow for a double click
    EXPECT_TRUE(Frame(RowClick(other), 0.1f));
    // Only 0.1 s after the previous click, so this one plays. The late click before it was not
    // wasted: it counted as the first of a new pair.
    EXPECT_FALSE(Frame(RowClick(other), 0.1f));
    EXPECT_TRUE(state.result.play);
    EXPECT_EQ(state.result.name, state.heroes[static_cast<std::size_t>(other)].name);
}

TEST_F(HeroesScreen, AFallenHardcoreHeroCannotBePlayed)
{
    Character fallen = Hero("Ana");
    fallen.difficulty = "hardcore";
    fallen.fallen = true;
    hero_fixture::WriteHero(folder, fallen);
    Begin("Ana");
    EXPECT_TRUE(Frame(Key(&MenuInput::confirm)));
    // Enter on the row and the Play button must both refuse; the Enter frame has also laid out the
    // buttons for this click.
    EXPECT_TRUE(Frame(MenuClick(state.buttons, screens::kHeroButtonPlay)));
    EXPECT_FALSE(state.result.play);
    EXPECT_EQ(state.notice, "«Ana» cayó en hardcore: ya no se puede jugar");
    // Still the full 4 seconds, as no part of the frame that raised the notice is taken off it.
    EXPECT_FLOAT_EQ(state.noticeSeconds, 4.0f);
    EXPECT_EQ(screens::HeroRowDetails(state.heroes[0], races), "Nv. 1 · Humano · aspecto original · Hardcore · CAÍDO");
}

// With a single hero the first row is also the last, so one Down reaches the buttons. The second
// Up leaves them, and their selection stays on Play.
TEST_F(HeroesScreen, FocusMovesBetweenTheLastRowAndTheFirstButton)
{
    hero_fixture::WriteHero(folder, Hero("Ana"));
    Begin("Ana");
    Frame(Key(&MenuInput::down));
    EXPECT_TRUE(state.buttonsFocused);
    EXPECT_EQ(state.buttons.selection, screens::kHeroButtonPlay);  // the Down that moved the focus stays there
    Frame(Key(&MenuInput::down));
    EXPECT_EQ(state.buttons.selection, screens::kHeroButtonCreate);
    Frame(Key(&MenuInput::up));
    Frame(Key(&MenuInput::up));
    EXPECT_FALSE(state.buttonsFocused);
    EXPECT_EQ(state.buttons.selection, screens::kHeroButtonPlay);
}

TEST_F(HeroesScreen, TheWheelScrollsOnlyPastFiveRows)
{
    for (const char* name : {"A", "B", "C", "D", "E"})
        hero_fixture::WriteHero(folder, Hero(name));
    // A taller window than the fixture's, to make room for five rows.
    layout = screens::ComputeHeroesLayout(1280.0f, 1000.0f, 16.0f);
    ASSERT_EQ(layout.visibleRows, 5);  // the most rows ever shown
    Begin();
    MenuInput wheel;
    wheel.wheel = -2.0f;
    Frame(wheel);
    EXPECT_EQ(state.firstVisible, 0);
    hero_fixture::WriteHero(folder, Hero("F"));
    hero_fixture::WriteHero(folder, Hero("G"));
    // Begins again so that the two new files are listed: seven heroes in five rows leave 7 - 5 = 2
    // as the furthest first row, where the second turn of the wheel stops.
    Begin();
    Frame(wheel);
    EXPECT_EQ(state.firstVisible, 2);
    Frame(wheel);
    EXPECT_EQ(state.firstVisible, 2);
}

TEST_F(HeroesScreen, DeletingWaitsForTheArmTimeAndTheLastOneOpensTheForm)
{
    hero_fixture::WriteHero(folder, Hero("Ana"));
    Begin("Ana");
    Frame(MenuInput{});
    Frame(MenuClick(state.buttons, screens::kHeroButtonDelete));
    ASSERT_EQ(state.mode, screens::kHeroesModeConfirmDelete);
    // An idle frame lays out the delete menu, which MenuClick needs.
    Frame(MenuInput{}, 0.1f);
    // This click comes at most 0.2 s after the question opened, too soon to count, so the file
    // must survive. The later one comes after at least 0.5 s and deletes it.
    Frame(MenuClick(state.deleteMenu, screens::kDeleteMenuConfirm), 0.1f);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Ana.json"));
    EXPECT_EQ(state.mode, screens::kHeroesModeConfirmDelete);
    Frame(MenuInput{}, 0.3f);
    Frame(MenuClick(state.deleteMenu, screens::kDeleteMenuConfirm), 0.1f);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Ana.json"));
    EXPECT_EQ(state.mode, screens::kHeroesModeCreate);
    EXPECT_EQ(state.notice, "Personaje «Ana» eliminado");
    // With the list empty now, cancelling the form leaves the screen.
    EXPECT_FALSE(Frame(Key(&MenuInput::back)));
    EXPECT_FALSE(state.result.created);
}

TEST_F(HeroesScreen, AnUnreadableHeroIsPreviewedAsALevelOneHuman)
{
    hero_fixture::WriteHero(folder, Hero("Ana"));
    // The file name supplies the hero's name, since nothing can be read from the contents. The row
    // is still listed, with a load result other than 1.
    testing_support::WriteBytes(folder.Path() / "Roto.json", "{ not json");
    Begin();
    const int broken = RowOf("Roto");
    ASSERT_GE(broken, 0);
    EXPECT_NE(state.heroes[static_cast<std::size_t>(broken)].loadResult, 1);
    // A leftover level, so that the check below proves the fallback resets the preview hero
    // instead of keeping old values.
    state.previewHero.level = 9;
    screens::LoadPreviewCharacter(state, args, "Roto");
    EXPECT_EQ(state.previewHero.name, "Roto");
    EXPECT_EQ(state.previewHero.race, "human");
    EXPECT_EQ(state.previewHero.level, 1);
}

TEST_F(HeroesScreen, ThePreviewDrawsAnUnknownRaceAsTheDefaultAndHandsOnlyHotbarItems)
{
    hero_fixture::WriteHero(folder, Hero("Ana", "pack_race"));
    Begin("Ana");
    Frame(MenuInput{});
    // The sword lies in slot 3 while slot 9 is selected, so the hand must get no model.
    state.previewHero.inventory.slots[3] = game::ItemStack{};
    state.previewHero.inventory.slots[3].item = ShippedItemId("wooden_sword");
    state.previewHero.inventory.slots[3].count = 1;
    state.previewHero.inventory.selectedSlot = 9;
    screens::PreviewModel model = screens::ChoosePreviewModel(state, races, nullptr);
    ASSERT_NE(model.race, nullptr);
    EXPECT_EQ(model.race->id, "human");
    EXPECT_EQ(model.modelSet, 0);
    EXPECT_EQ(model.hand.model, kNoModel);
    // The row keeps the unknown race's id as its text, although the preview falls back to the
    // human model.
    EXPECT_EQ(screens::HeroRowDetails(state.heroes[0], races), "Nv. 1 · pack_race · aspecto original · Normal");
}

TEST_F(HeroesScreen, TheLevelLineShowsTheMaximumWithAFullBar)
{
    Character hero = Hero("Ana");
    hero.level = 3;
    hero.xp = 50;
    float fraction = 0.0f;
    const std::uint64_t next = game::XpToNextLevel(3, experience);
    // Guards the division below.
    ASSERT_GT(next, 0u);
    EXPECT_EQ(screens::HeroLevelLine(hero, experience, fraction),
              "Nivel 3 · 50 / " + std::to_string(next) + " XP");
    EXPECT_NEAR(fraction, 50.0f / static_cast<float>(next), 1e-6f);
    // The xp is still 50, yet at the maximum level the bar is full and the line drops the numbers.
    hero.level = experience.maxLevel;
    EXPECT_EQ(screens::HeroLevelLine(hero, experience, fraction), "Nivel " + std::to_string(hero.level) +
                                                                      " (Máximo alcanzado)");
    EXPECT_FLOAT_EQ(fraction, 1.0f);
}

TEST_F(HeroesScreen, OnlyTheRowNamedExactlyAsTheCurrentHeroIsMarkedActive)
{
    // Two names that differ in case alone, to show that the active mark uses an exact comparison.
    hero_fixture::WriteHero(folder, Hero("ana"));
    hero_fixture::WriteHero(folder, Hero("Ana"));
    Begin("Ana");
    Frame(MenuInput{});
    UiBatch batch;
    batch.atlasReady = true;
    screens::DrawHeroesScreenFront(state, args, batch, layout, -1.0f, -1.0f);
    const std::vector<testing_support::RecordedText> texts = testing_support::RecordedTexts(batch);
    int marks = 0;
    for (const testing_support::RecordedText& text : texts) {
        if (text.text == "[ACTIVO]") {
            ++marks;
            const float rowTop = layout.rowsTop + static_cast<float>(RowOf("Ana")) * screens::kHeroRowPitch;
            EXPECT_FLOAT_EQ(text.y, rowTop + 8.0f);
            // The mark follows the name: 12 units of margin, three letters of "Ana" at 8 units
            // each and a gap of 4, so 40 units from the list's left edge.
            EXPECT_FLOAT_EQ(text.x, layout.listLeft + 12.0f + 3.0f * 8.0f + 4.0f);
        }
    }
    EXPECT_EQ(marks, 1);
    EXPECT_NE(testing_support::FindText(texts, "Nv. 1 · Humano · aspecto original · Normal"), nullptr);
}

}  // namespace
