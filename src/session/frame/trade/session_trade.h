#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "session/play/trade/trade_context.h"

struct GameSession;

// The trade room inside the running session: its context built from the session's
// records, the stall's frame steps, and the panel's refresh and action.

// The kind of trade the session's flags show now.
TradeMode SessionTradeMode(const GameSession& session);

// Runs `step` with the trade context of this frame; nothing without an item registry.
void WithTradeContext(GameSession& session, const std::function<void(TradeContext&)>& step);

// The use key's link to another player's open stall: the first seller whose chest point
// lies within reach and ahead of the view opens in the inventory's trade panel. True when
// it took the press; never without a network role.
bool BrowseNearbyStall(GameSession& session);

// The gameplay section: the browsed stall, customers, opening, closing and packing up.
void RunSessionStall(GameSession& session);

// The network section: received stall purchases, the wait for sellers, the stall list.
void RunSessionStallExchange(GameSession& session);

// The refresh before a draw or a click: a new kind of trade starts on its first tab.
// Returns the mode refreshed for (kNone: no trade panel).
TradeMode RefreshSessionTradePanel(GameSession& session);

// Carries out one action on the rows the refresh for `mode` built.
void ApplySessionTradeAction(GameSession& session, TradeMode mode, const TradeAction& action);

// The stack a row of the last refresh shows (count as offered or held); none out of range.
std::optional<game::ItemStack> TradeRowStack(const GameSession& session, std::uint32_t row);
