/*
 * Drives the new-world form without a window: the tests open a form on a temporary saves folder,
 * fill its fields directly or through typed text and MenuInput frames, then compare the texts,
 * options and WorldInfo that come out. Each form goes through OpenNewWorldForm before anything
 * else, because opening fills in the default name, the option rows and the preset challenge. Those
 * defaults depend on what the saves folder holds and on an environment variable, so a test that
 * counts on them prepares both first.
 */
#include "screens/new_world_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "render/menu_input.h"
#include "saves/world_info.h"
#include "screens/worlds_layout.h"
#include "support/environment_value.h"
#include "support/temp_folder.h"

namespace {

// The seed the form has to derive from the text "semilla". It is a literal so that the expectation
// does not lean on the code it checks, and it is above 2147483647, so it only fits an unsigned
// 32-bit value.
constexpr std::uint32_t kFnv1a32OfSemilla = 2607811174u;

TEST(NewWorldForm, TheSeedLineSaysWhetherTheSeedCameFromTheText)
{
    // Blank text means a random seed. The suffix appears when the typed text is not exactly the
    // number shown: " 42" still yields 42, but its leading space makes it a computed seed.
    // 4294967295 is the largest 32-bit seed and must still be taken literally.
    const struct {
        const char* typed;
        const char* line;
    } cases[] = {
        {"", "Semilla: al azar"},
        {"   ", "Semilla: al azar"},
        {"42", "Semilla: 42"},
        {"4294967295", "Semilla: 4294967295"},
        {" 42", "Semilla: 42, calculada a partir del texto"},
        {"semilla", "Semilla: 2607811174, calculada a partir del texto"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(screens::SeedLine(c.typed), c.line) << "«" << c.typed << "»";
}

TEST(NewWorldForm, DarkVelkRaisesTheMinimumDifficultyAndKeepsItRaised)
{
    testing_support::TempFolder saves;
    // A value set in the shell that runs the tests would preset the challenge and shift every step
    // below.
    const testing_support::EnvironmentValue unset(screens::kChallengeVariable, nullptr);
    screens::NewWorldForm form;
    screens::OpenNewWorldForm(form, saves.Path().string());
    // One step up gives 1, which is under the Dark Velk minimum of 3, so the next change has
    // something to raise.
    screens::CycleMinDifficulty(form);
    EXPECT_EQ(form.minDifficulty, 1);  // Normal
    // The challenge cycles 0, 2, 1 and back to 0, so the first step lands on Dark Velk. It lifts
    // the difficulty from 1 to 3 and rewrites the description of the difficulty row, not only its
    // own text.
    screens::CycleChallenge(form);
    EXPECT_EQ(form.challenge, 2);
    EXPECT_EQ(form.minDifficulty, 3);
    EXPECT_EQ(form.options.entries[screens::kOptionMinDifficulty].description,
              "Dark Velk: como mínimo Difícil (todo queda en la tumba)");
    EXPECT_EQ(form.options.entries[screens::kOptionChallenge].text, "Dificultad del mundo: Dark Velk");
    screens::CycleMinDifficulty(form);
    EXPECT_EQ(form.minDifficulty, 4);
    screens::CycleMinDifficulty(form);
    EXPECT_EQ(form.minDifficulty, 3) << "Hardcore wraps to Difícil, never lower";
    // Leaving Dark Velk brings back the ordinary description but does not restore the 1 chosen
    // earlier: the raised 3 stays.
    screens::CycleChallenge(form);
    EXPECT_EQ(form.challenge, 1);  // Novato
    EXPECT_EQ(form.minDifficulty, 3);
    EXPECT_EQ(form.options.entries[screens::kOptionMinDifficulty].description,
              "Los personajes más suaves juegan aquí con ésta");
    screens::CycleChallenge(form);
    EXPECT_EQ(form.challenge, 0);
}

// The variable is read at every opening, not once per process, so four values in a row give four
// different forms. Case and hyphens do not matter: "Dark-Velk" presets the same as "darkvelk", and
// both bring the minimum difficulty of 3 with them. "ninguno" leaves both values at 0.
TEST(NewWorldForm, TheChallengeVariablePresetsTheFormEachTimeItOpens)
{
    testing_support::TempFolder saves;
    const struct {
        const char* value;
        std::uint8_t challenge;
        std::uint8_t minDifficulty;
    } cases[] = {{"darkvelk", 2, 3}, {"novice", 1, 0}, {"Dark-Velk", 2, 3}, {"ninguno", 0, 0}};
    for (const auto& c : cases) {
        const testing_support::EnvironmentValue value(screens::kChallengeVariable, c.value);
        screens::NewWorldForm form;
        screens::OpenNewWorldForm(form, saves.Path().string());
        EXPECT_EQ(form.challenge, c.challenge) << c.value;
        EXPECT_EQ(form.minDifficulty, c.minDifficulty) << c.value;
    }
}

TEST(NewWorldForm, BlankNamesTakeTheFirstFreeDefaultAndTakenNamesANumberedFolder)
{
    testing_support::TempFolder saves;
    const std::string folder = saves.Path().string();
    // With "Mundo 1" taken, the first free default is "Mundo 2". "Pueblo" is there to collide with
    // a typed name further down.
    std::filesystem::create_directories(saves.Path() / "Mundo 1");
    std::filesystem::create_directories(saves.Path() / "Pueblo");
    EXPECT_EQ(screens::DefaultWorldName(folder), "Mundo 2");

    screens::NewWorldForm form;
    screens::OpenNewWorldForm(form, folder);
    EXPECT_EQ(form.name.text, "Mundo 2");
    // Spaces and tabs alone count as no name, so the default is used instead of a folder with a
    // blank name.
    form.name.text = " \t ";
    EXPECT_EQ(screens::EffectiveWorldName(form, folder), "Mundo 2");
    EXPECT_EQ(screens::FolderLine(form, folder), "Se guardará en saves/Mundo 2");
    // A typed name that is taken is kept, and only the folder gets a number.
    form.name.text = "Pueblo";
    EXPECT_EQ(screens::FolderLine(form, folder), "Se guardará en saves/Pueblo (2)");
}

TEST(NewWorldForm, TheRecordKeepsTheTypedSeedTextOrDrawsARandomSeed)
{
    testing_support::TempFolder saves;
    screens::NewWorldForm form;
    screens::OpenNewWorldForm(form, saves.Path().string());
    form.seed.text = "semilla";
    form.creative = true;
    form.challenge = 2;
    form.minDifficulty = 4;
    // The record holds both the computed seed and the text it came from. The numeric choices
    // become words: challenge 2 is "darkvelk" and difficulty 4 is "hardcore".
    WorldInfo info = screens::NewWorldInfo(form, saves.Path().string());
    EXPECT_EQ(info.seed, kFnv1a32OfSemilla);
    EXPECT_EQ(info.seedText, "semilla");
    EXPECT_EQ(info.generatorVersion, 125);
    EXPECT_TRUE(info.creative);
    EXPECT_EQ(info.challenge, "darkvelk");
    EXPECT_EQ(info.minDifficulty, "hardcore");

    // The drawn seed is different each time, so only the empty seedText can be checked. Zero is
    // not treated alike in both choices: difficulty 0 is stored as an empty string, challenge 0 as
    // "aventurero".
    form.seed.text = "  ";
    form.minDifficulty = 0;
    form.challenge = 0;
    info = screens::NewWorldInfo(form, saves.Path().string());
    EXPECT_TRUE(info.seedText.empty()) << "a blank seed field is a random seed";
    EXPECT_TRUE(info.minDifficulty.empty()) << "Pacífico leaves the field empty";
    EXPECT_EQ(info.challenge, "aventurero");
}

TEST(NewWorldForm, TypedLettersGoToTheFocusedFieldAndKeysMoveTheFocus)
{
    testing_support::TempFolder saves;
    const screens::WorldsLayout layout = screens::ComputeWorldsLayout(1280.0f, 720.0f, 20.0f);
    screens::NewWorldForm form;
    screens::OpenNewWorldForm(form, saves.Path().string());
    std::string folder;
    std::string message;
    // Seven backspaces erase exactly the default "Mundo 1" of an empty saves folder before "W S"
    // is added, all within one frame's text.
    MenuInput none;
    // "W S" typed while the name has the focus: letters, not moves.
    EXPECT_EQ(screens::UpdateNewWorldForm(form, none, u"\b\b\b\b\b\b\bW S", layout, saves.Path().string(), folder,
                                          message),
              screens::FormOutcome::Stays);
    EXPECT_EQ(form.name.text, "W S");
    EXPECT_EQ(form.options.selection, screens::kOptionCreate);

    MenuInput down;
    down.down = true;
    screens::UpdateNewWorldForm(form, down, u"", layout, saves.Path().string(), folder, message);
    EXPECT_EQ(form.focus, screens::kFocusSeed);
    MenuInput up;
    up.up = true;
    screens::UpdateNewWorldForm(form, up, u"", layout, saves.Path().string(), folder, message);
    // The second press finds the focus already on the first field and must leave it there.
    screens::UpdateNewWorldForm(form, up, u"", layout, saves.Path().string(), folder, message);
    EXPECT_EQ(form.focus, screens::kFocusName) << "never before the name field";

    // The click lands on the seed field while "7" arrives in the same frame. Text is handled
    // before the click moves the focus, so the digit still goes to the name.
    MenuInput clickSeed;
    clickSeed.click = true;
    clickSeed.mouseX = layout.left + 5.0f;
    clickSeed.mouseY = layout.contentTop + 90.0f;
    screens::UpdateNewWorldForm(form, clickSeed, u"7", layout, saves.Path().string(), folder, message);
    EXPECT_EQ(form.focus, screens::kFocusSeed);
    EXPECT_EQ(form.name.text, "W S7") << "the frame's text went to the field focused when it began";

    // Tab goes round in a circle, from the options back to the name, while the up key stops at the
    // name.
    MenuInput tab;
    tab.tab = true;
    screens::UpdateNewWorldForm(form, tab, u"", layout, saves.Path().string(), folder, message);
    EXPECT_EQ(form.focus, screens::kFocusOptions);
    screens::UpdateNewWorldForm(form, down, u"", layout, saves.Path().string(), folder, message);
    EXPECT_EQ(form.options.selection, screens::kOptionMode) << "the list takes the keys once it has the focus";
    // Confirm acts on the selected row: on the mode row it toggles creative and creates nothing.
    MenuInput enter;
    enter.confirm = true;
    screens::UpdateNewWorldForm(form, enter, u"", layout, saves.Path().string(), folder, message);
    EXPECT_TRUE(form.creative);
    EXPECT_EQ(form.options.entries[screens::kOptionMode].text, "Modo: creativo");
    screens::UpdateNewWorldForm(form, tab, u"", layout, saves.Path().string(), folder, message);
    EXPECT_EQ(form.focus, screens::kFocusName);
    MenuInput back;
    back.back = true;
    EXPECT_EQ(screens::UpdateNewWorldForm(form, back, u"", layout, saves.Path().string(), folder, message),
              screens::FormOutcome::Cancelled);
}

TEST(NewWorldForm, AFailedCreationKeepsTheFieldsAndSaysWhy)
{
    testing_support::TempFolder root;
    // The saves folder is a file: no world folder can be made in it.
    ASSERT_TRUE(testing_support::WriteBytes(root.Path() / "saves", "x"));
    const std::string saves = root.File("saves");
    const screens::WorldsLayout layout = screens::ComputeWorldsLayout(1280.0f, 720.0f, 20.0f);
    screens::NewWorldForm form;
    screens::OpenNewWorldForm(form, saves);
    form.name.text = "Pueblo";
    form.seed.text = "semilla";
    // A newly opened form has the create row selected, so with the focus on the options the
    // confirm key tries to create the world at once.
    form.focus = screens::kFocusOptions;
    std::string folder;
    std::string message;
    MenuInput enter;
    enter.confirm = true;
    EXPECT_EQ(screens::UpdateNewWorldForm(form, enter, u"", layout, saves, folder, message),
              screens::FormOutcome::Stays);
    // rfind with position 0 only matches at the start, so this is a prefix test. The size check
    // after it makes sure that a reason follows the prefix.
    EXPECT_EQ(message.rfind("No se pudo crear el mundo: ", 0), 0u) << message;
    EXPECT_GT(message.size(), std::string("No se pudo crear el mundo: ").size());
    EXPECT_EQ(form.name.text, "Pueblo");
    EXPECT_EQ(form.seed.text, "semilla");
    EXPECT_TRUE(folder.empty());
}

}  // namespace
