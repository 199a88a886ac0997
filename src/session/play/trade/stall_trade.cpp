/*
 * Fills the trade panel for the player's own stall or another player's, and carries out the chosen
 * action. The builders write trade.rows and trade.sources side by side; DoStallTrade uses sources
 * to turn a row into an inventory slot or a stall entry, so the action must belong to the mode and
 * tab last built. Buying from a player only pays and queues here, and the goods follow when the
 * seller's answer is handled. Changes to the own stall set stall.changed so the list is sent
 * again.
 */
#include "session/play/trade/stall_trade.h"

#include <algorithm>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "core/translation.h"
#include "rules/coins.h"
#include "session/play/trade/stall_exchange.h"
#include "session/play/trade/trade_rows.h"
#include "session/play/trade/trade_texts.h"

namespace {

// An item without a definition still gets a row, so an own entry of that kind stays visible and
// can be clicked to take it back.
TradeRow RowForEntry(const TradeTables& tables, const game::ItemStack& stack)
{
    if (const game::ItemDefinition* definition = tables.items.Get(stack.item)) {
        return RowForStack(tables, *definition, stack);
    }
    TradeRow row;
    row.item = stack.item;
    row.name = "?";
    return row;
}

void BuildOwnStallRows(TradeContext& context, SessionTrade& trade)
{
    const TradeTables& tables = context.tables;
    const MarketStall& stall = trade.stall;
    // A negative slot count is raised to 0 first; cast directly, -1 would become a huge limit.
    const std::size_t slots = static_cast<std::size_t>(std::max(tables.stall.slots, 0));
    trade.title = "Tu puesto (" + std::to_string(stall.entries.size()) + " de " + std::to_string(slots) + ")";
    if (trade.panel.tab != 0) {
        const game::Inventory& inventory = context.player.inventory;
        for (std::uint32_t slot = 0; slot < game::kInventorySlots; ++slot) {
            const game::ItemStack& stack = inventory.slots[slot];
            if (stack.IsEmpty()) continue;
            const game::ItemDefinition* definition = tables.items.Get(stack.item);
            if (definition == nullptr || definition->bound || game::SellPrice(tables.book, stack) <= 0) continue;
            TradeRow row = RowForStack(tables, *definition, stack);
            // The same formula PutOnStall uses, so the price shown is the one the entry will get
            // under this markup.
            row.priceText = game::CoinText(game::StallSalePrice(tables.book, stack, stall.markup), tables.prices) +
                            " c/u";
            row.count = stack.count;
            // On a full stall the goods stay listed but cannot be chosen.
            row.enabled = stall.entries.size() < slots;
            trade.rows.push_back(std::move(row));
            // In this tab a source is an inventory slot; in the other it is an index into
            // stall.entries.
            trade.sources.push_back(slot);
        }
        return;
    }
    for (std::uint32_t index = 0; index < stall.entries.size(); ++index) {
        const StallEntry& entry = stall.entries[index];
        TradeRow row = RowForEntry(tables, entry.stack);
        row.priceText = game::CoinText(entry.price, tables.prices) + " c/u";
        row.count = entry.stack.count;
        row.enabled = true;
        trade.rows.push_back(std::move(row));
        trade.sources.push_back(index);
    }
}

void BuildOtherStallRows(TradeContext& context, SessionTrade& trade)
{
    const TradeTables& tables = context.tables;
    trade.title = "Puesto del jugador " + std::to_string(context.viewedSlot + 1);
    if (context.viewedSlot < 0) return;
    const auto found = trade.stall.remote.find(static_cast<std::uint8_t>(context.viewedSlot));
    if (found == trade.stall.remote.end()) return;
    const std::uint64_t held = game::CoinsHeld(context.player.inventory, tables.prices);
    for (std::uint32_t index = 0; index < found->second.size(); ++index) {
        const StallEntry& entry = found->second[index];
        // Skipped lines make rows and entries drift apart: if entry 0 is left out, row 0 has
        // source 1. The seller needs the entry index, not the row.
        if (entry.stack.IsEmpty() || tables.items.Get(entry.stack.item) == nullptr) continue;
        TradeRow row = RowForEntry(tables, entry.stack);
        row.priceText = game::CoinText(entry.price, tables.prices);
        row.count = entry.stack.count;
        // Compared with the price of one unit, as a purchase takes one whatever the count.
        row.enabled = held >= entry.price;
        trade.rows.push_back(std::move(row));
        trade.sources.push_back(index);
    }
}

// Moves the markup by a signed number of steps and reprices the whole stall. Requests sent at an
// old price are then refused by the seller's check, and a walking villager whose price no longer
// matches is called off.
void MoveMarkup(TradeContext& context, std::int32_t steps)
{
    const game::StallRules& rules = context.tables.stall;
    MarketStall& stall = context.trade.stall;
    const float x = stall.markup + static_cast<float>(steps) * rules.markupStep;
    // Held within the limits: with a step of 0.1 and a maximum of 1.5, one step up from 1.45 gives
    // 1.5, not 1.55.
    stall.markup = x > rules.markupMax ? rules.markupMax : (x < rules.markupMin ? rules.markupMin : x);
    for (StallEntry& entry : stall.entries) {
        entry.price = game::StallSalePrice(context.tables.book, entry.stack, stall.markup);
    }
    stall.changed = true;
}

void PutOnStall(TradeContext& context, std::uint32_t slot)
{
    SessionTrade& trade = context.trade;
    MarketStall& stall = trade.stall;
    const TradeTables& tables = context.tables;
    if (stall.entries.size() >= static_cast<std::size_t>(std::max(tables.stall.slots, 0))) {
        trade.status = "El puesto está lleno";
        return;
    }
    if (slot >= game::kInventorySlots) return;
    game::ItemStack& stack = context.player.inventory.slots[slot];
    // Tested again although the row builder filters the same way, because the slot may have
    // changed since the rows were made.
    if (stack.IsEmpty() || game::SellPrice(tables.book, stack) <= 0 || IsBoundItem(tables.items, stack)) return;
    // The whole stack is copied to the stall before the slot is cleared; stack refers to the slot
    // itself, so the reverse order would list an empty stack.
    stall.entries.push_back({stack, game::StallSalePrice(tables.book, stack, stall.markup)});
    stack.Clear();
    trade.status.clear();
    stall.changed = true;
}

void TakeBack(TradeContext& context, std::uint32_t index)
{
    SessionTrade& trade = context.trade;
    MarketStall& stall = trade.stall;
    if (index >= stall.entries.size()) return;
    StallEntry& entry = stall.entries[index];
    const std::uint32_t left = context.player.inventory.AddStack(entry.stack, context.tables.items);
    if (left != 0) {
        // What did not fit stays on sale: if 5 of 20 find no room, the entry keeps 5.
        entry.stack.count = static_cast<std::uint16_t>(left);
        trade.status = "No te cabe en la mochila";
    } else {
        stall.entries.erase(stall.entries.begin() + index);
    }
    stall.changed = true;
}

void BuyFromOtherStall(TradeContext& context, std::uint32_t index)
{
    SessionTrade& trade = context.trade;
    if (context.viewedSlot < 0) return;
    const auto found = trade.stall.remote.find(static_cast<std::uint8_t>(context.viewedSlot));
    if (found == trade.stall.remote.end() || index >= found->second.size()) return;
    const StallEntry& entry = found->second[index];
    const TradeTables& tables = context.tables;
    game::Inventory& inventory = context.player.inventory;
    // Read before paying so a failure can be explained: less than the price means too little
    // money, otherwise there was no room for the change.
    const std::uint64_t held = game::CoinsHeld(inventory, tables.prices);
    // Payment comes first. From here the money is owed to the pending purchase, which TakeAnswer
    // or WaitForStallSellers settles later.
    if (!game::SpendCoins(inventory, entry.price, tables.prices, tables.items)) {
        trade.status = held < entry.price ? "No te llega el dinero: cuesta " +
                                                game::CoinText(entry.price, tables.prices) + " y llevas " +
                                                game::CoinText(held, tables.prices)
                                          : std::string("Haz sitio para el cambio");
        return;
    }
    PendingStallPurchase pending;
    pending.seller = static_cast<std::uint8_t>(context.viewedSlot);
    pending.entryIndex = static_cast<std::uint8_t>(index);
    pending.price = entry.price;
    pending.unit = entry.stack;
    // One unit per purchase, though the listed stack may hold more.
    pending.unit.count = 1;
    // Queued before the request leaves, so the answer has a record to match by seller, entry index
    // and price.
    trade.stall.pending.push_back(pending);

    StallMessage request;
    request.kind = kStallRequest;
    request.buyer = context.network.ownSlot;
    request.seller = pending.seller;
    request.entryIndex = pending.entryIndex;
    request.price = static_cast<std::uint32_t>(pending.price);
    request.unit = PackStackBytes(pending.unit);
    SendStallPurchase(context, request);
    // Stays on the panel until the purchase is settled, when the status is cleared.
    trade.status = "Esperando al vendedor...";
}

}  // namespace

