/*
 * Tests the form that makes a new hero, from its fields and keys to the saved character file.
 * HeroCreation prepares the races, the form and its place on screen, and Frame passes one frame of
 * input to the form. HeroSave builds on that fixture and adds a temporary folder to save in, while
 * HeroNames checks the choice of name without a form. The race numbers used are those of
 * FillRaces: 0 human, 1 elf, 2 dwarf and 3 the elf's female row.
 */
#include "screens/hero_creation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "hero_fixture.h"
#include "render/menu_input.h"
#include "render/ui_batch.h"
#include "rules/race_traits.h"
#include "support/recorded_ui.h"

namespace {

using hero_fixture::FillRaces;

// GoogleTest makes a new fixture for each test, so a test may change the races or the form freely.
class HeroCreation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The races must be filled before the form is prepared, because its appearance choices are
        // sized by the options of the first race.
        FillRaces(races);
        screens::PrepareHeroCreationForm(form, races);
        place.left = 100.0f;
        place.width = 480.0f;
        place.rowsTop = 150.0f;
        place.menuCentreX = 850.0f;
        place.menuTop = 560.0f;
        place.menuWidth = 380.0f;
    }

    // Passes one frame of input. The form keeps its section, selection and text between calls, so
    // a sequence of keys is a sequence of Frame calls.
    screens::HeroFormOutcome Frame(const MenuInput& input, std::u16string_view typed = u"")
    {
        return screens::UpdateHeroCreationForm(form, races, input, typed, place);
    }

    ModelAssets races;
    screens::HeroCreationForm form;
    screens::HeroFormPlace place;
};

// Takes a pointer to the MenuInput field to press, so one helper serves confirm, down and back. No
// other key is set.
MenuInput Key(bool MenuInput::*key)
{
    MenuInput input;
    input.mouseX = -50.0f;  // far from every widget
    input.mouseY = -50.0f;
    input.*key = true;
    return input;
}

TEST_F(HeroCreation, StartsOnTheDefaultRaceWithNothingChosen)
{
    EXPECT_EQ(form.name.text, "Aventurero");
    EXPECT_EQ(form.raceIndex, 0);
    EXPECT_EQ(form.choices, (std::vector<std::uint8_t>{0, 0}));
    EXPECT_EQ(form.difficulty, 1);
    EXPECT_EQ(form.section, screens::kFormSectionName);
}

TEST_F(HeroCreation, RaceCycleSkipsFemaleRowsAndResetsOnlyTheAppearance)
{
    // Every field gets a value other than its default, so a reset that goes too far, or not far
    // enough, shows.
    form.choices = {2, 1};
    form.appearanceRow = 1;
    form.female = true;
    form.difficulty = 3;
    screens::CycleFormRace(form, races, -1);
    EXPECT_EQ(form.raceIndex, 2);  // the last base race, not the female row 3
    EXPECT_TRUE(form.choices.empty());
    EXPECT_EQ(form.appearanceRow, 0);
    EXPECT_TRUE(form.female);
    EXPECT_EQ(form.difficulty, 3);
    screens::CycleFormRace(form, races, 1);
    // Forward from the dwarf the cycle must pass row 3 and wrap to 0. The human's two options then
    // start at 0 again and the earlier {2, 1} doesn't return.
    EXPECT_EQ(form.raceIndex, 0);
    EXPECT_EQ(form.choices, (std::vector<std::uint8_t>{0, 0}));
}

TEST_F(HeroCreation, TheBodyRowComesAndGoesWithTheFemaleVariant)
{
    form.raceIndex = 1;  // elf: a variant, no options
    // raceIndex was set directly, without CycleFormRace, so the choices still belong to the human
    // until they are reset by hand.
    screens::ResetAppearanceChoices(form, races);
    EXPECT_EQ(screens::FormAppearanceRows(form, races), 1);
    screens::CycleAppearanceRow(form, races, 0, 1);
    EXPECT_TRUE(form.female);
    EXPECT_EQ(screens::FormEffectiveRace(form, races), 3);

    // form.female stays true on the dwarf, but it only counts where the race has a variant: the
    // effective race is the dwarf's own row 2, and the hero is built as not female. Going back to
    // the elf brings row 3 back without choosing the body again.
    screens::CycleFormRace(form, races, 1);  // dwarf: no variant
    EXPECT_EQ(screens::FormAppearanceRows(form, races), 0);
    EXPECT_EQ(screens::FormEffectiveRace(form, races), 2);
    const Character dwarf = screens::BuildNewHero(form, races, ShippedItemRegistry(), "", "Brann");
    EXPECT_FALSE(dwarf.female);
    EXPECT_EQ(dwarf.race, "dwarf");

    screens::CycleFormRace(form, races, -1);  // back to the elf
    EXPECT_EQ(screens::FormEffectiveRace(form, races), 3);
    EXPECT_TRUE(screens::BuildNewHero(form, races, ShippedItemRegistry(), "", "Lia").female);
}

