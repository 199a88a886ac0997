#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/crafting.h"
#include "session/state/panels/codex_records.h"
#include "session/state/trade/trade_panel_records.h"
#include "session/state/use/board_records.h"

// The in-game panels' state records that the screens draw and the session feeds. The session
// keeps each panel's record for the whole session, places it every frame and calls the screens'
// panel functions on it directly.

struct ItemIconTable;
struct UiBatch;

namespace screens {

// The crafting window beside the open inventory. The session sets the rectangle every frame,
// the pointers once at session start and `creative` when the player's mode changes; the panel
// changes the rest.
struct CraftingPanel {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    const ItemIconTable* icons = nullptr;  // the item icons; a colour swatch stands in without them
    game::Inventory* inventory = nullptr;
    const game::ItemRegistry* items = nullptr;
    std::string search;  // UTF-8, at most 40 bytes; empty when not searching
    bool searchFocused = false;
    std::uint8_t stationTab = 0;  // 0 to 13
    std::int32_t selected = -1;   // index into the recipe book, -1 for none
    std::int32_t scroll = 0;      // first visible list row
    bool creative = false;        // crafting without materials or station
    game::CraftFinisher decorate;  // given every newly made item (the rarity roll); may be empty

    void SetFreeCrafting(bool on) { creative = on; }
};

inline constexpr float kCraftingPanelHeight = 380.0f;
inline constexpr float kCraftingPanelMaxWidth = 560.0f;
inline constexpr float kCraftingPanelMinWidth = 420.0f;
inline constexpr float kInventoryPanelWidth = 578.0f;

// Places the crafting panel beside the inventory window (its left edge, top and height in
// interface pixels) for an interface `uiWidth` wide: 380 high, as wide as the room left of 36
// allows up to 560, 12 right of the inventory and centred on it in height, at least 12 from the
// top. False, with the panel untouched, when less than 420 is left: it is then neither drawn nor
// clickable this frame.
inline bool PlaceCraftingPanel(CraftingPanel& panel, float uiWidth, float inventoryX, float inventoryY,
                               float inventoryHeight)
{
    float width = uiWidth - kInventoryPanelWidth - 36.0f;
    if (width > kCraftingPanelMaxWidth)
        width = kCraftingPanelMaxWidth;
    if (!(width >= kCraftingPanelMinWidth))
        return false;
    const float top = inventoryY + (inventoryHeight - kCraftingPanelHeight) / 2.0f;
    panel.x = inventoryX + kInventoryPanelWidth + 12.0f;
    panel.y = top < 12.0f ? 12.0f : top;
    panel.width = width;
    panel.height = kCraftingPanelHeight;
    return true;
}

// A column of the panel below its tabs and search box, in interface pixels.
struct CraftingColumn {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The recipe list on the left, 0.46 of the room inside the 18-pixel margins, from 156 below
// the panel's top to 18 above its bottom; the chosen recipe right of it, 12 apart.
inline CraftingColumn CraftingListColumn(const CraftingPanel& panel)
{
    return {panel.x + 18.0f, panel.y + 156.0f, (panel.width - 36.0f) * 0.46f, panel.height - 174.0f};
}
inline CraftingColumn CraftingDetailColumn(const CraftingPanel& panel)
{
    const CraftingColumn list = CraftingListColumn(panel);
    const float left = list.x + list.width + 12.0f;
    return {left, list.y, panel.x + panel.width - 18.0f - left, list.height};
}

// What one click made: the item (0xFFFF for nothing), how many, and the crafts behind them;
// and whether it gave the search box the keyboard (the session then drops the characters typed
// earlier in the frame).
struct CraftResult {
    std::uint16_t item = 0xFFFF;
    std::uint32_t count = 0;
    std::uint32_t crafts = 0;
    bool searchTookFocus = false;
};

}  // namespace screens
