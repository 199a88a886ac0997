#pragma once

#include <cstdint>

#include "content/item_stack.h"
#include "session/state/in_game_panels.h"

// What the inventory panel keeps from frame to frame: the bag shown and its scroll, the
// hidden armour pieces, the stack on the mouse, the trash, the stations in reach and the
// right button's last state.

inline constexpr std::uint8_t kBackpackTab = 0;
inline constexpr std::uint8_t kPouchTab = 1;
inline constexpr std::uint8_t kAllArmourHidden = 0x0F;

struct SessionInventory {
    std::uint8_t bagTab = kBackpackTab;
    std::int32_t bagScroll = 0;      // rows; back to 0 when the panel closes or the tab changes
    std::uint8_t hiddenArmour = 0;   // bits 0-3: helmet, chest, greaves, boots drawn hidden
    bool skinInForm = false;         // the skin is stretched onto the evolved form
    game::ItemStack cursorStack;     // carried by the mouse
    game::ItemStack trashStack;      // the last stack thrown away; the one before is gone
    std::uint32_t nearStations = 1;  // the crafting stations in reach; bit 0 (by hand) always
    bool rightWasHeld = false;
    std::int32_t evolutionStepShown = -1;
    // The side panels drawn this frame, for the tooltip's search; cleared after it.
    bool craftingDrawn = false;
    bool tradeDrawn = false;
    screens::CraftingPanel crafting;  // the crafting window beside the panel, placed every frame
    bool craftingPlaced = false;      // placed this frame: shown and clickable
};
