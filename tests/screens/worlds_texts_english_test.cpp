// The texts the worlds screen, its form and the loading screen show, built
// from pieces and tables: each has English in the game's own language files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "screens/loading_tips.h"
#include "screens/new_world_form.h"
#include "screens/world_choices.h"
#include "screens/worlds_screen.h"
#include "support/english_expectation.h"
#include "support/environment_value.h"
#include "support/temp_folder.h"

namespace {

using WorldsTextsInEnglish = testing_support::ShippedEnglishTest;

// Runs the worlds screen, the new world form and the tip loader against temporary folders and
// hands the texts they produce to ExpectEnglish. Where a text needs a name, a number or a failure
// to appear, a finished sample is listed by hand instead. The parse error line comes from loading
// a broken file, and the default world name is compared directly, since it depends on the folders
// already present.
TEST_F(WorldsTextsInEnglish, ListConfirmationAndFormEntries)
{
    testing_support::TempFolder saves;
    // Must stand before the screen begins, so that the challenge variable is already overridden
    // when the state is built.
    const testing_support::EnvironmentValue unset(screens::kChallengeVariable, nullptr);
    const screens::WorldsScreenState state = screens::BeginWorldsScreen(saves.Path().string(), "Elige un mundo");
    for (const MenuList* list : {&state.actions, &state.confirm}) {
        for (const MenuEntry& entry : list->entries) {
            ExpectEnglish(entry.text);
            // A description is optional, and an empty one has no text to look up.
            if (!entry.description.empty())
                ExpectEnglish(entry.description);
        }
    }
    screens::NewWorldForm form;
    screens::OpenNewWorldForm(form, saves.Path().string());
    // Creative is toggled after each round, so three rounds show the form with its first setting,
    // the opposite one and the first again. The challenge moves on at the same time, so not every
    // pairing is seen.
    for (int round = 0; round < 3; ++round) {
        for (std::uint8_t difficulty = 0; difficulty < 5; ++difficulty) {
            for (const MenuEntry& entry : form.options.entries) {
                if (!entry.description.empty())
                    ExpectEnglish(entry.description);
            }
            // The label is asked for by the loop's number, not the form's, so 0 to 4 are all
            // checked wherever the form starts.
            ExpectEnglish(screens::MinDifficultyLabel(difficulty));
            screens::CycleMinDifficulty(form);
        }
        ExpectEnglish(screens::WorldChallengeLabel(form.challenge));
        screens::CycleChallenge(form);
        screens::ToggleCreative(form);
    }
}

TEST_F(WorldsTextsInEnglish, TextsBuiltWithNamesAndNumbers)
{
    // These are copies, so a text reworded in the screens has to be reworded here too. Singular
    // and plural are separate samples, and pieces with a space or comma at one end are checked
    // with it.
    for (const char* text : {"3 mundos guardados", "1 mundo guardado", "Borrar «Valle»", "«Valle» se ha borrado",
                             "¿Borrar «Valle» para siempre?", "semilla «hola»", "semilla 42",
                             "Tu primera aventura empieza aquí", "Aún no hay mundos: crea el primero",
                             "No hay papelera: no se puede recuperar.", "Ese mundo no se puede abrir: ",
                             "No se pudo crear el mundo: ", "No se pudo borrar: ", "Semilla: al azar", "Semilla: ",
                             ", calculada a partir del texto", "Se guardará en saves/", "Nombre", "Mundo",
                             "Semilla (opcional)", "Vacía: al azar", "Mundo nuevo", "Nombre, semilla y modo de juego",
                             "Borrar mundo", "Se borra para siempre", "Cargando", "Consejo", "Esc: volver al menú",
                             "creativo", "Dañado: no se puede abrir", "tips.json: no se pudo leer",
                             "tips.json: falta la lista \"tips\""})
        ExpectEnglish(text);
}

TEST_F(WorldsTextsInEnglish, TheTipsFilesParseErrorLine)
{
    testing_support::TempFolder data;
    // The comma after "uno" is what makes the JSON invalid.
    ASSERT_TRUE(testing_support::WriteBytes(data.Path() / "ui" / "tips.json", "{\n  \"tips\": [\"uno\",]\n}"));
    std::vector<std::string> problems;
    screens::LoadTips(data.Path().string(), problems);
    // Stops the test here if nothing was reported, because the next line reads the first problem.
    ASSERT_EQ(problems.size(), 1u);
    ExpectEnglish(problems[0]);
}

// An English player's first world is "World 1", the next free number after those taken.
TEST_F(WorldsTextsInEnglish, DefaultWorldNameIsEnglish)
{
    testing_support::TempFolder saves;
    EXPECT_EQ(screens::DefaultWorldName(saves.Path().string()), "World 1");
    // An empty folder is enough to take the number.
    std::filesystem::create_directories(saves.Path() / "World 1");
    EXPECT_EQ(screens::DefaultWorldName(saves.Path().string()), "World 2");
}

}  // namespace
