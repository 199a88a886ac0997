/*
 * Sets up one player's side of a merchant or stall trade, with fixed prices and callbacks that
 * record instead of acting. A test fills the inventory and the counter's stock, asks the rig for a
 * context, hands that to the trade code, and then reads the recorders, the messages and the
 * inventory. The context's callbacks write back into the rig through its address, so the rig has
 * to stay in place and outlive any context made from it.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "rules/market_stall.h"
#include "rules/merchant_rules.h"
#include "rules/price_book.h"
#include "rules/price_rules.h"
#include "rules/rarity_rules.h"
#include "session/state/hud/hud_messages.h"
#include "session/play/trade/merchant_trade.h"
#include "session/play/trade/trade_context.h"

namespace trade_testing {

// Ids are registration positions.
enum Item : std::uint16_t { kCopper, kSilver, kGold, kBread, kSword, kRing, kPebble, kItemCount };

// Shared with the rig's price table, so a test can compute an expected total from it: 3 breads
// come to 30 copper.
inline constexpr std::uint64_t kBreadPrice = 10;
inline const Vector3i kCounter{40, 70, -12};

// The id doubles as the name, so messages built from an item's name show the id, such as "bread".
inline game::ItemDefinition Definition(const char* id, std::uint16_t maxStack = 99, bool bound = false)
{
    game::ItemDefinition item;
    item.id = id;
    item.name = id;
    item.maxStack = maxStack;
    item.bound = bound;
    return item;
}

// The player's side of a trade with prices of their own: bread 10, a sword 400, a bound
// ring 50 and a pebble worth nothing. Coins go to the purse unless `purse` is off.
struct TradeRig {
    game::ItemRegistry items;
    game::PriceRules prices;
    game::PriceBook book;
    game::RarityRules rarity;
    game::StallRules stall;
    game::MerchantRules merchants;
    game::RecipeBook recipes;
    game::Inventory inventory;
    HudMessageList messages;
    SessionTrade trade;
    MerchantSite site{kCounter, "", 12, 3};
    std::int32_t viewedSlot = -1;
    std::uint8_t ownSlot = 0;
    std::vector<std::uint8_t> present;  // other slots that are there
    std::vector<std::string> goals;     // "event:target:amount"
    std::vector<StallMessage> sent;
    std::vector<std::vector<StallListLine>> lists;
    std::vector<game::ItemStack> dropped;
    std::uint64_t droppedCopper = 0;

    explicit TradeRig(bool purse = true)
    {
        // The order here has to match the Item enum, because the id of an item is its position of
        // registration: copper_coin is 0 and pebble is 6. A new item goes at the same place in the
        // enum, in this list and in the price table below.
        for (game::ItemDefinition item : {Definition("copper_coin", 999), Definition("silver_coin", 999),
                                          Definition("gold_coin", 999), Definition("bread"), Definition("sword", 1),
                                          Definition("ring", 1, true), Definition("pebble")}) {
            std::string message;
            items.Register(std::move(item), message);
        }
        prices.copperCoin = kCopper;
        prices.silverCoin = kSilver;
        prices.goldCoin = kGold;
        // Taken after the three coin ids are set; done earlier, the book would hold rules without
        // them.
        book.rules = prices;
        // Indexed by Item, in copper: a silver coin is 100, a gold coin 10000, bread 10, the sword
        // 400, the ring 50 and the pebble 0. The origins and zones below get one entry per item
        // too, so the three tables keep the same length.
        book.prices = {1.0f, 100.0f, 10000.0f, static_cast<float>(kBreadPrice), 400.0f, 50.0f, 0.0f};
        book.origins.assign(kItemCount, game::PriceOrigin::kFixed);
        book.zones.assign(kItemCount, 0);
        // Without this call the inventory is never told which items are coins, which is how a test
        // gets a player with no purse.
        if (purse) inventory.SetCoinItems(kCopper, kSilver, kGold, 100);
    }

    // Builds a new context at each call. Set the rig's fields before calling it, since some are
    // copied at that moment.
    TradeContext Context()
    {
        TradePlayer player{inventory, messages,
                           [this](std::string_view event, std::string_view target, std::uint64_t amount) {
                               // Joined with colons so a test can compare one string: event "a",
                               // target "b" and amount 3 are kept as "a:b:3".
                               goals.push_back(std::string(event) + ":" + std::string(target) + ":" +
                                               std::to_string(amount));
                           },
                           [this](const game::ItemStack& stack) { dropped.push_back(stack); },
                           [this](std::uint64_t copper) { droppedCopper += copper; }};
        TradeNetwork network;
        // Copied here, so a later change of the rig's ownSlot does not reach this context, while
        // `present` is looked up again at each slotPresent call.
        network.ownSlot = ownSlot;
        network.slotPresent = [this](std::uint8_t slot) {
            return std::find(present.begin(), present.end(), slot) != present.end();
        };
        network.sendPurchase = [this](const StallMessage& message) { sent.push_back(message); };
        network.sendStallList = [this](const std::vector<StallListLine>& lines) { lists.push_back(lines); };
        return TradeContext{TradeTables{items, prices, book, rarity, stall, merchants, recipes}, site, player, network,
                            trade, viewedSlot};
    }

    // Today's stock of the counter, as if the merchant had made it.
    void Stock(std::vector<game::StockEntry> entries)
    {
        // Replaces whatever the counter had and stamps it with the site's day as it is now. Change
        // the site's day or position before stocking, or the entry stays under the old one.
        trade.stocks.entries[MerchantStockKey(site.position)] = {site.day, std::move(entries)};
    }
    // Gives a reference into the trade state, so a test can both read what is left after a
    // purchase and alter it. It uses the same key as Stock and follows the site's current
    // position.
    std::vector<game::StockEntry>& StockNow() { return trade.stocks.entries[MerchantStockKey(site.position)].stock; }

    // Writes straight into the slot, without stacking or limit checks, and replaces the item and
    // count that were there.
    void Put(std::uint32_t slot, std::uint16_t item, std::uint16_t count)
    {
        inventory.slots[slot].item = item;
        inventory.slots[slot].count = count;
    }
    // Every usable slot (hotbar and main area) full of pebbles.
    void FillInventory()
    {
        // Stops before the first backpack slot. 99 is the pebble's full stack, so these slots
        // cannot take more pebbles either.
        for (std::uint32_t slot = 0; slot < game::kBackpackFirstSlot; ++slot) Put(slot, kPebble, 99);
    }
    std::uint32_t CountOf(std::uint16_t item) const
    {
        // Sums over all slots, the backpack ones included: stacks of 99 and 5 give 104.
        std::uint32_t count = 0;
        for (const game::ItemStack& slot : inventory.slots) count += slot.item == item ? slot.count : 0;
        return count;
    }
    std::vector<std::string> Said() const
    {
        std::vector<std::string> texts;
        for (const HudMessage& message : messages.entries) texts.push_back(message.text);
        return texts;
    }
};

inline game::ItemStack Unit(std::uint16_t item, std::uint16_t count = 1)
{
    game::ItemStack stack;
    stack.item = item;
    stack.count = count;
    return stack;
}

inline game::StockEntry Offer(std::uint16_t item, std::uint64_t price, std::uint16_t stock)
{
    // Offer(kBread, 10, 3) is a stack of one bread priced at 10 with 3 in stock; the stack's own
    // count stays 1 whatever the stock.
    return game::StockEntry{Unit(item), price, stock};
}

inline TradeAction RowButton(std::uint32_t row, std::uint8_t tab, bool whole = false)
{
    // Fields not set here keep their defaults, so the action carries a row button press and
    // nothing else.
    TradeAction action;
    action.rowButton = true;
    action.tab = tab;
    action.rowIndex = row;
    action.wholeRow = whole;
    return action;
}

}  // namespace trade_testing
