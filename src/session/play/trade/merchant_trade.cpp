/*
 * Fills the merchant panel with rows and carries out the purchases and sales made on them. Each
 * row has a partner at the same place in the sources list: a stock index when buying, an inventory
 * slot when selling, and a trade uses it to find its goods again. Payments are tried on a copy of
 * the inventory that replaces the real one only when everything fits. Stock is cached per merchant
 * position and made anew when the day changes.
 */
#include "session/play/trade/merchant_trade.h"

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "core/translation.h"
#include "rules/coins.h"
#include "session/play/trade/trade_rows.h"
#include "session/play/trade/trade_texts.h"

namespace {

// The goal callback is optional; without one the trade goes on uncounted.
void CountGoal(TradePlayer& player, std::string_view event, std::string_view target, std::uint64_t amount)
{
    if (player.countGoal) player.countGoal(event, target, amount);
}

void PlayPickup(const TradeContext& context)
{
    audio::RequestSound(context.sounds, audio::kSoundItemPickup, kTradePickupVolume, 1.0f);
}

// Lists what the merchant would take. Empty slots, unknown or bound items and stacks without a
// positive price get no row, and Sell repeats these checks when the button is pressed.
void BuildSellRows(TradeContext& context, SessionTrade& trade)
{
    const TradeTables& tables = context.tables;
    const game::Inventory& inventory = context.player.inventory;
    for (std::uint32_t slot = 0; slot < game::kInventorySlots; ++slot) {
        const game::ItemStack& stack = inventory.slots[slot];
        if (stack.IsEmpty()) continue;
        const game::ItemDefinition* definition = tables.items.Get(stack.item);
        if (definition == nullptr || definition->bound) continue;
        const std::int64_t price = game::SellPrice(tables.book, stack);
        if (price <= 0) continue;
        const char* suffix = tables.book.IsBeyondZone(stack) ? " c/u (tu nivel)" : " c/u";
        TradeRow row = RowForStack(tables, *definition, stack);
        row.priceText = game::CoinText(static_cast<std::uint64_t>(price), tables.prices) + suffix;
        row.count = stack.count;
        row.enabled = true;
        trade.rows.push_back(std::move(row));
        // Added together with the row so both lists stay in step. Skipped slots make the numbers
        // differ: with only slots 0 and 3 sellable, row 1 leads to slot 3.
        trade.sources.push_back(slot);
    }
}

void BuildBuyRows(TradeContext& context, SessionTrade& trade, std::uint64_t held)
{
    const TradeTables& tables = context.tables;
    const std::vector<game::StockEntry>& stock = GetMerchantStock(context);
    for (std::uint32_t index = 0; index < stock.size(); ++index) {
        const game::StockEntry& entry = stock[index];
        const game::ItemDefinition* definition = tables.items.Get(entry.stack.item);
        // A sold-out entry stays in the stock but gets no row, so the indexes of the other entries
        // do not shift.
        if (definition == nullptr || entry.stock == 0) continue;
        TradeRow row = RowForStack(tables, *definition, entry.stack);
        row.priceText = game::CoinText(entry.price, tables.prices);
        row.count = entry.stock;
        // Compares the coins with the price of a single unit, even when the row holds more.
        row.enabled = held >= entry.price;
        trade.rows.push_back(std::move(row));
        trade.sources.push_back(index);
    }
}

// The failure of one unit's payment, in the status line.
std::string PaymentRefusal(const TradeTables& tables, std::uint64_t price, std::uint64_t held)
{
    // Payment can also fail with enough money, when the change finds no room, so the amount held
    // decides which text is given.
    if (held < price) {
        return "No te llega el dinero: cuesta " + game::CoinText(price, tables.prices) + " y llevas " +
               game::CoinText(held, tables.prices);
    }
    return "Haz sitio para el cambio";
}

// Buys unit by unit until the wanted count, the stock, the money or the room runs out. Units
// already bought are kept when a later one fails.
void Buy(TradeContext& context, const TradeAction& action)
{
    SessionTrade& trade = context.trade;
    if (action.rowIndex >= trade.sources.size()) return;
    std::vector<game::StockEntry>& stock = GetMerchantStock(context);
    const std::uint32_t source = trade.sources[action.rowIndex];
    // The index comes from the last time the rows were built, so it is checked against the stock
    // as it is now.
    if (source >= stock.size()) return;
    game::StockEntry& entry = stock[source];
    const std::uint32_t wanted = action.wholeRow ? entry.stock : 1u;
    if (wanted == 0) return;

    const TradeTables& tables = context.tables;
    game::Inventory& inventory = context.player.inventory;
    game::ItemStack unit = entry.stack;
    unit.count = 1;
    std::uint32_t bought = 0;
    while (entry.stock > 0 && bought < wanted) {
        // A fresh copy for each unit: if the payment or the item does not fit, the copy is dropped
        // and the coins stay. With 35 coins' worth and a price of 10, three units go through and
        // the fourth stops the loop.
        game::Inventory copy = inventory;
        if (!game::SpendCoins(copy, entry.price, tables.prices, tables.items)) {
            trade.status = PaymentRefusal(tables, entry.price, game::CoinsHeld(inventory, tables.prices));
            break;
        }
        if (copy.AddStack(unit, tables.items) != 0) {
            trade.status = "No te cabe en la mochila";
            break;
        }
        inventory = std::move(copy);
        --entry.stock;
        ++bought;
    }
    const game::ItemDefinition* definition = tables.items.Get(unit.item);
    // With nothing bought, the refusal set in the loop stays in the status line. After at least
    // one unit it is cleared and the HUD message tells the count.
    if (bought == 0 || definition == nullptr) return;
    trade.status.clear();
    CountGoal(context.player, "buy", definition->id, bought);
    CountGoal(context.player, "obtain", definition->id, bought);
    PushHudMessage(context.player.messages,
                   TranslateString("Compras " + std::to_string(bought) + " " + ItemNameWithLevel(*definition, unit) +
                                   " por " + game::CoinText(entry.price * bought, tables.prices)));
    PlayPickup(context);
}

void Sell(TradeContext& context, const TradeAction& action)
{
    SessionTrade& trade = context.trade;
    if (action.rowIndex >= trade.sources.size()) return;
    const std::uint32_t slot = trade.sources[action.rowIndex];
    if (slot >= game::kInventorySlots) return;
    const TradeTables& tables = context.tables;
    game::Inventory& inventory = context.player.inventory;
    // Taken by value because the slot is replaced further down, while the messages still need the
    // stack as it was.
    const game::ItemStack stack = inventory.slots[slot];
    if (stack.IsEmpty()) return;
    const game::ItemDefinition* definition = tables.items.Get(stack.item);
    if (definition == nullptr || definition->bound) return;
    const std::int64_t unitPrice = game::SellPrice(tables.book, stack);
    if (unitPrice <= 0) return;

    const std::uint32_t sold = action.wholeRow ? stack.count : 1u;
    // Widened to 64 bits before multiplying, so a large stack at a high price does not overflow a
    // narrower type.
    const std::uint64_t earned = static_cast<std::uint64_t>(unitPrice) * sold;
    // The goods leave the copy before the coins enter it, so a slot emptied by the sale can hold
    // the payment.
    game::Inventory copy = inventory;
    game::ItemStack& left = copy.slots[slot];
    left.count = static_cast<std::uint16_t>(left.count - sold);
    if (left.count == 0) left.Clear();
    // Any coins that do not fit cancel the whole sale, and dropping the copy leaves goods and
    // purse as they were. Unlike buying, there is no partial result.
    if (game::GiveCoins(copy, earned, tables.prices, tables.items) != 0) {
        trade.status = "No te caben las monedas";
        return;
    }
    inventory = std::move(copy);
    trade.status.clear();
    CountGoal(context.player, "sell", definition->id, sold);
    PushHudMessage(context.player.messages,
                   TranslateString("Vendes " + std::to_string(sold) + " " + ItemNameWithLevel(*definition, stack) +
                                   " por " + game::CoinText(earned, tables.prices)));
    if (tables.book.IsBeyondZone(stack)) {
        PushHudMessage(context.player.messages,
                       TranslateString("El mercader no se fía: viene de muy lejos para tu nivel y lo paga como lo "
                                       "de tu zona"));
    }
    PlayPickup(context);
}

}  // namespace

