/*
 * Builds the Mods screen's state over packs made in a temporary folder, takes it through its views
 * and checks that the texts it would show come out in English. The screen's functions fill
 * `state.menu` and `state.detailLines`, and each text then goes through TranslateString and
 * LooksSpanish. One state object is carried through the whole first test, so each step starts from
 * what the one before left. The second test checks a fixed list of lines without building any
 * state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_patterns.h"
#include "core/translation.h"
#include "mods/screen/mods_screen_state.h"
#include "support/english_expectation.h"
#include "support/temp_folder.h"

namespace {

using ModsScreenInEnglish = testing_support::ShippedEnglishTest;

// What the kit would draw for a text of the screen no longer reads as Spanish.
void ExpectShownInEnglish(const std::string& text)
{
    if (text.empty())
        return;
    // Translation happens here, on the finished text, so a line with a number or a name already
    // put into it has to be recognised as well as a fixed one.
    const std::string shown = TranslateString(text);
    EXPECT_FALSE(LooksSpanish(shown)) << "«" << text << "» shows as «" << shown << "»";
}

void ExpectMenuInEnglish(const screens::ModsScreenState& state)
{
    for (const MenuEntry& entry : state.menu.entries) {
        if (!entry.text.starts_with("["))  // a pack's row is its own name
            ExpectShownInEnglish(entry.text);
        // A pack's row is checked here too: the bracket exempts its name alone.
        ExpectShownInEnglish(entry.description);
    }
}

TEST_F(ModsScreenInEnglish, EveryEntryDescriptionAndCardLineOfEachView)
{
    testing_support::TempFolder folder;
    for (const char* file : {"items/a.json", "recipes/a.json", "recipes/b.json", "mobs/a.json", "horde/hordes/a.json",
                             "dungeons/a.json", "races/a.json", "models/a.vox", "lang/en/items/a.json", "x.dll",
                             "otros/notas.txt"})
        ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "mods" / file, "{}"));
    // JSON cut off after its first word, for the card lines about a file that cannot be parsed.
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "mods/items/roto.json", "{ roto"));

    screens::ModsScreenState state;
    state.modsChanged = true;
    // Every pack shares the id, the names and the folder, so only the state and the file list
    // differ. The files are relative to `mods` inside that folder, where the bytes above were
    // written.
    const auto pack = [&](mods::ModStateKind kind, std::vector<std::string> files) {
        mods::ModInfo mod;
        mod.id = "pack";
        mod.name = "Pack";
        mod.author = "Irene";
        mod.version = "2.0";
        mod.folder = folder.Path().string();
        mod.files = std::move(files);
        mod.state = kind;
        return mod;
    };
    // The first pack lists all the files written above plus items/falta.json, which was never
    // written, so its card has to deal with a broken file and a missing one. The third has no
    // files at all, and the last has exactly one, for the singular wording.
    state.mods = {pack(mods::ModStateKind::NotActive,
                       {"items/a.json", "recipes/a.json", "recipes/b.json", "mobs/a.json", "horde/hordes/a.json",
                        "dungeons/a.json", "races/a.json", "models/a.vox", "lang/en/items/a.json", "x.dll",
                        "otros/notas.txt", "items/roto.json", "items/falta.json"}),
                  pack(mods::ModStateKind::Active, {"mobs/a.json"}),
                  pack(mods::ModStateKind::ActiveChanged, {}),
                  pack(mods::ModStateKind::NotActive, {"models/a.vox"})};

    // The menu as it is before any pack's details have been shown.
    screens::RebuildModsMenu(state, 0);
    ExpectMenuInEnglish(state);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(state.mods.size()); ++i) {
        screens::ShowModDetails(state, i);
        ExpectMenuInEnglish(state);
        for (const std::string& line : state.detailLines)
            ExpectShownInEnglish(line);
        // Armed after the plain card has been checked, so the menu is read both without and with a
        // deletion waiting for its confirmation.
        state.deleteArmed = true;
        screens::RebuildModsMenu(state, 0);
        ExpectMenuInEnglish(state);
    }
    // The loop ended on the fourth pack, so this is the second line of its card: one .vox file
    // gives "1 model", not "1 models".
    EXPECT_EQ(TranslateString(state.detailLines[1]), "Brings 1 model");
    // Back from a check, with errors and without.
    state.selectedMod = 1;
    // The order matters: 0 comes last, so the card is left with the line for no errors that is
    // compared after the loop.
    for (const std::uint32_t errors : {3u, 0u}) {
        state.report = mods::CheckReport{};
        state.report.errorCount = errors;
        screens::ShowCheckOnCard(state);
        for (const std::string& line : state.detailLines)
            ExpectShownInEnglish(line);
    }
    EXPECT_EQ(TranslateString(state.detailLines.back()), "Checked just now: no errors");
    state.reportShown = true;
    screens::RebuildModsMenu(state, 0);
    ExpectMenuInEnglish(state);
}

TEST_F(ModsScreenInEnglish, TheScreensOwnLinesAndNotices)
{
    // These are literals, not read from the screen: a text reworded there is covered here only
    // once this list has the new wording.
    for (const char* text : {"Lo que hace la comunidad, dentro del juego", "Aún no tienes mods: añade el .zip de uno",
                             "2 de 5 activos · en LAN, todos con los mismos mods", "Sin activar", "Activo",
                             "Activo, con cambios sin poner", "Revisado con los cargadores de tu juego",
                             "Intro: ver el mod   Esc: volver", "Intro: elegir   Esc: a la lista",
                             "Arriba/abajo o rueda: leer   Izquierda/derecha: elegir   Esc: a la ficha",
                             "Abriendo la carpeta mis_mods...", "Guardado. Actívalo para probarlo en el juego",
                             "Guardado. «Poner al día» lo lleva al juego"})
        ExpectShownInEnglish(text);
}

}  // namespace
