#pragma once

struct InGamePanels;

namespace screens {

// Puts the crafting panel's functions into the session's record of in-game panel calls.
void FillCraftingPanelCalls(InGamePanels& panels);

}  // namespace screens
