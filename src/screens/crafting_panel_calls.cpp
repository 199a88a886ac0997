/*
 * Connects the crafting panel's functions to the record of calls the session uses; the click entry
 * alone is wrapped, since its result also reports a change of focus.
 */
#include "screens/crafting_panel_calls.h"

#include "screens/crafting_panel.h"
#include "screens/recipe_lists.h"
#include "session/state/in_game_panels.h"

namespace screens {

void FillCraftingPanelCalls(InGamePanels& panels)
{
    panels.refreshCraftingSelection = RefreshCraftingSelection;
    panels.drawCraftingPanel = DrawCraftingPanel;
    panels.craftingPanelClick = [](CraftingPanel& panel, float mouseX, float mouseY, bool shiftHeld,
                                   const game::RecipeBook& recipes, game::Inventory& inventory,
                                   const game::ItemRegistry& items, std::uint32_t stationMask) {
        // The click may change the focus, so the old state is read first; searchTookFocus is true
        // for a click that turns it on and false if it was on already.
        const bool focusedBefore = panel.searchFocused;
        CraftingPanelClick click;
        click.made = ClickCraftingPanel(panel, mouseX, mouseY, shiftHeld, recipes, inventory, items, stationMask);
        click.searchTookFocus = !focusedBefore && panel.searchFocused;
        return click;
    };
    panels.recipeAtPoint = CraftingRecipeAt;
    panels.scrollCraftingList = ScrollCraftingList;
    panels.typeIntoCraftingSearch = TypeIntoCraftingSearch;
}

}  // namespace screens
