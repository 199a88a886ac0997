// The trade panel as the session fills it and the screens draw it: one record each for
// the panel, a row of its list and what a click asks for.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct ItemIconTable;

namespace screens {

struct TradePanel {
    // Placed beside the inventory every frame, in interface pixels.
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::array<std::string, 2> tabLabels{"Comprar", "Vender"};
    std::array<std::string, 2> buttonLabels{"Comprar", "Vender"};
    bool stepperShown = false;  // the stall's price stepper, instead of the purse
    std::string stepperLabel;
    float minusLeft = 0.0f;     // where the last draw put the stepper's minus button
    std::uint8_t tab = 0;       // 0 or 1
    std::uint32_t firstRow = 0;  // the first row shown
    const ItemIconTable* icons = nullptr;  // a grey square stands in without them
};

// One row of the list: an item the player can buy, sell, put or take back.
struct TradeRow {
    std::uint16_t item = 0xFFFF;  // for the icon
    std::string name;
    std::uint32_t nameColour = 0;  // 0: white
    std::string secondLine;        // the rarity and affixes; may be empty
    std::string priceText;
    std::uint32_t count = 0;
    bool enabled = false;  // the player can afford or place it
};

// What a click asks for; all zero is nothing.
struct TradeAction {
    bool rowButton = false;
    std::uint8_t tab = 0;
    std::uint32_t rowIndex = 0;
    bool wholeRow = false;      // Shift was held: the whole stack or stock
    std::int32_t priceStep = 0;  // -1, 0 or +1 on the stall's stepper
};

}  // namespace screens
