/*
 * Chooses the trade mode from the open panels, sets up the panel for that mode and routes actions
 * to the merchant or stall rules. The same mode should pass through both configuring and acting,
 * because the action refers to rows built for it.
 */
#include "session/view/trade/trade_panel_steps.h"

#include <cmath>

#include "session/play/trade/merchant_trade.h"
#include "session/play/trade/stall_trade.h"

namespace {

void SetLabels(TradePanel& panel, const char* firstTab, const char* secondTab, const char* firstButton,
               const char* secondButton)
{
    panel.tabLabels = {firstTab, secondTab};
    panel.buttonLabels = {firstButton, secondButton};
}

// The markup as a whole percentage, halves away from zero.
std::string MarkupText(float markup)
{
    // Rounding matters because 1.15f is slightly below 1.15: times 100 it is 114.999998, which
    // truncation would show as 114 instead of 115.
    return std::to_string(static_cast<long long>(std::llround(static_cast<double>(markup) * 100.0))) + " % del valor";
}

}  // namespace

TradeMode GetTradePanelMode(const TradePanelFlags& flags)
{
    // The order is the precedence: a merchant hides any stall, and a browsed stall hides the
    // player's own. A negative slot means none is browsed. Only the own stall also requires the
    // inventory open with neither chest nor board.
    if (flags.merchantOpen) return TradeMode::kMerchant;
    if (flags.viewedSlot >= 0) return TradeMode::kOtherStall;
    if (flags.ownStallOpen && flags.inventoryOpen && !flags.chestOpen && !flags.boardOpen) return TradeMode::kOwnStall;
    return TradeMode::kNone;
}

void ConfigureTradePanel(TradeContext& context, TradeMode mode)
{
    TradePanel& panel = context.trade.panel;
    switch (mode) {
    case TradeMode::kMerchant:
        SetLabels(panel, "Comprar", "Vender", "Comprar", "Vender");
        panel.stepperShown = false;
        panel.stepperLabel.clear();
        BuildMerchantRows(context);
        break;
    case TradeMode::kOwnStall:
        SetLabels(panel, "En venta", "Poner", "Quitar", "Poner");
        panel.stepperShown = true;
        panel.stepperLabel = MarkupText(context.trade.stall.markup);
        BuildStallRows(context, mode);
        break;
    case TradeMode::kOtherStall:
        SetLabels(panel, "Comprar", "-", "Comprar", "-");
        panel.stepperShown = false;
        panel.stepperLabel.clear();
        // Buying is the only side here, so a tab left at 1 is put back before the rows are built.
        // The scroll position is kept when the tab was already 0.
        if (panel.tab != 0) {
            panel.tab = 0;
            panel.firstRow = 0;
        }
        BuildStallRows(context, mode);
        break;
    case TradeMode::kNone: break;
    }
}

void ApplyTradeAction(TradeContext& context, TradeMode mode, const TradeAction& action)
{
    if (mode == TradeMode::kMerchant) {
        DoMerchantTrade(context, action);
    } else if (mode == TradeMode::kOwnStall || mode == TradeMode::kOtherStall) {
        // The mode goes along because one function serves both kinds of stall; with no trade open
        // nothing happens.
        DoStallTrade(context, mode, action);
    }
}
