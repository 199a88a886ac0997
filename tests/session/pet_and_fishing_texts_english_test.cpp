// The texts of the pet's keys, the tools and fishing, each with its English.
#include <gtest/gtest.h>

#include "support/english_expectation.h"

namespace {

// The body is empty because the setup and ExpectEnglish come from ShippedEnglishTest; the class
// only gives these tests a suite name of their own.
class PetAndFishingTextsInEnglish : public testing_support::ShippedEnglishTest {};

// The Spanish texts stand here as the player reads them, with sample values already filled in:
// Rayo for a pet's name, 12 for a level, Pan for a food. A message reworded at its source must be
// reworded here too, or the list goes on checking words that are no longer shown.
TEST_F(PetAndFishingTextsInEnglish, EveryMessageAndHint)
{
    // Adjacent literals without a comma join into one text, as the long Camello hint does over two
    // lines; a comma lost between two entries would merge them just as quietly. Variants of a
    // message are listed apart because their wording differs: Comes Pan appears plain, with a
    // lasting effect already held, and with an effect of 2 min.
    for (const char* text :
         {"No tienes mascota que guardar", "Rayo sale a tu lado", "Bájate de Rayo para guardarla",
          "Rayo está inconsciente: espera a que se levante", "Rayo guardada: el silbato la vuelve a sacar",
          "No tienes mascota que soltar", "Bájate de Rayo para soltarla", "Rayo vuelve a la naturaleza",
          "¿Soltar a Rayo? K otra vez antes de 3 s para dejarla libre",
          "¿Soltar a Rayo? Mayús+R otra vez antes de 3 s para dejarla libre (R sola, para montar)",
          "Tienes a Rayo guardada: sácala con el silbato", "Rayo no se puede montar", "Rayo está inconsciente",
          "Acércate a Rayo para montar", "Aquí no cabes a lomos de Rayo: sal a un sitio más abierto",
          "A lomos de Rayo: mantén Espacio para volar y Ctrl para bajar en picado",
          "A lomos de Rayo: en el agua nada rápido y no te quedas sin aire; en tierra va despacio",
          "Camello se monta cuando es tuyo: agachado (Ctrl) y con Trigo en la mano se acerca; dale 3 con clic "
          "derecho y luego R para montar",
          "No tienes mascota: agachado (Ctrl) y con su comida en la mano, se acerca",
          "Ya tienes a Rayo guardada: sácala con el silbato", "Ya tienes a Rayo: K para dejarla libre",
          "Camello: necesitas nivel 12 para domarlo", "Palanca echada: la vía se desvía",
          "Palanca atrás: la vía sigue recta", "Mira al agua para llenar el balde",
          "Esa agua corre: llena el balde en agua quieta", "Apunta a un bloque para echar el agua a su lado",
          "Pan: necesitas nivel 12 para comerlo", "Tienes la vida llena", "Comes Pan",
          "Comes Pan (su efecto para siempre ya lo tienes)", "Comes Pan (efecto 2 min)",
          "La boya tiene que caer en el agua", "Cebo: Lombriz",
          "Se ha escapado: hay que clavar con el clic derecho al picar", "No había nada", "Has sacado: Bota",
          "¡Has pescado: Trucha!", "¡Se ha roto el sedal!", "Trucha se ha soltado del anzuelo", "Suelta para lanzar",
          "Esperando a que pique · clic izquierdo: recoger", "¡Pica! Clic derecho",
          "Mantén el clic derecho para tensar: sigue al pez",
          "Tu montura va cargada: un 15 % más lenta (tu forma es grande para ella)",
          "Descansas junto al menhir: vida y frascos llenos, y aquí reaparecerás", "E o moverse: levantarse",
          "¡Esquivado!", "¡Has domado Lobo! ¿Cómo se llama?", "Intro: aceptar  ·  Esc: dejar el de su especie",
          "¿Cómo se llama este Menhir de Paso?", "Intro: aceptar  ·  Esc: dejar el que tiene",
          "Mascota: la especie 'dragon' ya no existe; se guarda tal cual"}) {
        // Only the Spanish side is passed in, so a new message needs just one more entry in the
        // list.
        ExpectEnglish(text);
    }
}

}  // namespace
