// The crafting window beside the inventory, through the in-game panels' record: placing it,
// its clicks, its search box and list wheel, its drawing and the recipe under the mouse.
// Touches the inventory's record, the hero's inventory and the window's typed text.
#pragma once

#include <cstdint>

#include "session/view/inventory/inventory_clicks.h"
#include "session/view/inventory/inventory_layout.h"

struct AppContext;
struct SessionInventory;
struct UiBatch;
namespace game {
struct Inventory;
struct ItemRegistry;
}  // namespace game
namespace platform {
struct AppWindow;
}  // namespace platform
namespace screens {
struct CraftingPanel;
}  // namespace screens

// What the crafting window reads and changes.
struct CraftingSession {
    SessionInventory& state;     // the crafting window, the stations in reach, whether it was drawn
    game::Inventory& inventory;  // the hero's
    AppContext& app;             // the recipes, the in-game panels, the item icons
    const game::ItemRegistry* items = nullptr;
    platform::AppWindow* window = nullptr;
    bool creative = false;  // the world's creative flag
};

// Places the crafting window right of the panel, gives it the hero's inventory and
// refreshes its selection; false when the screen has no room for it this frame.
bool PlaceCraftingPanel(const CraftingSession& crafting, const InventoryLayout& layout);
CraftingClickResult ClickCraftingPanel(const CraftingSession& crafting, float x, float y, bool shift);
void ReleaseCraftingSearchFocus(screens::CraftingPanel& panel, float x, float y, bool craftingShown);
// True when the wheel over (x, y) scrolls the recipe list.
bool CraftingListTakesWheel(const CraftingSession& crafting, float x, float y);
// The typed text into the search box while it has the keyboard, the wheel's notches over the list.
void FeedCraftingPanel(const CraftingSession& crafting, float notches);
void DrawCraftingPanel(const CraftingSession& crafting, UiBatch& batch, float x, float y);
// The recipe output under the mouse; kNoItem for none.
std::uint16_t CraftingOutputAt(const CraftingSession& crafting, float x, float y);
