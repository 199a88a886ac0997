/*
 * Places, draws and answers the trade panel beside the inventory. PlaceSessionTradePanel has to
 * run first in a frame: it sets panelPlaced and the panel's rectangle, and the draw, click, scroll
 * and tooltip calls give up while that flag is false. Drawing and clicking refresh the rows before
 * using them, while scrolling and the tooltip work on the rows the last refresh left in
 * SessionTrade.
 */
#include "session/view/trade/trade_side_panel.h"

#include <algorithm>

#include "models/assets/model_assets.h"
#include "rules/coins.h"
#include "screens/trade_panel.h"
#include "session/state/app_context.h"
#include "session/state/opening/session_character.h"
#include "session/state/rules/session_rule_state.h"

namespace {

bool Inside(const TradePanel& panel, float x, float y)
{
    // The right and bottom edges lie outside: a panel at left 100 and 420 wide takes x from 100 up
    // to but not including 520.
    return x >= panel.left && x < panel.left + panel.width && y >= panel.top && y < panel.top + panel.height;
}

bool Clickable(const SessionTrade& trade, const UsePanels& panels, float x, float y)
{
    // The mode is asked again so that a trade that ended after the placing no longer takes the
    // mouse.
    return trade.panelPlaced && SessionTradeMode(panels, trade) != TradeMode::kNone && Inside(trade.panel, x, y);
}

}  // namespace

bool PlaceSidePanel(float interfaceWidth, const PanelRect& inventory, PanelRect& panel)
{
    panel = SidePanelRect(interfaceWidth, inventory, kTradePanelHeight);
    return SidePanelFits(interfaceWidth, inventory.w);
}

bool PlaceSessionTradePanel(const TradeWorld& trading, float interfaceWidth, const PanelRect& inventory)
{
    SessionTrade& trade = trading.trade;
    PanelRect rect;
    // With no trade shown the && stops before PlaceSidePanel and rect is never filled, so the
    // return below must come before it is read.
    trade.panelPlaced = SessionTradeMode(trading.panels, trade) != TradeMode::kNone &&
                        PlaceSidePanel(interfaceWidth, inventory, rect);
    if (!trade.panelPlaced) return false;
    TradePanel& panel = trade.panel;
    panel.left = rect.x;
    panel.top = rect.y;
    panel.width = rect.w;
    panel.height = rect.h;
    panel.icons = trading.app.models != nullptr ? &trading.app.models->itemIcons : nullptr;
    return true;
}

bool DrawSessionTradePanel(const TradeWorld& trading, UiBatch& batch, float mouseX, float mouseY)
{
    if (!trading.trade.panelPlaced || RefreshSessionTradePanel(trading) == TradeMode::kNone) return false;
    SessionTrade& trade = trading.trade;
    std::string purse;
    // The purse text stays empty while the stepper is shown.
    if (!trade.panel.stepperShown) {
        const game::PriceRules& prices = trading.rules.files.economy.prices;
        purse = "Llevas " + game::CoinText(game::CoinsHeld(trading.character.hero.inventory, prices), prices);
    }
    screens::DrawMerchantPanel(trade.panel, batch, mouseX, mouseY, trade.title, purse, trade.rows, trade.status);
    return true;
}

bool ClickSessionTradePanel(const TradeWorld& trading, float mouseX, float mouseY, bool shiftHeld)
{
    if (!Clickable(trading.trade, trading.panels, mouseX, mouseY)) return false;
    SessionTrade& trade = trading.trade;
    // Refreshed before the click is resolved, so that the action is chosen from the rows it is
    // then applied to; the refresh can also find the trade over.
    const TradeMode mode = RefreshSessionTradePanel(trading);
    if (mode == TradeMode::kNone) return false;
    const TradeAction action = screens::ClickTradePanel(trade.panel, mouseX, mouseY, shiftHeld, trade.rows);
    ApplySessionTradeAction(trading, mode, action);
    // The inventory's click that led here plays its ui_click.
    return true;
}

bool ScrollSessionTradePanel(const TradeWorld& trading, float mouseX, float mouseY, float wheel)
{
    if (!Clickable(trading.trade, trading.panels, mouseX, mouseY)) return false;
    SessionTrade& trade = trading.trade;
    screens::ScrollTradePanel(trade.panel, wheel, static_cast<std::uint32_t>(trade.rows.size()));
    return true;
}

std::optional<game::ItemStack> TradeOfferUnderMouse(const SessionTrade& trade, const UsePanels& panels,
                                                    const game::Inventory& inventory, float mouseX, float mouseY)
{
    if (!Clickable(trade, panels, mouseX, mouseY)) return std::nullopt;
    const std::uint32_t rowCount = static_cast<std::uint32_t>(trade.rows.size());
    const std::int32_t row = screens::TradeRowAt(trade.panel, mouseX, mouseY, rowCount);
    // The stack is looked up through sources, so the row is checked against that list as well as
    // against the row count.
    if (row < 0 || static_cast<std::size_t>(row) >= trade.sources.size()) return std::nullopt;
    return TradeRowStack(trade, panels, inventory, static_cast<std::uint32_t>(row));
}