TEST_F(HeroCreation, ChoicesAndDifficultyWrapBothWays)
{
    // The first option has three values, so one step back from 0 gives 2. Difficulty has five, 0
    // to 4.
    screens::CycleAppearanceRow(form, races, 0, -1);
    EXPECT_EQ(form.choices[0], 2);
    screens::CycleAppearanceRow(form, races, 0, 1);
    EXPECT_EQ(form.choices[0], 0);
    screens::CycleAppearanceRow(form, races, 5, 1);  // no such row
    EXPECT_EQ(form.choices, (std::vector<std::uint8_t>{0, 0}));

    form.difficulty = 4;
    screens::CycleDifficulty(form, 1);
    EXPECT_EQ(form.difficulty, 0);
    screens::CycleDifficulty(form, -1);
    EXPECT_EQ(form.difficulty, 4);
}

TEST_F(HeroCreation, TheNameStopsAtTwentyBytesWithoutCuttingACharacter)
{
    // The form starts in the name section, so typed text goes there. 19 + 2 = 21 bytes refuses the
    // "ñ" whole; of "tu" the "t" makes 20 and the "u" is refused.
    form.name.text.clear();
    Frame(MenuInput{}, u"abcdefghijklmnopqrs");  // 19 bytes
    Frame(MenuInput{}, u"\u00f1");               // two more would pass 20
    EXPECT_EQ(form.name.text, "abcdefghijklmnopqrs");
    Frame(MenuInput{}, u"tu");
    EXPECT_EQ(form.name.text, "abcdefghijklmnopqrst");
    Frame(MenuInput{}, u"\b");
    EXPECT_EQ(form.name.text, "abcdefghijklmnopqrs");
}

// The race bonus line stays inside the race box however long it is: a line where the form
// puts it, two lines moved up under the description, a longer one drawn smaller.
TEST_F(HeroCreation, TheRaceBonusStaysInsideTheRaceBox)
{
    // The bonus lines are picked out of everything drawn by this colour alone, so it must stay
    // equal to the one the form uses.
    constexpr std::uint32_t kBonusColour = PackRgba(130, 230, 150, 255);
    const float rowsTop = place.rowsTop;
    const float descriptionEnd = rowsTop + 136.0f + 16.0f + 2.0f + 3.0f;  // one line
    const float boxBottom = rowsTop + 202.0f;
    struct Case {
        int factors;  // how many of the five modifiers differ from 1
        bool traits;  // every trait too
        float firstTop;  // 0: anywhere inside
        bool fullSize;
    };
    // The box ends at 150 + 202 = 352 and the description at 307. One line stands at 326; two
    // lines, 21 apart, start at 310 and end at 331 + 16 = 347. With all the traits as well the
    // text is too long for that, so only a smaller scale is expected and no exact top.
    const Case cases[] = {
        {1, false, rowsTop + 176.0f, true},  // "+10% vida": its own place
        {5, false, boxBottom - 2.0f * 21.0f, true},
        {5, true, 0.0f, false},
    };
    for (const Case& c : cases) {
        // The form finds the bonuses by matching this id with the one in the rules. The
        // description is kept to one short line because descriptionEnd is computed for just one.
        races.raceDefinitions[0].id = "probeta";
        races.raceDefinitions[0].description = "Breve.";
        game::RaceTable rules;
        game::RaceTraits race;
        race.id = "probeta";
        float* factors[] = {&race.health, &race.damage, &race.armor, &race.regen, &race.speed};
        for (int i = 0; i < c.factors; ++i)
            *factors[i] = 1.1f;
        if (c.traits)
            race.traits.fill(1.0f);
        // push_back stores a copy, so the factors and traits must be set before it.
        rules.races.push_back(race);
        UiBatch batch;
        batch.atlasReady = true;
        screens::DrawHeroCreationForm(form, races, &rules, batch, place, -50.0f, -50.0f, 0.0);
        std::vector<testing_support::RecordedText> lines;
        for (const testing_support::RecordedText& text : testing_support::RecordedTexts(batch)) {
            if (text.colour == kBonusColour)
                lines.push_back(text);
        }
        // Without this a bonus that was never drawn would pass, since the loop below would have
        // nothing to check.
        ASSERT_FALSE(lines.empty()) << c.factors;
        if (c.firstTop > 0.0f)
            EXPECT_FLOAT_EQ(lines.front().y, c.firstTop) << c.factors;
        EXPECT_GE(lines.front().y, descriptionEnd) << "below the description";
        for (const testing_support::RecordedText& line : lines) {
            EXPECT_LE(line.y + 16.0f * line.scale, boxBottom) << line.text;
            EXPECT_EQ(line.scale == 1.0f, c.fullSize) << line.text;
        }
    }
}

