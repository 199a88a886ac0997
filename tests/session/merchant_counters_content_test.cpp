// Every merchant the shipped counters name has goods of its own to sell.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "rules/authored_content.h"
#include "rules/merchant_stock.h"
#include "rules/rarity_rules.h"
#include "rules/session_price_book.h"
#include "rules/session_rules.h"
#include "session/frame/use/use_target.h"

namespace {

// The kinds are collected from the furniture itself, so a counter added to the content is covered
// without a change here.
TEST(MerchantCountersContent, EveryCounterKindHasAStockOfItsOwn)
{
    AuthoredContent content;
    game::SessionRules rules;
    game::LoadSessionRules(rules, content.dataFolder, content.items, content.problems);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(content.problems.empty()) << content.problems.front();
    game::PriceBook book;
    // The price book takes the session rules as input, so they have to be loaded first.
    game::BuildSessionPriceBook(book, content.items, content.recipes, content.fishing, content.farming, rules, {});
    game::RarityRules rarity;
    std::vector<std::string> problems;
    game::LoadRarityRules(content.dataFolder + "/equipment/rarity.json", rarity, problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    const game::MerchantRules& merchants = rules.economy.merchants;

    std::set<std::string> kinds;
    for (const game::FurniturePiece& piece : content.furniture.pieces) {
        const std::string kind = ShopKindOfCounter(piece.id);
        // Furniture that is no shop counter gives an empty kind and is left out; several counters
        // of one kind count once in the set.
        if (!kind.empty()) kinds.insert(kind);
    }
    EXPECT_TRUE(kinds.contains("food")) << "the tavern bar sells food";
    EXPECT_GE(kinds.size(), 4u);

    // The provisions every general merchant offers; a kind must offer more than these.
    const std::vector<game::StockEntry> general =
        game::MerchantStock(merchants, content.items, content.recipes, book, rarity, {0, 70, 0}, 1, 12, "");
    for (const std::string& kind : kinds) {
        const auto trade = std::find_if(merchants.trades.begin(), merchants.trades.end(),
                                        [&](const game::MerchantTrade& t) { return t.name == kind; });
        // The name must match exactly. The assertion also guards the rest of the loop by ending
        // the test at the first kind without a trade.
        ASSERT_NE(trade, merchants.trades.end()) << kind << " is not one of the merchants' trades";
        // A stock may depend on the zone's level, so a kind has to offer goods of its own at low
        // and high levels alike.
        for (const std::int32_t zoneLevel : {1, 12, 45, 110}) {
            const std::vector<game::StockEntry> stock = game::MerchantStock(
                merchants, content.items, content.recipes, book, rarity, {100, 70, -40}, 2, zoneLevel, kind);
            std::size_t ownGoods = 0;
            for (const game::StockEntry& entry : stock) {
                EXPECT_GT(entry.price, 0u) << kind;
                EXPECT_GT(entry.stock, 0u) << kind;
                const bool provision = std::any_of(merchants.provisions.begin(), merchants.provisions.end(),
                                                   [&](std::uint16_t item) { return item == entry.stack.item; });
                // Only entries outside the shared provisions count, so a stock made up of
                // provisions alone leaves this at 0 and fails.
                ownGoods += provision ? 0 : 1;
            }
            EXPECT_GT(ownGoods, 0u) << kind << " at level " << zoneLevel;
        }
    }
    EXPECT_FALSE(general.empty());
}

}  // namespace
