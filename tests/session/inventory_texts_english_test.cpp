// The inventory panel's, its clicks' and its tooltips' texts, each with its English.
#include <gtest/gtest.h>

#include "session/view/inventory/inventory_clicks.h"
#include "support/english_expectation.h"

namespace {

// Adds nothing to the base fixture, which supplies the setup. The subclass just names the suite.
class InventoryTextsInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(InventoryTextsInEnglish, EveryMessageLabelAndTooltipLine)
{
    // The named constants come from the click code, so a change to their wording is tested here
    // without an edit. The literals are copies of texts put together elsewhere, with sample
    // numbers filled in, and have to be updated by hand when that wording changes. Bag titles
    // appear in the long and the short form because each needs its own translation.
    for (const char* text :
         {kBranchWeaponRefusal, kTakeAllLeftover, kStoreAllLeftover, kBackpackStillFull, kPouchStillFull,
          kArmourHiddenAll, kArmourShownAll, kSkinStretched, kSkinLeftOut, "El casco: oculto (sigue protegiendo)",
          "Las botas: a la vista", "¡Puedes evolucionar! Escalón 200: elige rama en las habilidades (K) o con /evo",
          "Equipo", "Inventario", "Ordenar", "Mochila (18)", "Bolsa de minerales (27)",
          "Bolsa de minerales (27): lo que picas entra solo", "Guardar todo", "Sacar todo", "Mayús+clic: pasar la pila",
          "Pieza oculta: sigue protegiendo. Clic: que se vea", "Clic: ocultar esta pieza (sigue protegiendo)",
          "Mostrar la armadura", "Mostrar mi evolución", "Ocultar la armadura", "Mi skin en la forma: sí",
          "Mi skin en la forma: no", "Papelera", "Papelera: suelta aquí para tirarlo para siempre",
          "Papelera: clic para recuperar lo último que tiraste", "Papelera: suelta aquí lo que quieras tirar",
          "Armadura 12   Vida 100   Daño +5 %", "Maná 100   Estamina 80   Crítico 5 %   Esquiva 3 %",
          "Necesitas nivel 45 para usarlo", "Pide nivel 12", "Desgaste: 38 %",
          "Suéltala sobre un arma, una armadura o una herramienta para mejorarla", "Arma de tu rama, ligada a ti",
          "Arma de una rama que no es la tuya", "Con él en la mano, clic derecho: guarda o saca tu mascota",
          "Llevas 2 de 4", "Maná: 10 (clic) / 30 (cargado)", "Pica hasta el grado III", "Rompe en área 3x3 lo suyo",
          "Se lleva la veta o el árbol entero (hasta 64 bloques)", "Dureza: grado II",
          "Puede salir con rareza: sus bonificaciones se sortean al fabricar", "Mayús+clic: ponérselo",
          "Mayús+clic: quitárselo"}) {
        ExpectEnglish(text);
    }
    // The loop uses the general check for English, while these two pin the exact sentence. Here
    // the number 45 must come through unchanged.
    EXPECT_EQ(TranslateString("Necesitas nivel 45 para usarlo"), "You need level 45 to use it");
    // The chestplate is not in the list above, which has the helmet and the boots. The piece's
    // name and its hidden state must both come out in English.
    EXPECT_EQ(TranslateString("La pechera: oculto (sigue protegiendo)"), "The chestplate: hidden (still protects)");
}

}  // namespace
