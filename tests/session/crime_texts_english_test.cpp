// The guards' texts, as the crimes, the fine notice and the use locks write them, with their English.
#include <gtest/gtest.h>

#include "core/translation.h"
#include "support/english_expectation.h"

namespace {

class CrimeTextsInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(CrimeTextsInEnglish, EveryCrimeNoticeAndLockLine)
{
    // These are copies with sample places and amounts filled in, not the game's constants. When a
    // notice is reworded in the game, its copy here must follow, or the test goes on checking the
    // old words.
    for (const char* text :
         {"¡Has atacado a un vecino de la aldea! La guardia va a por ti",
          "¡Te han visto robar en la ciudad! La guardia va a por ti",
          "¡Eh, eso es de la aldea! Si sigues rompiendo, la guardia irá a por ti",
          "¡Has roto lo de la ciudad! La guardia va a por ti", "En la aldea ya no te buscan",
          "En la aldea te buscan: no te vendo nada. La multa es de 3 de plata (no te llega: llevas 2 de cobre)",
          "Te buscan en la aldea · llevas 3 de plata", "Pagar la multa: 2 de plata", "Te quedarían 1 de plata",
          "No pagar", "Sin pagarla, el mercader no te vende", "Lo está usando otro jugador",
          "El anfitrión no contesta: prueba otra vez"}) {
        // Each line is checked on its own, so the patterns have to cope with the filled-in names
        // and sums.
        ExpectEnglish(text);
    }
}

TEST_F(CrimeTextsInEnglish, TheSettlementsNameReadsInsideTheSentence)
{
    // Compares the whole sentence, because the place inside it must be translated as well: "la
    // aldea" has to come out as "the village".
    EXPECT_EQ(TranslateString("En la aldea ya no te buscan"), "You are no longer wanted in the village");
}

}  // namespace
