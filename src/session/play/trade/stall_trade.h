#pragma once

#include <cstdint>

#include "session/play/trade/trade_context.h"

// The trade panel over market stalls: the rows of the own stall and of another player's,
// the owner's markup, put and take-back, a purchase from another player's stall, and a
// villager buying one unit. Every price is the price of one unit.

// The title and rows for mode 2 (own stall) or 3 (another player's stall).
void BuildStallRows(TradeContext& context, TradeMode mode);

// One action in mode 2 or 3; the slider, when moved, takes the whole action.
void DoStallTrade(TradeContext& context, TradeMode mode, const TradeAction& action);

// A villager buys one unit of the entry: the entry shrinks (and goes at 0), the unit
// price comes to the player. Nothing for an entry out of range.
void VillagerBuysFromStall(TradeContext& context, std::uint32_t entryIndex);

// Gives copper to the player; what does not fit is dropped as coins when coins exist.
void GiveCoinsOrDrop(TradeContext& context, std::uint64_t copper);
