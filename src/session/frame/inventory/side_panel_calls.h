#pragma once

#include <optional>

#include "content/item_stack.h"
#include "session/view/inventory/inventory_clicks.h"
#include "session/view/inventory/inventory_layout.h"

struct GameSession;
struct UiBatch;

// The side panels beside the inventory that the screens draw: the crafting window through
// the in-game panels' record, and the trade window of a counter or a stall.

// Places the crafting window right of the panel, gives it the session's inventory and
// refreshes its selection; false when the screen has no room for it this frame.
bool PlaceCraftingPanel(GameSession& session, const InventoryLayout& layout);
CraftingClickResult ClickCraftingPanel(GameSession& session, float x, float y, bool shift);
void ReleaseCraftingSearchFocus(GameSession& session, float x, float y, bool craftingShown);
// The typed text into the search box while it has the keyboard, the wheel over the list.
void FeedCraftingPanel(GameSession& session, float x, float y);
void DrawCraftingPanel(GameSession& session, UiBatch& batch, float x, float y);
// The recipe output under the mouse; kNoItem for none.
std::uint16_t CraftingOutputAt(const GameSession& session, float x, float y);

// Places the trade window right of the panel while a counter's shop or a stall is shown;
// false when none is or the screen has no room for it.
bool PlaceTradePanel(GameSession& session, const InventoryLayout& layout);
// The trade window's action under the mouse (Shift: the whole row); true when it took the click.
bool TradePanelClick(GameSession& session, float x, float y, bool shift);
// The wheel over the trade window's rows.
void FeedTradePanel(GameSession& session, float x, float y);
void DrawTradePanel(GameSession& session, UiBatch& batch, float x, float y);
// The offered or held stack of the row under the mouse, for its tooltip.
std::optional<game::ItemStack> TradeStackAt(const GameSession& session, float x, float y);
