/*
 * Joins the frame's session to the crafting and trade windows beside the inventory. Each call
 * builds a small view of the session for the window's own code, and wheel turns are taken from the
 * input shared with the bag.
 */
#include "session/frame/inventory/side_panel_calls.h"

#include "platform/app_window.h"
#include "session/frame/game_session.h"
#include "session/view/hud/side_panels.h"
#include "session/frame/input/panel_keys_wheel.h"
#include "session/view/trade/session_trade.h"
#include "session/view/trade/trade_side_panel.h"
#include "session/frame/step/room_worlds.h"
#include "session/state/commands/creative_mode.h"

CraftingSession CraftingSessionOf(GameSession& session)
{
    return {session.inventory, session.character.hero.inventory, session.app, session.items, session.window,
            CreativeModeOn(session.world.info, session.commands)};
}

void FeedCraftingPanel(GameSession& session, float x, float y)
{
    const CraftingSession crafting = CraftingSessionOf(session);
    // The wheel is taken only when the list wants it, so over the bag the turn is still there for
    // the scrolling that runs later in the frame.
    const float notches = CraftingListTakesWheel(crafting, x, y) ? TakePanelListNotches(session) : 0.0f;
    FeedCraftingPanel(crafting, notches);
}

bool PlaceTradePanel(GameSession& session, const InventoryLayout& layout)
{
    if (SessionTradeMode(session.use.panels, session.trade) == TradeMode::kNone) return false;
    const PanelRect inventory{layout.panelX, layout.panelY, layout.panelWidth, layout.panelHeight};
    return PlaceSessionTradePanel(TradeOf(session), layout.screenWidth, inventory);
}

void FeedTradePanel(GameSession& session, float x, float y)
{
    if (session.window == nullptr) return;
    const float notches = TakePanelListNotches(session);
    // No turn, no call; the window gets the mouse position along with the notches.
    if (notches != 0.0f) ScrollSessionTradePanel(TradeOf(session), x, y, notches);
}

void DrawTradePanel(GameSession& session, UiBatch& batch, float x, float y)
{
    // The tooltip search reads this flag to know whether there are offers to look under the mouse
    // for.
    session.inventory.tradeDrawn = DrawSessionTradePanel(TradeOf(session), batch, x, y);
}
