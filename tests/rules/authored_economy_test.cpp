// The authored rule files of the data folder load without a problem line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "rules/merchant_rules.h"
#include "rules/price_rules.h"
#include "rules/rarity_rules.h"
#include "support/temp_folder.h"

namespace {

// `name` is relative to the mods folder; an absolute path would replace that folder when the two
// are joined.
std::string DataFile(const char* name)
{
    return (testing_support::SourceFolder() / "mods" / name).string();
}

TEST(AuthoredEconomy, RaritiesLoadWithoutAProblem)
{
    game::RarityRules rules;
    std::vector<std::string> problems;
    EXPECT_TRUE(game::LoadRarityRules(DataFile("equipment/rarity.json"), rules, problems));
    // `front()` is not valid on an empty list, but the message is evaluated only when the
    // expectation fails, and then there is a first line.
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_EQ(rules.rarities.size(), 6u);
    EXPECT_EQ(rules.rarities[0].id, "common");
    EXPECT_EQ(rules.affixes.size(), game::kAffixStatCount);
    for (const game::AffixProperty& affix : rules.affixes) {
        EXPECT_NE(affix.classes, 0) << affix.id;
    }
    // The boss minimum is compared with what the lookup by id returns, so reordering the rarities
    // in the file does not break this check.
    EXPECT_EQ(rules.bossMin, rules.FindRarity("rare"));
    EXPECT_EQ(rules.bossMinByLevel.size(), 3u);
}

TEST(AuthoredEconomy, PricesAndMerchantsNameOnlyAuthoredItems)
{
    const std::string itemsFolder = DataFile("items");
    // Prices and merchants refer to items by name, so without the items folder their names could
    // not be resolved.
    if (!std::filesystem::is_directory(itemsFolder)) {
        GTEST_SKIP() << "no authored items in this data folder";
    }
    game::ItemRegistry registry;
    std::vector<std::string> problems;
    game::LoadItemDefinitions(registry, itemsFolder, problems);
    // Problems from loading the items are dropped, so the check below speaks for prices and
    // merchants alone.
    problems.clear();
    game::PriceRules prices;
    EXPECT_TRUE(game::LoadPriceRules(DataFile("economy/prices.json"), registry, prices, problems));
    game::MerchantRules merchants;
    game::LoadMerchantRules(DataFile("economy/merchants.json"), registry, merchants, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_NE(prices.goldCoin, game::kNoItem);
    EXPECT_EQ(merchants.trades.size(), 4u);
    EXPECT_EQ(merchants.provisions.size(), 6u);
}

}  // namespace
