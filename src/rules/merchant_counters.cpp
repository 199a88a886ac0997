/*
 * Maps a counter piece to its trade and makes its stock on the first request of the day, then
 * serves that kept list by position.
 */
#include "rules/merchant_counters.h"

namespace game {

std::string_view CounterTradeName(std::string_view pieceName)
{
    constexpr std::string_view kCounterPrefix = "merchant_counter_";
    if (pieceName == "tavern_bar") {
        return "food";
    }
    if (pieceName.substr(0, kCounterPrefix.size()) == kCounterPrefix) {
        // The result is a view into the caller's text and lasts only as long as it does;
        // "merchant_counter_weapon" gives "weapon".
        return pieceName.substr(kCounterPrefix.size());
    }
    return {};
}

const std::vector<StockEntry>& CounterStock(MerchantCounterStocks& stocks, const MerchantData& data,
                                            Vector3i position, std::uint32_t day, std::int32_t zoneLevel,
                                            std::string_view pieceName)
{
    if (stocks.day != day) {
        stocks.counters.clear();
        stocks.day = day;
    }
    // Position alone identifies a counter, so a different zone level or piece name later that day
    // still gets the first offer.
    for (MerchantCounterStocks::Counter& counter : stocks.counters) {
        if (counter.position == position) {
            return counter.stock;
        }
    }
    stocks.counters.push_back({position, MerchantStock(data.rules, data.registry, data.recipes, data.book, data.rarity,
                                                       position, day, zoneLevel, CounterTradeName(pieceName))});
    return stocks.counters.back().stock;
}

}  // namespace game
