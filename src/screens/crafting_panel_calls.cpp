#include "screens/crafting_panel_calls.h"

#include "session/in_game_panels.h"

namespace screens {

void FillCraftingPanelCalls(InGamePanels& panels)
{
    // The crafting panel comes with its own functions; until then the record's empty calls stay.
    (void)panels;
}

}  // namespace screens