// Pays copper into the inventory and drops what does not fit, provided a copper coin item is
// defined and dropping is possible.
void GiveCoinsOrDrop(TradeContext& context, std::uint64_t copper)
{
    const std::uint64_t left =
        game::GiveCoins(context.player.inventory, copper, context.tables.prices, context.tables.items);
    if (left != 0 && context.tables.prices.copperCoin != game::kNoItem && context.player.dropCoins) {
        context.player.dropCoins(left);
    }
}

void BuildStallRows(TradeContext& context, TradeMode mode)
{
    SessionTrade& trade = context.trade;
    // Rows and sources are cleared together to keep their indexes paired. A mode other than the
    // two stall modes leaves both empty.
    trade.rows.clear();
    trade.sources.clear();
    if (mode == TradeMode::kOwnStall) {
        BuildOwnStallRows(context, trade);
    } else if (mode == TradeMode::kOtherStall) {
        BuildOtherStallRows(context, trade);
    }
}

void DoStallTrade(TradeContext& context, TradeMode mode, const TradeAction& action)
{
    const SessionTrade& trade = context.trade;
    // On the own stall a price step wins over a row click in the same action.
    if (mode == TradeMode::kOwnStall && action.priceStep != 0) {
        MoveMarkup(context, action.priceStep);
        return;
    }
    // A row index beyond the last built list is ignored.
    if (!action.rowButton || action.rowIndex >= trade.sources.size()) return;
    const std::uint32_t source = trade.sources[action.rowIndex];
    if (mode == TradeMode::kOwnStall) {
        if (action.tab != 0) {
            PutOnStall(context, source);
        } else {
            TakeBack(context, source);
        }
    } else if (mode == TradeMode::kOtherStall && action.tab == 0) {
        BuyFromOtherStall(context, source);
    }
}