TEST_F(HeroCreation, EnterFourTimesFromTheNameSaves)
{
    // Three presses carry the form from the name to the difficulty, each returning None. The
    // fourth saves from there, with no stop at the buttons.
    for (int press = 1; press <= 3; ++press)
        EXPECT_EQ(Frame(Key(&MenuInput::confirm)), screens::HeroFormOutcome::None) << press;
    EXPECT_EQ(form.section, screens::kFormSectionDifficulty);
    EXPECT_EQ(Frame(Key(&MenuInput::confirm)), screens::HeroFormOutcome::Save);
}

TEST_F(HeroCreation, DownInTheDifficultyReachesTheButtonsWithoutActing)
{
    form.section = screens::kFormSectionDifficulty;
    EXPECT_EQ(Frame(Key(&MenuInput::down)), screens::HeroFormOutcome::None);
    EXPECT_EQ(form.section, screens::kFormSectionButtons);
    EXPECT_EQ(form.menu.selection, screens::kCreationMenuSave);  // that Down did not move the menu
    // Only this second Down moves the menu, from save to cancel, and so the confirm that follows
    // cancels.
    Frame(Key(&MenuInput::down));
    EXPECT_EQ(Frame(Key(&MenuInput::confirm)), screens::HeroFormOutcome::Cancel);
}

TEST_F(HeroCreation, EscapeCancelsAndClicksPickSections)
{
    EXPECT_EQ(Frame(Key(&MenuInput::back)), screens::HeroFormOutcome::Cancel);

    MenuInput click;
    click.click = true;
    click.mouseX = place.left + place.width - 40.0f;  // the race's ">" button
    click.mouseY = place.rowsTop + 110.0f;
    Frame(click);
    EXPECT_EQ(form.section, screens::kFormSectionRace);
    EXPECT_EQ(form.raceIndex, 1);

    // Goes back to the human first, because the elf has no options and so no second row to click.
    screens::CycleFormRace(form, races, -1);
    click.mouseX = place.left + 0.4f * place.width + 5.0f;  // "<" of the second appearance row
    // The rows begin at 234 + 5 and are 26 high, so the extra 26 reaches the second one. Its
    // option has two values: "<" from 0 wraps to 1.
    click.mouseY = place.rowsTop + 234.0f + 5.0f + 26.0f + 10.0f;
    Frame(click);
    EXPECT_EQ(form.section, screens::kFormSectionAppearance);
    EXPECT_EQ(form.appearanceRow, 1);
    EXPECT_EQ(form.choices, (std::vector<std::uint8_t>{0, 1}));
}

class HeroNames : public ::testing::Test {
protected:
    std::vector<CharacterSummary> Listed(std::initializer_list<const char*> names)
    {
        std::vector<CharacterSummary> heroes;
        for (const char* name : names) {
            CharacterSummary hero;
            hero.name = name;
            heroes.push_back(hero);
        }
        return heroes;
    }
    testing_support::TempFolder folder;
};

TEST_F(HeroNames, BlankNamesAreNumberedTypedOnesAreNot)
{
    const std::string path = folder.Path().string();
    struct Case {
        const char* typed;
        std::vector<CharacterSummary> heroes;
        const char* name;
        bool taken;
    };
    // Blank input takes the first free name, counting from 2, whereas a typed name is kept and may
    // come out as taken. Names compare without regard to case for plain letters, but "Á" and "á"
    // differ. Characters that can't stand in a file name become "_" before the comparison, so
    // "Ana:Luz" clashes with "Ana/Luz".
    const Case cases[] = {
        {"  \t", {}, "Aventurero", false},
        {"", Listed({"Aventurero"}), "Aventurero 2", false},
        {" ", Listed({"aventurero", "Aventurero 2"}), "Aventurero 3", false},
        {"Aventurero", Listed({"Aventurero"}), "Aventurero", true},
        {"ANA", Listed({"ana"}), "ANA", true},
        {"ÁNA", Listed({"ána"}), "ÁNA", false},
        {"Ana/Luz", {}, "Ana_Luz", false},
        {"Ana:Luz", Listed({"Ana/Luz"}), "Ana_Luz", true},
    };
    for (const Case& c : cases) {
        const std::string name = screens::ChooseNewHeroName(c.typed, path, c.heroes);
        EXPECT_EQ(name, c.name) << "«" << c.typed << "»";
        EXPECT_EQ(screens::CharacterNameTaken(path, c.heroes, name), c.taken) << "«" << c.typed << "»";
    }
}

