/*
 * Places the trade panel beside the inventory, draws it, and routes clicks, scrolling and hovering
 * to it. PlaceSessionTradePanel must run before the others, because they all depend on the
 * panelPlaced flag and the rectangle it stores. Drawing and clicking refresh the rows first, while
 * scrolling and hovering work on the rows already there.
 */
#include "session/frame/trade/trade_side_panel.h"

#include <algorithm>

#include "models/assets/model_assets.h"
#include "rules/coins.h"
#include "session/frame/game_session.h"
#include "session/frame/trade/session_trade.h"

namespace {

// The left and top edges belong to the panel, the right and bottom ones do not: with left 100 and
// width 200, x = 100 is inside and x = 300 is outside.
bool Inside(const TradePanel& panel, float x, float y)
{
    return x >= panel.left && x < panel.left + panel.width && y >= panel.top && y < panel.top + panel.height;
}

// The mode is asked again because a trade may have ended since the panel was placed.
bool Clickable(const GameSession& session, float x, float y)
{
    return session.trade.panelPlaced && SessionTradeMode(session) != TradeMode::kNone &&
           Inside(session.trade.panel, x, y);
}

}  // namespace

// The rectangle is written even when the answer is false, so callers must check the result before
// using it.
bool PlaceSidePanel(float interfaceWidth, const PanelRect& inventory, PanelRect& panel)
{
    panel = SidePanelRect(interfaceWidth, inventory, kTradePanelHeight);
    return SidePanelFits(interfaceWidth, inventory.w);
}

bool PlaceSessionTradePanel(GameSession& session, float interfaceWidth, const PanelRect& inventory)
{
    SessionTrade& trade = session.trade;
    PanelRect rect;
    // When no trade is shown or the room is too narrow, the old rectangle stays in the panel, and
    // this flag alone keeps it from being drawn or clicked.
    trade.panelPlaced =
        SessionTradeMode(session) != TradeMode::kNone && PlaceSidePanel(interfaceWidth, inventory, rect);
    if (!trade.panelPlaced) return false;
    TradePanel& panel = trade.panel;
    panel.left = rect.x;
    panel.top = rect.y;
    panel.width = rect.w;
    panel.height = rect.h;
    panel.icons = session.app.models != nullptr ? &session.app.models->itemIcons : nullptr;
    return true;
}

bool DrawSessionTradePanel(GameSession& session, UiBatch& batch, float mouseX, float mouseY)
{
    if (!session.trade.panelPlaced || RefreshSessionTradePanel(session) == TradeMode::kNone) return false;
    SessionTrade& trade = session.trade;
    std::string purse;
    // The purse text stays empty while the stepper is shown.
    if (!trade.panel.stepperShown) {
        const game::PriceRules& prices = session.rules.files.economy.prices;
        purse = "Llevas " + game::CoinText(game::CoinsHeld(session.character.hero.inventory, prices), prices);
    }
    session.app.inGamePanels.drawMerchantPanel(trade.panel, batch, mouseX, mouseY, trade.title, purse, trade.rows,
                                               trade.status);
    return true;
}

bool ClickSessionTradePanel(GameSession& session, float mouseX, float mouseY, bool shiftHeld)
{
    if (!Clickable(session, mouseX, mouseY)) return false;
    SessionTrade& trade = session.trade;
    // Refreshing first makes the clicked row and the applied action refer to the same goods, and
    // the same mode is then passed on.
    const TradeMode mode = RefreshSessionTradePanel(session);
    if (mode == TradeMode::kNone) return false;
    const TradeAction action =
        session.app.inGamePanels.tradePanelActionAt(trade.panel, mouseX, mouseY, shiftHeld, trade.rows);
    // The click counts as used even when it hit no row or button.
    ApplySessionTradeAction(session, mode, action);
    // The inventory's click that led here plays its ui_click.
    return true;
}

bool ScrollSessionTradePanel(GameSession& session, float mouseX, float mouseY, float wheel)
{
    if (!Clickable(session, mouseX, mouseY)) return false;
    SessionTrade& trade = session.trade;
    session.app.inGamePanels.scrollTradePanel(trade.panel, wheel, static_cast<std::uint32_t>(trade.rows.size()));
    return true;
}

std::optional<game::ItemStack> TradeOfferUnderMouse(const GameSession& session, float mouseX, float mouseY)
{
    if (!Clickable(session, mouseX, mouseY)) return std::nullopt;
    const SessionTrade& trade = session.trade;
    const std::uint32_t rowCount = static_cast<std::uint32_t>(trade.rows.size());
    const std::int32_t row = session.app.inGamePanels.offerAtPoint(trade.panel, mouseX, mouseY, rowCount);
    // A negative row means the mouse is over no offer; it is ruled out before the cast to an
    // unsigned type.
    if (row < 0 || static_cast<std::size_t>(row) >= trade.sources.size()) return std::nullopt;
    return TradeRowStack(session, static_cast<std::uint32_t>(row));
}
