// The texts of merchant trade, the stall and the trade panel, each with its English.
#include <gtest/gtest.h>

#include "support/english_expectation.h"

namespace {

// Adds nothing to its base; it gives these tests their own suite name.
class TradeTextsInEnglish : public testing_support::ShippedEnglishTest {};

// The sentences are literals with sample amounts and names already filled in, not taken from the
// trade code. When a wording changes there, change it here too, or this list goes on checking the
// old sentence.
TEST_F(TradeTextsInEnglish, EveryLabelMessageAndStatus)
{
    for (const char* text :
         {"Comprar", "Vender", "En venta", "Poner", "Quitar", "110 % del valor", "Mercader · peligro 12",
          "3 de cobre c/u", "1 de plata y 5 de cobre c/u (tu nivel)", "Llevas 1 de oro, 2 de plata y 3 de cobre",
          "No te llega el dinero: cuesta 10 de cobre y llevas 7 de cobre", "Haz sitio para el cambio",
          "No te cabe en la mochila", "No te caben las monedas", "Compras 3 Bread por 30 de cobre",
          "Compras Bread por 4 de plata", "Vendes 6 Bread por 12 de cobre",
          "El mercader no se fía: viene de muy lejos para tu nivel y lo paga como lo de tu zona",
          "Tu puesto (8 de 8)", "Puesto del jugador 3", "El puesto está lleno", "Esperando al vendedor...",
          "El jugador 3 te compra Bread por 9 de cobre", "Ya no está a la venta: te devuelven el dinero",
          "El comprador se fue antes de recibirlo: recuperas lo vendido y devuelves el dinero",
          "El vendedor ya no está: te devuelven el dinero", "Un aldeano te compra Bread por 9 de cobre",
          "Cierras tu tienda", "Para abrir la tienda, ponte de pie en el suelo",
          "Tienda abierta (de momento, de adorno): muévete o pulsa O para cerrarla",
          "Recoges el puesto: lo que no se vendió vuelve a la mochila", "No queda nada a la venta hoy",
          "No llevas nada que se pueda vender aquí", "1-6 de 7 (rueda)", "Mayús+clic: toda la fila"}) {
        ExpectEnglish(text);
    }
}

// Compares the exact English, so a translation with its amounts lost or swapped fails here.
TEST_F(TradeTextsInEnglish, AMessageWithItsAmountsReadsWhole)
{
    // Both amounts must land in their places, 3 before the item and 30 before the coin, and the
    // item's name passes through unchanged.
    EXPECT_EQ(TranslateString("Compras 3 Bread por 30 de cobre"), "You buy 3 Bread for 30 copper");
    // The two numbers differ on purpose of the check: with equal ones, as in "8 de 8", a swap
    // would go unnoticed.
    EXPECT_EQ(TranslateString("Tu puesto (2 de 8)"), "Your stall (2 of 8)");
}

}  // namespace
