#include "session/frame/inventory/side_panel_calls.h"

#include "content/recipe_book.h"
#include "models/assets/model_assets.h"
#include "platform/app_window.h"
#include "session/frame/game_session.h"
#include "session/view/hud/side_panels.h"
#include "session/frame/input/panel_keys_wheel.h"
#include "session/frame/trade/session_trade.h"
#include "session/frame/trade/trade_side_panel.h"
#include "session/frame/step/room_worlds.h"

namespace {

bool CanCraft(const GameSession& session) { return session.app.recipes != nullptr && session.items != nullptr; }

bool InsidePanel(const screens::CraftingPanel& panel, float x, float y)
{
    return PanelRect{panel.x, panel.y, panel.width, panel.height}.Contains(x, y);
}

}  // namespace

bool PlaceCraftingPanel(GameSession& session, const InventoryLayout& layout)
{
    screens::CraftingPanel& panel = session.inventory.crafting;
    if (!screens::PlaceCraftingPanel(panel, layout.screenWidth, layout.panelX, layout.panelY, layout.panelHeight))
        return false;
    panel.inventory = &session.character.hero.inventory;
    panel.items = session.items;
    panel.icons = session.app.models != nullptr ? &session.app.models->itemIcons : nullptr;
    panel.creative = session.world.info.creative;
    if (CanCraft(session)) session.app.inGamePanels.refreshCraftingSelection(panel, *session.app.recipes);
    return true;
}

CraftingClickResult ClickCraftingPanel(GameSession& session, float x, float y, bool shift)
{
    CraftingClickResult result;
    screens::CraftingPanel& panel = session.inventory.crafting;
    if (!CanCraft(session) || !InsidePanel(panel, x, y)) return result;
    const CraftingPanelClick click = session.app.inGamePanels.craftingPanelClick(
        panel, x, y, shift, *session.app.recipes, session.character.hero.inventory, *session.items,
        session.inventory.nearStations);
    result.taken = true;
    result.searchFocused = click.searchTookFocus;
    result.item = click.made.item;
    result.count = click.made.item != game::kNoItem ? click.made.count : 0;
    result.experience = click.made.crafts;
    // The characters typed before the box took the keyboard are not the player's search.
    if (click.searchTookFocus && session.window != nullptr) session.window->TakeTypedText();
    return result;
}

void ReleaseCraftingSearchFocus(GameSession& session, float x, float y, bool craftingShown)
{
    screens::CraftingPanel& panel = session.inventory.crafting;
    if (panel.searchFocused && (!craftingShown || !InsidePanel(panel, x, y))) panel.searchFocused = false;
}

void FeedCraftingPanel(GameSession& session, float x, float y)
{
    screens::CraftingPanel& panel = session.inventory.crafting;
    if (!CanCraft(session) || session.window == nullptr) return;
    if (panel.searchFocused) {
        const std::u16string typed = session.window->TakeTypedText();
        if (!typed.empty()) session.app.inGamePanels.typeIntoCraftingSearch(panel, typed, *session.app.recipes);
    }
    if (InsidePanel(panel, x, y)) {
        const float notches = TakePanelListNotches(session);
        if (notches != 0.0f) session.app.inGamePanels.scrollCraftingList(panel, notches, *session.app.recipes);
    }
}

void DrawCraftingPanel(GameSession& session, UiBatch& batch, float x, float y)
{
    if (!CanCraft(session)) return;
    session.app.inGamePanels.drawCraftingPanel(session.inventory.crafting, batch, x, y, *session.app.recipes,
                                               session.character.hero.inventory, *session.items,
                                               session.inventory.nearStations);
    session.inventory.craftingDrawn = true;
}

std::uint16_t CraftingOutputAt(const GameSession& session, float x, float y)
{
    if (!CanCraft(session)) return game::kNoItem;
    const std::int32_t recipe =
        session.app.inGamePanels.recipeAtPoint(session.inventory.crafting, x, y, *session.app.recipes);
    const auto& recipes = session.app.recipes->recipes;
    if (recipe < 0 || static_cast<std::size_t>(recipe) >= recipes.size()) return game::kNoItem;
    return recipes[static_cast<std::size_t>(recipe)].result;
}

bool PlaceTradePanel(GameSession& session, const InventoryLayout& layout)
{
    if (SessionTradeMode(session.use.panels, session.trade) == TradeMode::kNone) return false;
    const PanelRect inventory{layout.panelX, layout.panelY, layout.panelWidth, layout.panelHeight};
    return PlaceSessionTradePanel(TradeOf(session), layout.screenWidth, inventory);
}

bool TradePanelClick(GameSession& session, float x, float y, bool shift)
{
    return ClickSessionTradePanel(TradeOf(session), x, y, shift);
}

void FeedTradePanel(GameSession& session, float x, float y)
{
    if (session.window == nullptr) return;
    const float notches = TakePanelListNotches(session);
    if (notches != 0.0f) ScrollSessionTradePanel(TradeOf(session), x, y, notches);
}

void DrawTradePanel(GameSession& session, UiBatch& batch, float x, float y)
{
    session.inventory.tradeDrawn = DrawSessionTradePanel(TradeOf(session), batch, x, y);
}

std::optional<game::ItemStack> TradeStackAt(const GameSession& session, float x, float y)
{
    return TradeOfferUnderMouse(session.trade, session.use.panels, session.app, session.character.hero.inventory, x, y);
}
