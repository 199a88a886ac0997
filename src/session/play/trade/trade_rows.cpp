/*
 * Describes a stack as a trade row, with wording and colour taken from the trade text helpers.
 */
#include "session/play/trade/trade_rows.h"

#include "session/play/trade/trade_texts.h"

TradeRow RowForStack(const TradeTables& tables, const game::ItemDefinition& definition, const game::ItemStack& stack)
{
    TradeRow row;
    row.item = stack.item;
    row.name = ItemNameWithLevel(definition, stack);
    // Rarity 0 gets colour 0 with zero alpha, unlike the opaque colour of other rarities.
    row.nameColour = stack.rarity != 0 ? RarityColour(tables.rarity, stack.rarity, 255) : 0u;
    row.secondLine = ItemRarityText(tables.rarity, definition, stack);
    return row;
}
