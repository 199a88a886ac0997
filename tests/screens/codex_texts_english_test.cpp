// The codex's texts and the notices of exploring and progress each have English in the game's own files.
#include <gtest/gtest.h>

#include "support/english_expectation.h"

namespace {

using CodexTextsInEnglish = testing_support::ShippedEnglishTest;

TEST_F(CodexTextsInEnglish, PanelTabsButtonsAndCounters)
{
    for (const char* text : {"Códice del aventurero", "Sin título", "Título: Leñador", "Bestiario", "Minerales",
                             "Herbario", "Peces", "Biomas", "Forja", "Logros", "2 de 7  (28 %)",
                             "filas 1-18 de 34 (rueda)", "Lo llevas", "Llevar título", "J o Esc para cerrar"})
        ExpectEnglish(text);
}

TEST_F(CodexTextsInEnglish, NoticesOfGoalsAndDiscoveries)
{
    for (const char* text :
         {"Guía: Consigue un tronco  ¡hecho!", "¡Logro: Leñador novato!",
          "¡Logro: Leñador novato!  Título «Leñador» (J para llevarlo)",
          "¡3 logros nuevos! Míralos en el códice (J)", "Nuevo bioma: Bosque  +50 EXP",
          "La Cuna - nivel 1 a 10", "Descubierta: Ciudad  +30 EXP", "Descubierto: Aldea  +30 EXP"})
        ExpectEnglish(text);
}

}  // namespace
