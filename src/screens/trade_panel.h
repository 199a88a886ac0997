// The paged trade panel: a title with the purse or the stall's price stepper, two tabs,
// a page of item rows with a button each, the page counter and the status line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session/state/trade/trade_panel_records.h"

struct UiBatch;

namespace screens {

// Rows on one page of a panel this high: at least one.
std::uint32_t TradeRowsPerPage(float height);

// Draws one frame; clamps the first row to the rows there are.
void DrawMerchantPanel(TradePanel& panel, UiBatch& batch, float mouseX, float mouseY, const std::string& title,
                       const std::string& purse, const std::vector<TradeRow>& rows, const std::string& status);

// A left click: the stepper, a tab (which only switches the tab) or an enabled row's button.
TradeAction ClickTradePanel(TradePanel& panel, float x, float y, bool wholeRow, const std::vector<TradeRow>& rows);

// One row up for a positive wheel movement, one down for a negative one.
void ScrollTradePanel(TradePanel& panel, float wheel, std::uint32_t rowCount);

// The row under the mouse, -1 for none.
std::int32_t TradeRowAt(const TradePanel& panel, float mouseX, float mouseY, std::uint32_t rowCount);

}  // namespace screens
