#pragma once

#include "session/inventory/inventory_clicks.h"

struct GameSession;

// The side panels beside the inventory that other rooms draw: the crafting window and the
// trade window. Until the session reaches them, nothing lies under the mouse and nothing
// is drawn.

CraftingClickResult CraftingPanelClick(GameSession& session, float x, float y, bool shift);
void ReleaseCraftingSearchFocus(GameSession& session, float x, float y, bool craftingShown);
// The trade window's action under the mouse (Shift: the whole row); true when it took the click.
bool TradePanelClick(GameSession& session, float x, float y, bool shift);
