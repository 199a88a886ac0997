// The codex's texts and the notices of exploring and progress each have English in the game's own files.
#include <gtest/gtest.h>

#include "support/english_expectation.h"

namespace {

using CodexTextsInEnglish = testing_support::ShippedEnglishTest;

TEST_F(CodexTextsInEnglish, PanelTabsButtonsAndCounters)
{
    for (const char* text : {"Códice del aventurero", "Sin título", "Bestiario", "Minerales",
                             "Herbario", "Peces", "Biomas", "Forja", "Logros", "2 de 7  (28 %)",
                             "filas 1-18 de 34 (rueda)", "Lo llevas", "Llevar título", "J o Esc para cerrar"})
        ExpectEnglish(text);
}

// The guide's and the achievements' names are translated on their own before they are put in
// their notices, whose frames are checked here with every argument in English.
TEST_F(CodexTextsInEnglish, NoticesOfGoalsAndDiscoveries)
{
    EXPECT_EQ(TranslateKeyed("Guía: {0}  ¡hecho!", {"Get a log"}), "Guide: Get a log  done!");
    EXPECT_EQ(TranslateKeyed("¡Logro: {0}!  Título «{1}» ({2} para llevarlo)", {"Lumberjack", "Woodcutter", "J"}),
              "Achievement: Lumberjack!  Title «Woodcutter» (J to wear it)");
    EXPECT_EQ(TranslateKeyed("Título: {0}", {"Woodcutter"}), "Title: Woodcutter");
    for (const char* text :
         {"¡3 logros nuevos! Míralos en el códice (J)", "Nuevo bioma: Bosque  +50 EXP",
          "La Cuna - nivel 1 a 10", "Descubierta: Ciudad  +30 EXP", "Descubierto: Aldea  +30 EXP"})
        ExpectEnglish(text);
}

}  // namespace
