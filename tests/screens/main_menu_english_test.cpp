// Every text the main menu shows has English in the game's own language files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/main_menu.h"
#include "support/english_expectation.h"
#include "support/headless_screen_kit.h"

namespace {

using MainMenuInEnglish = testing_support::ShippedEnglishTest;

// Gathers texts from the menu's own functions where they are built from pieces, adds the fixed
// ones by hand, and checks them all in one pass.
TEST_F(MainMenuInEnglish, EntriesDescriptionsStatusLinesAndToasts)
{
    testing_support::HeadlessScreenKit headless;
    screens::MainMenuArgs args;
    args.kit = headless.kit;
    args.heroLine = "Aren (Nv. 7)";
    std::vector<std::string> texts;
    // The loop names a member of the returned screen directly, which keeps that temporary alive
    // until the loop ends.
    for (const MenuEntry& entry : screens::BeginMainMenu(args).list.entries) {
        texts.push_back(entry.text);
        if (!entry.description.empty())
            texts.push_back(entry.description);
    }
    // Without a hero line the second entry gets a different description, so the menu is begun
    // again to collect it.
    args.heroLine.clear();
    texts.push_back(screens::BeginMainMenu(args).list.entries[1].description);
    // 1 and 12 cover the singular and the plural wording.
    texts.push_back(screens::ProblemCountLine(1));
    texts.push_back(screens::ProblemCountLine(12));
    // The footer's and the title's fixed texts.
    for (const char* text : {"Alfa 0.2.5.2 · motor vóxel propio", "Ratón, o flechas e Intro  ·  Tab: wiki",
                             "Wiki Oficial  »", "Versión Alfa 0.3 · Descargar",
                             "--no-save: esta sesión no carga ni guarda", "Abriendo la wiki oficial en tu navegador...",
                             "Abriendo la página de descarga en tu navegador...", "No se pudo abrir el navegador",
                             "No se pudo guardar la captura"})
        texts.push_back(text);
    for (const std::string& text : texts)
        ExpectEnglish(text);
    // Compares the full result, since the name and the numbers must survive the translation: "Nv.
    // 7" becomes "Lv. 7" and Aren stays.
    EXPECT_EQ(TranslateString("Activo: Aren (Nv. 7) · Cambiar o crear"), "Active: Aren (Lv. 7) · Change or create");
    EXPECT_EQ(TranslateString("12 problemas al cargar: los verás en la partida"),
              "12 problems while loading: you will see them in the game");
}

}  // namespace
