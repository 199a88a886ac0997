#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "rules/merchant_stock.h"
#include "session/play/trade/trade_context.h"

// Buying from and selling to a village merchant: the day's stock of each counter, the
// rows of the two tabs, and one purchase or sale.

// The cache key of the merchant at a block position; bits shifted out are lost.
std::uint64_t MerchantStockKey(Vector3i position);

// The stock of the merchant the panel is open on: made anew when the day changed, else
// the one kept, with the counts its purchases lowered.
std::vector<game::StockEntry>& GetMerchantStock(TradeContext& context);

// The title and the rows of the selected tab: the day's goods, or what the player can sell.
void BuildMerchantRows(TradeContext& context);

// One purchase (first tab) or sale (second tab) of the row the action names; whole
// buys the entry's whole stock or sells the whole stack. Work is done on a copy of the
// inventory that replaces it only after each unit succeeds.
void DoMerchantTrade(TradeContext& context, const TradeAction& action);
