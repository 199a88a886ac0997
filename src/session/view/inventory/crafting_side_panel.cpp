/*
 * Connects the crafting panel kept in the session's state to the recipes, inventory and window: it
 * places the panel, passes it clicks, text and wheel notches, and draws it. PlaceCraftingPanel
 * comes first, as it gives the panel its data pointers. Functions that need recipes ask CanCraft
 * before dereferencing them, and without recipes or items they skip that work.
 */
#include "session/view/inventory/crafting_side_panel.h"

#include "content/recipe_book.h"
#include "models/assets/model_assets.h"
#include "platform/app_window.h"
#include "screens/crafting_panel.h"
#include "screens/recipe_lists.h"
#include "session/state/app_context.h"
#include "session/state/inventory/inventory_state.h"
#include "session/view/hud/side_panels.h"

namespace {

bool CanCraft(const CraftingSession& crafting) { return crafting.app.recipes != nullptr && crafting.items != nullptr; }

bool InsidePanel(const screens::CraftingPanel& panel, float x, float y)
{
    return PanelRect{panel.x, panel.y, panel.width, panel.height}.Contains(x, y);
}

}  // namespace

bool PlaceCraftingPanel(const CraftingSession& crafting, const InventoryLayout& layout)
{
    screens::CraftingPanel& panel = crafting.state.crafting;
    if (!screens::PlaceCraftingPanel(panel, layout.screenWidth, layout.panelX, layout.panelY, layout.panelHeight))
        return false;
    AppContext& app = crafting.app;
    // The panel keeps plain pointers, so the inventory, items and icons must outlive its use of
    // them. They are set before the refresh below, which receives only the panel and the recipes.
    panel.inventory = &crafting.inventory;
    panel.items = crafting.items;
    panel.icons = app.models != nullptr ? &app.models->itemIcons : nullptr;
    panel.creative = crafting.creative;
    if (CanCraft(crafting)) screens::RefreshCraftingSelection(panel, *app.recipes);
    return true;
}

CraftingClickResult ClickCraftingPanel(const CraftingSession& crafting, float x, float y, bool shift)
{
    CraftingClickResult result;
    screens::CraftingPanel& panel = crafting.state.crafting;
    if (!CanCraft(crafting) || !InsidePanel(panel, x, y)) return result;
    const screens::CraftResult made = screens::ClickCraftingPanel(
        panel, x, y, shift, *crafting.app.recipes, crafting.inventory, *crafting.items, crafting.state.nearStations);
    // A click inside the panel counts as taken whether or not it crafted anything; one outside
    // returned earlier with the result's defaults.
    result.taken = true;
    result.searchFocused = made.searchTookFocus;
    result.item = made.item;
    // The count is forced to 0 when no item was made, so a caller never gets a count without an
    // item.
    result.count = made.item != game::kNoItem ? made.count : 0;
    result.experience = made.crafts;
    // The characters typed before the box took the keyboard are not the player's search.
    if (made.searchTookFocus && crafting.window != nullptr) crafting.window->TakeTypedText();
    return result;
}

void ReleaseCraftingSearchFocus(screens::CraftingPanel& panel, float x, float y, bool craftingShown)
{
    // Focus survives only while the panel is shown and the point lies inside it; this function
    // clears focus but never grants it.
    if (panel.searchFocused && (!craftingShown || !InsidePanel(panel, x, y))) panel.searchFocused = false;
}

bool CraftingListTakesWheel(const CraftingSession& crafting, float x, float y)
{
    return CanCraft(crafting) && crafting.window != nullptr && InsidePanel(crafting.state.crafting, x, y);
}

void FeedCraftingPanel(const CraftingSession& crafting, float notches)
{
    screens::CraftingPanel& panel = crafting.state.crafting;
    if (!CanCraft(crafting) || crafting.window == nullptr) return;
    if (panel.searchFocused) {
        // Text is taken from the window only while the search box has focus; otherwise this
        // function leaves it there.
        const std::u16string typed = crafting.window->TakeTypedText();
        if (!typed.empty()) screens::TypeIntoCraftingSearch(panel, typed, *crafting.app.recipes);
    }
    // Scrolling does not depend on search focus. No pointer position arrives here, so the caller
    // decides whether the notches belong to the list, a question CraftingListTakesWheel answers.
    if (notches != 0.0f) screens::ScrollCraftingList(panel, notches, *crafting.app.recipes);
}

void DrawCraftingPanel(const CraftingSession& crafting, UiBatch& batch, float x, float y)
{
    if (!CanCraft(crafting)) return;
    screens::DrawCraftingPanel(crafting.state.crafting, batch, x, y, *crafting.app.recipes, crafting.inventory,
                               *crafting.items, crafting.state.nearStations);
    // Set only after the draw call; the early return above leaves the flag as it was.
    crafting.state.craftingDrawn = true;
}

std::uint16_t CraftingOutputAt(const CraftingSession& crafting, float x, float y)
{
    if (!CanCraft(crafting)) return game::kNoItem;
    const std::int32_t recipe = screens::CraftingRecipeAt(crafting.state.crafting, x, y, *crafting.app.recipes);
    const auto& recipes = crafting.app.recipes->recipes;
    // A negative index means no recipe, and one equal to the list's size is already past its end;
    // both give kNoItem.
    if (recipe < 0 || static_cast<std::size_t>(recipe) >= recipes.size()) return game::kNoItem;
    return recipes[static_cast<std::size_t>(recipe)].result;
}
