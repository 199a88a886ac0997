#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/item_stack.h"
#include "rules/market_stall.h"
#include "rules/merchant_stock.h"
#include "session/state/trade/trade_panel_records.h"

// What the session keeps of trade: the one trade panel with its rows, each merchant's
// stock for the day, and the local player's market stall with the purchases it waits on.

// The kind of trade the panel shows; recomputed from the session's flags, never stored.
enum class TradeMode : std::uint8_t {
    kNone = 0,
    kMerchant = 1,
    kOwnStall = 2,
    kOtherStall = 3,
};

using TradePanel = screens::TradePanel;
using TradeRow = screens::TradeRow;
using TradeAction = screens::TradeAction;

// Each merchant's stock by its position key, kept for the day it was made on.
struct MerchantStockCache {
    struct Entry {
        std::int64_t day = -1;  // never a day number, so a new entry is filled at once
        std::vector<game::StockEntry> stock;
    };
    std::unordered_map<std::uint64_t, Entry> entries;
};

// One stall entry: the units on offer and the price of one unit.
using StallEntry = game::StallSlot;

// A purchase paid for and sent to another player's stall, waiting for the answer.
struct PendingStallPurchase {
    std::uint8_t seller = 0;
    std::uint8_t entryIndex = 0;
    std::uint64_t price = 0;  // already taken from the buyer
    game::ItemStack unit;     // count 1
    float absentSeconds = 0.0f;
};

// The villager walking to the stall, and the line it wants as it was when called.
struct StallCustomer {
    std::int32_t entity = 0;  // 0: none
    std::int32_t entry = -1;
    std::uint16_t item = 0xFFFF;
    std::uint64_t price = 0;
    float callTimer = 0.0f;  // seconds since the last call
};

// The local player's stall and what it knows of the others'.
struct MarketStall {
    bool open = false;
    bool toggleRequest = false;  // another piece asked to open or close it this frame
    float yaw = 0.0f;            // the camera yaw when it opened; customers come 1.9 blocks in front
    std::vector<StallEntry> entries;
    float markup = 1.0f;
    bool changed = false;  // the entries or prices changed; the others are told again
    float resendTimer = 0.0f;
    StallCustomer customer;
    std::unordered_map<std::uint8_t, std::vector<StallEntry>> remote;  // other players' stalls by slot
    std::vector<PendingStallPurchase> pending;
    bool markupFromRules = false;  // the markup took the rules' start value
};

struct SessionTrade {
    TradePanel panel;
    std::string title;
    std::vector<TradeRow> rows;
    std::vector<std::uint32_t> sources;  // per row: the slot, stock entry or stall entry it shows
    std::string status;                  // under the list; Spanish, translated when drawn
    MerchantStockCache stocks;
    MarketStall stall;
    TradeMode shownMode = TradeMode::kNone;  // a new kind of trade starts on the first tab, top row
    bool panelPlaced = false;                // the panel fits beside the inventory this frame
};