// Sells one unit to a villager and settles it at once, with no pending purchase or message. An
// index past the end does nothing.
void VillagerBuysFromStall(TradeContext& context, std::uint32_t entryIndex)
{
    MarketStall& stall = context.trade.stall;
    if (entryIndex >= stall.entries.size()) return;
    StallEntry& entry = stall.entries[entryIndex];
    const TradeTables& tables = context.tables;
    // Name, price and item id are copied up front, because erasing the last unit's entry leaves
    // the reference dangling while the payment and the message still need them.
    const std::string name = TradedItemName(tables.items, entry.stack);
    const std::uint64_t price = entry.price;
    const game::ItemDefinition* definition = tables.items.Get(entry.stack.item);
    const std::string itemId = definition != nullptr ? definition->id : std::string();
    if (entry.stack.count > 1) {
        --entry.stack.count;
    } else {
        stall.entries.erase(stall.entries.begin() + entryIndex);
    }
    GiveCoinsOrDrop(context, price);
    stall.changed = true;
    // Goals count single units, so a stack of 3 sold in three visits adds 1 three times.
    if (definition != nullptr && context.player.countGoal) context.player.countGoal("sell", itemId, 1);
    PushHudMessage(context.player.messages,
                   TranslateString("Un aldeano te compra " + name + " por " + game::CoinText(price, tables.prices)));
    audio::RequestSound(context.sounds, audio::kSoundItemPickup, kTradePickupVolume, 1.0f);
}
