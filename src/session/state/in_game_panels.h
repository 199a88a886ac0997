#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/crafting.h"
#include "session/state/panels/codex_records.h"
#include "session/state/trade/trade_panel_records.h"
#include "session/state/use/board_records.h"

// The in-game panels that the screens draw and the session feeds. The session keeps each
// panel's small state record for the whole session, places it every frame and calls the
// panel through the record below; `main` fills the record with the screens' functions. The
// session links no screens code: an empty record draws nothing and takes no click.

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

// What one click made: the item (0xFFFF for nothing), how many, and the crafts behind them.
struct CraftResult {
    std::uint16_t item = 0xFFFF;
    std::uint32_t count = 0;
    std::uint32_t crafts = 0;
};

}  // namespace screens

// A click in the crafting panel: what it made, and whether it gave the search box the
// keyboard (the session then drops the characters typed earlier in the frame).
struct CraftingPanelClick {
    screens::CraftResult made;
    bool searchTookFocus = false;
};

// The calls into the in-game panels. Mouse positions are interface pixels; the station mask
// has bit 0 (by hand) and the bit of each station within reach (bit 0 alone while the inventory
// is closed). Each frame with the inventory open the session places the crafting panel, then
// refreshes its selection, and only then draws it or passes it the frame's click, wheel and
// typed text. The search box loses the keyboard on Esc or Enter, on a click outside it, and in a
// frame without the panel.
struct InGamePanels {
    // Keeps the selection valid for the current tab or search; after placing, every frame.
    std::function<void(screens::CraftingPanel& panel, const game::RecipeBook& recipes)> refreshCraftingSelection =
        [](screens::CraftingPanel&, const game::RecipeBook&) {};
    std::function<void(const screens::CraftingPanel& panel, UiBatch& batch, float mouseX, float mouseY,
                       const game::RecipeBook& recipes, const game::Inventory& inventory,
                       const game::ItemRegistry& items, std::uint32_t stationMask)>
        drawCraftingPanel = [](const screens::CraftingPanel&, UiBatch&, float, float, const game::RecipeBook&,
                               const game::Inventory&, const game::ItemRegistry&, std::uint32_t) {};
    // A left click inside the panel's rectangle; `shiftHeld` crafts as many as possible.
    std::function<CraftingPanelClick(screens::CraftingPanel& panel, float mouseX, float mouseY, bool shiftHeld,
                                     const game::RecipeBook& recipes, game::Inventory& inventory,
                                     const game::ItemRegistry& items, std::uint32_t stationMask)>
        craftingPanelClick = [](screens::CraftingPanel&, float, float, bool, const game::RecipeBook&,
                                game::Inventory&, const game::ItemRegistry&,
                                std::uint32_t) { return CraftingPanelClick{}; };
    // The recipe under the mouse (a list row, or the selected one over the detail area), -1 for none.
    std::function<std::int32_t(const screens::CraftingPanel& panel, float mouseX, float mouseY,
                               const game::RecipeBook& recipes)>
        recipeAtPoint = [](const screens::CraftingPanel&, float, float, const game::RecipeBook&) { return -1; };
    // Wheel notches over the panel (one notch is 120 units of the wheel's delta; up is positive).
    std::function<void(screens::CraftingPanel& panel, float notches, const game::RecipeBook& recipes)>
        scrollCraftingList = [](screens::CraftingPanel&, float, const game::RecipeBook&) {};
    // The frame's typed UTF-16 code units while the search box has the keyboard.
    std::function<void(screens::CraftingPanel& panel, std::u16string_view typed, const game::RecipeBook& recipes)>
        typeIntoCraftingSearch = [](screens::CraftingPanel&, std::u16string_view, const game::RecipeBook&) {};
    // The trade panel beside the inventory: one frame with the title, the purse text (shown
    // while the stepper is off), the rows and the status line; it clamps the first row.
    std::function<void(screens::TradePanel& panel, UiBatch& batch, float mouseX, float mouseY, const std::string& title,
                       const std::string& purse, const std::vector<screens::TradeRow>& rows,
                       const std::string& status)>
        drawMerchantPanel = [](screens::TradePanel&, UiBatch&, float, float, const std::string&, const std::string&,
                               const std::vector<screens::TradeRow>&, const std::string&) {};
    // A left click inside the trade panel; `wholeRow` (Shift) takes the whole stack or stock.
    std::function<screens::TradeAction(screens::TradePanel& panel, float mouseX, float mouseY, bool wholeRow,
                                       const std::vector<screens::TradeRow>& rows)>
        tradePanelActionAt = [](screens::TradePanel&, float, float, bool, const std::vector<screens::TradeRow>&) {
            return screens::TradeAction{};
        };
    // The wheel over the trade panel (positive upwards): the list moves by one row.
    std::function<void(screens::TradePanel& panel, float wheel, std::uint32_t rowCount)> scrollTradePanel =
        [](screens::TradePanel&, float, std::uint32_t) {};
    // The trade row under the mouse, -1 for none (the session shows its tooltip).
    std::function<std::int32_t(const screens::TradePanel& panel, float mouseX, float mouseY, std::uint32_t rowCount)>
        offerAtPoint = [](const screens::TradePanel&, float, float, std::uint32_t) { return -1; };
    // The notice board beside the inventory: one frame with its heading, the offers and the
    // accepted entries of the tab shown, and how many of those may be held.
    std::function<void(const screens::BoardPanel& panel, UiBatch& batch, float mouseX, float mouseY,
                       const std::string& heading, const std::vector<screens::BoardRow>& offers,
                       const std::vector<screens::BoardRow>& accepted, std::uint32_t limit)>
        drawBountyBoard = [](const screens::BoardPanel&, UiBatch&, float, float, const std::string&,
                             const std::vector<screens::BoardRow>&, const std::vector<screens::BoardRow>&,
                             std::uint32_t) {};
    // A left click inside the board; a tab only switches the tab.
    std::function<screens::BoardAction(screens::BoardPanel& panel, float mouseX, float mouseY,
                                       const std::vector<screens::BoardRow>& offers,
                                       const std::vector<screens::BoardRow>& accepted, bool canAccept)>
        clickBountyBoard = [](screens::BoardPanel&, float, float, const std::vector<screens::BoardRow>&,
                              const std::vector<screens::BoardRow>&, bool) { return screens::BoardAction{}; };
    // The codex over the game, laid out with screens::LayoutCodex beforehand: one frame with the
    // categories, the achievement rows and the worn title.
    std::function<void(const screens::CodexPanel& panel, UiBatch& batch, float mouseX, float mouseY,
                       const std::vector<screens::CodexCategory>& categories,
                       const std::vector<screens::CodexAchievementRow>& achievements, const std::string& wornTitle)>
        drawCodex = [](const screens::CodexPanel&, UiBatch&, float, float, const std::vector<screens::CodexCategory>&,
                       const std::vector<screens::CodexAchievementRow>&, const std::string&) {};
    // A left click in the codex: selects a tab, or answers the achievement whose title is to be worn (-1 for none).
    std::function<std::int32_t(screens::CodexPanel& panel, float mouseX, float mouseY,
                               const std::vector<screens::CodexCategory>& categories,
                               const std::vector<screens::CodexAchievementRow>& achievements)>
        clickCodex = [](screens::CodexPanel&, float, float, const std::vector<screens::CodexCategory>&,
                        const std::vector<screens::CodexAchievementRow>&) { return -1; };
};
