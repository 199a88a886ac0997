#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/item_stack.h"
#include "rules/market_stall.h"
#include "rules/merchant_stock.h"

// What the session keeps of trade: the one trade panel with its rows, each merchant's
// stock for the day, and the local player's market stall with the purchases it waits on.

// The kind of trade the panel shows; recomputed from the session's flags, never stored.
enum class TradeMode : std::uint8_t {
    kNone = 0,
    kMerchant = 1,
    kOwnStall = 2,
    kOtherStall = 3,
};

// The panel's labels, slider and list state. The screens keep their click geometry here
// too (minusLeft), since the panel is drawn from this record every frame.
struct TradePanel {
    // First tab title, second tab title, first tab button, second tab button.
    std::array<std::string, 4> labels{"Comprar", "Vender", "Comprar", "Vender"};
    bool sliderShown = false;
    std::string sliderText;
    std::uint8_t selectedTab = 0;
    std::uint32_t listPosition = 0;  // the first row shown
    std::string title;
    float minusLeft = 0.0f;  // the slider's minus button, as the last draw placed it
};

// One line of the panel's list, rebuilt on every refresh.
struct TradeRow {
    std::uint16_t itemId = 0xFFFF;
    std::string name;
    std::uint32_t colour = 0;  // 0: the panel's own colour
    std::string rarityText;
    std::string priceText;
    std::uint32_t count = 0;
    bool enabled = false;
};

// What a click in the panel asks for.
struct TradeAction {
    bool act = false;
    bool secondTab = false;
    std::uint32_t rowIndex = 0;
    bool whole = false;
    std::int32_t sliderSteps = 0;
};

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
    std::vector<TradeRow> rows;
    std::vector<std::uint32_t> sources;  // per row: the slot, stock entry or stall entry it shows
    std::string status;                  // under the list; Spanish, translated when drawn
    MerchantStockCache stocks;
    MarketStall stall;
    TradeMode shownMode = TradeMode::kNone;  // a new kind of trade starts on the first tab, top row
};
