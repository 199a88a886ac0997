// Hands the crafting panel's functions to the session's record of in-game panel calls. Set
// once at start-up, so the session draws the panel without linking the screens.
#pragma once

struct InGamePanels;

namespace screens {

// Puts the crafting panel's functions into the session's record of in-game panel calls.
void FillCraftingPanelCalls(InGamePanels& panels);

}  // namespace screens
