#pragma once

#include "content/item_definition.h"
#include "content/item_stack.h"
#include "session/play/trade/trade_context.h"
#include "session/state/trade/trade_records.h"

// A row's name, colour and rarity line for a stack; the caller adds price, count and state.
TradeRow RowForStack(const TradeTables& tables, const game::ItemDefinition& definition, const game::ItemStack& stack);