TEST_F(HeroNames, AnExistingFileTakesTheNameAndAllNumbersTakenRefuse)
{
    hero_fixture::WriteHero(folder, hero_fixture::Hero("Aventurero"));
    // The list of heroes is empty here: the file in the folder is enough to make the name taken.
    EXPECT_EQ(screens::ChooseNewHeroName("", folder.Path().string(), {}), "Aventurero 2");

    std::vector<CharacterSummary> all = Listed({"Aventurero"});
    for (int number = 2; number <= 999; ++number) {
        CharacterSummary numbered;
        numbered.name = "Aventurero " + std::to_string(number);
        all.push_back(numbered);
    }
    // With the plain name and 2 to 999 in use there is no free one left. The function still
    // returns a name, and that name counts as taken, so a caller must check it before saving.
    const std::string last = screens::ChooseNewHeroName("", folder.Path().string(), all);
    EXPECT_TRUE(screens::CharacterNameTaken(folder.Path().string(), all, last));
}

// Inherits SetUp, so the form is ready in each test; Save writes to the temporary folder and reads
// the data from the source tree's mods.
class HeroSave : public HeroCreation {
protected:
    screens::HeroSaveOutcome Save(const std::vector<CharacterSummary>& heroes = {})
    {
        const std::string data = (testing_support::SourceFolder() / "mods").string();
        return screens::SaveNewHero(form, races, ShippedItemRegistry(), folder.Path().string(), data, heroes);
    }
    testing_support::TempFolder folder;
};

TEST_F(HeroSave, TheFileHoldsTheKitTheDifficultyAndTheLooks)
{
    form.name.text = "Ana/Luz";
    form.choices = {1, 0};
    // The form starts at difficulty 1, and 1 + 3 = 4 is the last one.
    screens::CycleDifficulty(form, 3);  // hardcore
    const screens::HeroSaveOutcome saved = Save();
    ASSERT_TRUE(saved.saved) << saved.notice;
    // The cleaned name is used throughout: in the result, the notice, the file's name and the hero
    // inside it.
    EXPECT_EQ(saved.name, "Ana_Luz");
    EXPECT_EQ(saved.notice, "¡Héroe «Ana_Luz» creado y guardado con éxito!");
    ASSERT_TRUE(std::filesystem::exists(folder.Path() / "Ana_Luz.json"));

    Character hero;
    std::vector<std::string> problems;
    std::string error;
    ASSERT_EQ(LoadCharacterFile(folder.Path().string(), "Ana_Luz", ShippedItemRegistry(), hero, problems, error), 1)
        << error;
    EXPECT_EQ(hero.name, "Ana_Luz");
    EXPECT_EQ(hero.race, "human");
    EXPECT_EQ(hero.difficulty, "hardcore");
    EXPECT_EQ(hero.appearance, (std::vector<std::uint8_t>{1, 0}));
    EXPECT_EQ(hero.level, 1);
    EXPECT_EQ(hero.inventory.CountPlain(ShippedItemId("bread")), 6u);
    EXPECT_EQ(hero.inventory.CountPlain(ShippedItemId("copper_coin")), 40u);
}

TEST_F(HeroSave, ATakenNameSavesNothingAndFocusesTheName)
{
    hero_fixture::WriteHero(folder, hero_fixture::Hero("Ana"));
    CharacterSummary listed;
    listed.name = "Ana";
    form.name.text = "ana";
    form.section = screens::kFormSectionButtons;
    // "ana" clashes with the listed "Ana" despite the capital. Focus goes from the buttons to the
    // name, where the player can change it at once.
    const screens::HeroSaveOutcome refused = Save({listed});
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(refused.notice, "Ya hay un personaje que se llama «ana»");
    EXPECT_FLOAT_EQ(refused.noticeSeconds, 4.0f);
    EXPECT_EQ(form.section, screens::kFormSectionName);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "ana.json"));
}

TEST_F(HeroSave, AFailedWriteKeepsTheFormAndSaysWhy)
{
    // The characters "folder" is a file: nothing can be written inside it.
    testing_support::WriteBytes(folder.Path() / "blocked", "x");
    form.name.text = "Ana";
    const std::string data = (testing_support::SourceFolder() / "mods").string();
    // Calls SaveNewHero directly, because Save would pass the good folder and not the blocked one.
    const screens::HeroSaveOutcome failed = screens::SaveNewHero(form, races, ShippedItemRegistry(),
                                                                 (folder.Path() / "blocked").string(), data, {});
    EXPECT_FALSE(failed.saved);
    // rfind with position 0 tests for the start only; the reason after it depends on the system.
    // The typed name must survive, so that the player can try again.
    EXPECT_EQ(failed.notice.rfind("Error al guardar personaje: ", 0), 0u) << failed.notice;
    EXPECT_FLOAT_EQ(failed.noticeSeconds, 5.0f);
    EXPECT_EQ(form.name.text, "Ana");
}

}  // namespace
