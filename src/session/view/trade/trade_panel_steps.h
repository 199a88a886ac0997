#pragma once

#include "session/play/trade/trade_context.h"

// The trade panel's kind, its refresh before every draw and click, and the dispatch of
// one action to the merchant or the stall.

// 1 merchant open; else 3 another player's stall browsed; else 2 the own stall open
// inside the inventory with no chest or board beside it; else 0.
TradeMode GetTradePanelMode(const TradePanelFlags& flags);

// Labels, slider and rows for the mode; nothing for mode 0.
void ConfigureTradePanel(TradeContext& context, TradeMode mode);

// Carries out the action on the rows the last refresh built.
void ApplyTradeAction(TradeContext& context, TradeMode mode, const TradeAction& action);
