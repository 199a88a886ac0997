// The notice board's texts, fixed and built, each have English in the game's own files.
#include <gtest/gtest.h>

#include <string>

#include "support/english_expectation.h"

namespace {

using BoardTextsInEnglish = testing_support::ShippedEnglishTest;

// The Spanish text itself is what gets looked up, so a label reworded on the panel must be
// reworded here too, down to accents and punctuation.
TEST_F(BoardTextsInEnglish, PanelLabelsHeadingsAndNotices)
{
    // Texts with a count or an amount appear with sample numbers filled in, as the player would
    // see them, so their patterns are tested and not just the fixed words.
    for (const char* text :
         {"Cacerías", "Encargos", "Encargos de la aldea", "Hoy no hay encargos en este tablón",
          "No hay únicos que cazar por aquí", "Tus encargos (2 de 3)", "Tus contratos (0 de 3)",
          "Ninguno. Acepta un encargo de arriba", "Ninguno. Acepta una cacería de arriba", "Aceptar", "Aceptada",
          "Abandonar", "Cobrar", "Entregar", "¡Cumplido! 8 de plata y 45 de cobre", "Tablón de la aldea · peligro 12",
          "Tablón de cacerías · peligro 40"})
        ExpectEnglish(text);
}

// The names of monsters and items come translated from their own files.
TEST_F(BoardTextsInEnglish, RowsRewardsAndMessages)
{
    // These lines are put together from names, amounts and fixed words. ExpectEnglish runs once
    // per finished line, so a failure concerns that one sentence and the loop still goes on to the
    // next.
    for (const char* text :
         {"Se entrega en cualquier tablón", "Vive por esta zona", "Uno que aún no hayas pisado", "En curso", "Listo",
          "Fenrir (nivel 35)", "Ya no está en los mods", "nada", "2 de oro, 5 de plata y 40 de cobre",
          "8 de plata y 45 de cobre · Mithril x6", "3 de plata · 120 EXP",
          "Encargo aceptado: Trae 12 troncos", "Ya cogiste este encargo aquí: vuelve dentro de unos días",
          "Encargo cumplido: 3 de plata y 80 EXP", "Abandonas el encargo: Caza 5 lobos",
          "Fenrir cayó hace poco: su contrato vuelve cuando reaparezca",
          "Cacería aceptada: Fenrir. Vive por esta zona", "Cobras la cacería: 8 de plata y 45 de cobre",
          "Abandonas la cacería de Fenrir",
          "Contrato cumplido: Fenrir. Cóbralo en un tablón de cacerías"})
        ExpectEnglish(text);
}

}  // namespace
