#include "session/inventory/side_panel_seams.h"

CraftingClickResult CraftingPanelClick(GameSession& /*session*/, float /*x*/, float /*y*/, bool /*shift*/) { return {}; }
void ReleaseCraftingSearchFocus(GameSession& /*session*/, float /*x*/, float /*y*/, bool /*craftingShown*/) {}
bool TradePanelClick(GameSession& /*session*/, float /*x*/, float /*y*/, bool /*shift*/) { return false; }
