// The skills screen's and the forge list's texts have English in the game's own files, the
// numbers and names they carry kept.
#include <gtest/gtest.h>

#include "support/english_expectation.h"

namespace {

using SkillTreeTextsInEnglish = testing_support::ShippedEnglishTest;

// ExpectEnglish takes texts with nothing filled in; the lines with numbers are compared in full,
// so a lost or reordered number fails as well as a wrong word.
TEST_F(SkillTreeTextsInEnglish, FixedTextsAndFilledLines)
{
    for (const char* text : {"Esta raza aún no tiene árbol de habilidades (mods/skills)", "Escalones completos",
                             "Reiniciar", "la de tu raza", "Forja de escultura",
                             "Clic: subir  -  Clic derecho: bajar  -  Mayús: de 5 en 5  -  N o Esc: cerrar"})
        ExpectEnglish(text);
    // Four numbers pass through one sentence: 2 free, 10 in total, level 20 and one every 2 levels
    // must come out in that order.
    EXPECT_EQ(TranslateString("Puntos: 2 libres de 10  (nivel 20; uno cada 2 niveles)"),
              "Points: 2 free of 10  (level 20; one every 2 levels)");
    EXPECT_EQ(TranslateString("Evolucionar (escalón 200)"), "Evolve (tier 200)");
    EXPECT_EQ(TranslateString("Pide 6 puntos en esta rama"), "Needs 6 points in this branch");
    EXPECT_EQ(TranslateString("Cubitos: 3 / 16"), "Pieces: 3 / 16");
    EXPECT_EQ(TranslateString("Por rango: +4 % daño a distancia"), "Per rank: +4 % ranged damage");
    // One line joins two effects, and each has to be translated with its own sign and percentage:
    // +5 % stays with health, -10 % with fall damage.
    EXPECT_EQ(TranslateString("Definitiva: +5 % vida, -10 % daño por caída"), "Ultimate: +5 % health, -10 % fall damage");
}

}  // namespace
