#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/inventory.h"
#include "content/item_registry.h"
#include "content/item_stack.h"
#include "content/recipe_book.h"
#include "core/vector_math.h"
#include "rules/market_stall.h"
#include "rules/merchant_rules.h"
#include "rules/price_book.h"
#include "rules/price_rules.h"
#include "rules/rarity_rules.h"
#include "session/state/hud/hud_messages.h"
#include "session/play/trade/stall_message.h"
#include "session/state/trade/trade_records.h"

namespace audio {
struct SoundRequests;
}  // namespace audio

// What one trade step reads and changes, handed in by the session (or a test): the rules
// and tables, the merchant the panel is open on, and the player's side of the deal.

struct TradeTables {
    const game::ItemRegistry& items;
    const game::PriceRules& prices;
    const game::PriceBook& book;
    const game::RarityRules& rarity;
    const game::StallRules& stall;
    const game::MerchantRules& merchants;
    const game::RecipeBook& recipes;
};

// The counter the merchant panel is open on.
struct MerchantSite {
    Vector3i position;
    std::string kind;           // the goods kind; empty for a general merchant
    std::int32_t zoneLevel = 1;  // at the counter's centre
    std::uint32_t day = 0;       // the world clock's day number
};

// A trade that hands over goods or coins is heard as an item pickup.
inline constexpr float kTradePickupVolume = 0.8f;

// The player's side: the inventory, the messages, and what is told elsewhere. The
// function objects may be empty (nothing counted, nothing dropped).
struct TradePlayer {
    game::Inventory& inventory;
    HudMessageList& messages;
    std::function<void(std::string_view event, std::string_view target, std::uint64_t amount)> countGoal;
    std::function<void(const game::ItemStack&)> dropStack;  // at the player's feet, shared
    std::function<void(std::uint64_t copper)> dropCoins;    // as coins at the player's feet
};

// Who the local player is on the network, who else is there, and the stall's sends.
// Empty function objects: nobody else is there and nothing is sent.
struct TradeNetwork {
    std::uint8_t ownSlot = 0;
    bool connectedClient = false;  // a joined client that reached the host (slot 0 is there)
    std::function<bool(std::uint8_t slot)> slotPresent;  // another slot is used and active
    std::function<void(const StallMessage&)> sendPurchase;
    std::function<void(const std::vector<StallListLine>&)> sendStallList;
    const SculptTextTable* sculpts = nullptr;  // the sculpt texts of received units
};

struct TradeContext {
    TradeTables tables;
    MerchantSite merchant;
    TradePlayer player;
    TradeNetwork network;
    SessionTrade& trade;
    std::int32_t viewedSlot = -1;  // the player whose stall is browsed; -1 none
    audio::SoundRequests* sounds = nullptr;  // none: silent
};

// The session's flags that decide the kind of trade shown.
struct TradePanelFlags {
    bool merchantOpen = false;
    std::int32_t viewedSlot = -1;
    bool ownStallOpen = false;
    bool inventoryOpen = false;
    bool chestOpen = false;
    bool boardOpen = false;
};
