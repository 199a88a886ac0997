// The side panels beside the inventory that the screens draw, as the frame hands them the
// session: the crafting window's view of it, and the trade window of a counter or a stall.
#pragma once

#include "content/item_stack.h"
#include "session/view/inventory/crafting_side_panel.h"

struct GameSession;
struct UiBatch;

// The crafting window's records in the session.
CraftingSession CraftingSessionOf(GameSession& session);
// The typed text and, over the list, the wheel into the crafting window.
void FeedCraftingPanel(GameSession& session, float x, float y);

// Places the trade window right of the panel while a counter's shop or a stall is shown;
// false when none is or the screen has no room for it.
bool PlaceTradePanel(GameSession& session, const InventoryLayout& layout);
// The wheel over the trade window's rows.
void FeedTradePanel(GameSession& session, float x, float y);
void DrawTradePanel(GameSession& session, UiBatch& batch, float x, float y);
