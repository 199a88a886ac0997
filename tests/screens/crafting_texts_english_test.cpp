// The crafting panel's texts, fixed and built, each have English in the game's own files.
#include <gtest/gtest.h>

#include <string>

#include "screens/crafting_panel.h"
#include "support/english_expectation.h"

namespace {

using CraftingTextsInEnglish = testing_support::ShippedEnglishTest;

// Goes through the functions that build texts as well as the fixed ones, since a built text can
// lack its English for just one station or number.
TEST_F(CraftingTextsInEnglish, StationsLabelsAndLines)
{
    // The bound is the panel's own constant, so a station added there is checked here without a
    // change.
    for (std::uint32_t station = 0; station < screens::kCraftingStationTabs; ++station) {
        ExpectEnglish(screens::StationShortName(station));
        ExpectEnglish(screens::StationDetailName(station));
        ExpectEnglish(screens::StationPhrase(station));
        for (const bool creative : {false, true}) {
            for (const auto status : {game::CraftStatus::kCanCraft, game::CraftStatus::kNoStation,
                                      game::CraftStatus::kNoMaterials, game::CraftStatus::kNoRoom})
                ExpectEnglish(screens::CraftStatusText(status, creative, station));
        }
    }
    // 1 gives "Todas" without a number, while 4 and 120 give one in brackets.
    for (const std::uint32_t count : {1u, 4u, 120u}) {
        ExpectEnglish(screens::CraftYieldText(count));
        ExpectEnglish(screens::CraftAllLabel(count));
    }
    // These are copies of the panel's texts: a wording changed there must be changed here too.
    // "tienes 12" stands for any stock, and the last two are endings of the station line.
    for (const char* text : {"Fabricar", "Fabricar · modo creativo", "Escribe para buscar", "Buscar: nombre o material",
                             "Nada coincide", "Prueba con otra palabra", "No hay recetas",
                             "Modo creativo: sin estación ni materiales", "Materiales", "tienes 12", "cerca",
                             "no hay ninguno cerca"})
        ExpectEnglish(text);
}

}  // namespace