// Packs the position into one number for the stock cache. The casts to unsigned keep a negative
// coordinate from spreading its sign bits over the others. For 1, 2, 3 the steps give 65536, then
// 65538, then 65538 shifted left by 24 bits and combined with 3.
std::uint64_t MerchantStockKey(Vector3i position)
{
    const std::uint64_t x = static_cast<std::uint32_t>(position.x);
    const std::uint64_t y = static_cast<std::uint16_t>(position.y);
    const std::uint64_t z = static_cast<std::uint32_t>(position.z);
    return (((x << 16) ^ y) << 24) ^ z;
}

// Returns the cached list itself, not a copy: Buy lowers the counts in it, so sold units stay gone
// until the day changes and the stock is generated again.
std::vector<game::StockEntry>& GetMerchantStock(TradeContext& context)
{
    const MerchantSite& site = context.merchant;
    MerchantStockCache::Entry& entry = context.trade.stocks.entries[MerchantStockKey(site.position)];
    if (entry.day != static_cast<std::int64_t>(site.day)) {
        const TradeTables& tables = context.tables;
        entry.day = site.day;
        entry.stock = game::MerchantStock(tables.merchants, tables.items, tables.recipes, tables.book, tables.rarity,
                                          site.position, site.day, site.zoneLevel, site.kind);
    }
    return entry.stock;
}

void BuildMerchantRows(TradeContext& context)
{
    SessionTrade& trade = context.trade;
    // Both lists are emptied together, since a leftover in either would pair rows with the wrong
    // source.
    trade.rows.clear();
    trade.sources.clear();
    const std::uint64_t held = game::CoinsHeld(context.player.inventory, context.tables.prices);
    trade.title = "Mercader · peligro " + std::to_string(context.merchant.zoneLevel);
    // Tab 0 buys and any other tab sells, the same split as in DoMerchantTrade.
    if (trade.panel.tab != 0) {
        BuildSellRows(context, trade);
    } else {
        BuildBuyRows(context, trade, held);
    }
}

void DoMerchantTrade(TradeContext& context, const TradeAction& action)
{
    // Actions that did not come from a row's button carry no trade. For the rest, the row index is
    // read against the sources of the last build, so the action's tab must be the one those rows
    // were built for.
    if (!action.rowButton) return;
    if (action.tab != 0) {
        Sell(context, action);
    } else {
        Buy(context, action);
    }
}
