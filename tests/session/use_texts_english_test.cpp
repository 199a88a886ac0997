// The texts of the use key's chain and the farming links, each with its English.
#include <gtest/gtest.h>

#include "session/play/tools/tool_hints.h"
#include "support/english_expectation.h"
#include "use_fixture.h"

namespace {

// Adds nothing to its base beyond a suite name for these tests.
class UseTextsInEnglish : public testing_support::ShippedEnglishTest {};

// Bare verbs stand next to whole notices because the hint line joins a verb to a key, while a
// notice is shown as it is. Names and counts, as in "1 de 2 en la cama", are samples.
TEST_F(UseTextsInEnglish, EveryHintVerbAndNotice)
{
    for (const char* text :
         {"sentarse", "abrir", "dormir", "ver las cacerías", "hacer una ofrenda", "recuperar tus cosas", "comerciar",
          "cerrar", "viajar", "Bájate de Canela para sentarte", "Bájate primero para sentarte",
          "Bájate de Canela para acostarte", "Bájate primero para acostarte", "Te acuestas. Reaparecerás en esta cama",
          "Te acuestas: se hará de día cuando estéis todos en la cama",
          "Sólo se duerme al oscurecer (o con un temporal); reaparecerás en esta cama",
          "Te despiertas descansado. Reaparecerás en esta cama", "1 de 2 en la cama",
          "Este mostrador lo has puesto tú: no es un mercader. Los mercaderes están en las aldeas y ciudades",
          "El altar pide una ofrenda en la mano", "El altar no acepta esa ofrenda aquí (o ya hay un único cerca)",
          "Apártate de la puerta para cerrarla", "La azada ara tierra y hierba", "Para arar hace falta aire encima",
          "Ese cultivo no existe en los mods", "Se planta en tierra arada: usa una azada", "No hay sitio para plantar",
          "Ahí no prende: hace falta aire o hierba delante",
          "Aquí el fuego no prende (pueblos, ciudades, estructuras y mazmorras)", "No cabe ahí"}) {
        ExpectEnglish(text);
    }
}

// The line under the crosshair joins the key and the verb; it is drawn through the translator.
TEST_F(UseTextsInEnglish, TheLookAtHintLineShowsInEnglish)
{
    struct Case {
        bool seated;
        const char* verb;
        const char* shown;
    };
    // The last case gives a verb too, yet expects the line for standing up: being seated wins and
    // "abrir" must not appear.
    for (const Case& c : {Case{false, "recuperar tus cosas", "E recover your things"},
                          Case{false, "hacer una ofrenda", "E make an offering"},
                          Case{true, "abrir", "E or move: stand up"}}) {
        HintFacts facts;
        facts.seated = c.seated;
        facts.useVerb = c.verb;
        facts.placeKey = "E";
        // The hint is joined first and translated afterwards, so this covers the whole line: "E"
        // stays in front and the verb behind it changes. The verb is printed on failure to tell
        // which case broke.
        EXPECT_EQ(TranslateString(SituationHint(facts)), c.shown) << c.verb;
    }
}

// The hint the shown texts come from is the one the chain pushes.
TEST_F(UseTextsInEnglish, TheDaytimeBedHintShowsInEnglish)
{
    use_testing::UseSession fixture;
    // One wide, two deep and one high, so the bed covers two cells.
    const std::uint16_t bed = fixture.AddPiece("bed", game::FurnitureUse::kBed, 1, 2, 1);
    // Asserted because without the bed there is nothing at the aimed cell to give the hint, and
    // the last check would fail for the wrong reason.
    ASSERT_TRUE(fixture.PlacePiece(bed, 12, use_testing::kGroundY + 1, 10));
    fixture.LookAtCell(12, use_testing::kGroundY + 1, 10);
    // Noon, well before dusk, so the bed answers with its daytime hint. The hour is set before the
    // frame runs because the chain decides during that frame.
    fixture.session.world.clock.hour = 12.0f;
    fixture.Frame(true);
    // The messages are compared as they stand, with no translation call here, so the English must
    // already be in the list when the frame ends.
    EXPECT_TRUE(fixture.Said("You can only sleep after dusk (or in a storm); you will respawn in this bed"));
}

}  // namespace
