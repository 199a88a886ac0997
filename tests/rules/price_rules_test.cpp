/*
 * Checks how price rules are read from JSON: which values replace the defaults, which are
 * corrected and which are reported. Each test loads one text, or no file at all, through the same
 * helper and then compares the rules, the problem lines and the returned flag. The loader resets
 * the rules before reading, so a fault leaves the default and not an earlier value.
 */
#include "rules/price_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy_test_items.h"
#include "support/temp_folder.h"

namespace {

using economy_test::Item;
using testing_support::TempFolder;
using testing_support::WriteBytes;

struct Loaded {
    game::PriceRules rules;
    std::vector<std::string> problems;
    bool valid = false;
};

// A null text means that no file is written. Ids follow registration order: stick 0, gold coin 1,
// copper coin 2, key 3. No silver coin is registered, so a test can see what a missing coin gives.
Loaded LoadPrices(const char* json)
{
    game::ItemRegistry registry;
    economy_test::Register(registry, {Item("stick"), Item("gold_coin"), Item("copper_coin"), Item("key")});
    TempFolder folder;
    const std::string path = folder.File("economy/prices.json");
    if (json != nullptr) {
        WriteBytes(path, json);
    }
    Loaded loaded;
    loaded.rules.craftMarkup = 9.0f;  // the loader writes the defaults first
    loaded.valid = game::LoadPriceRules(path, registry, loaded.rules, loaded.problems);
    return loaded;
}

TEST(PriceRules, NoFileKeepsTheDefaultsAndFindsTheCoins)
{
    const Loaded loaded = LoadPrices(nullptr);
    // A missing file counts as valid, and the coins are still looked up by name in the registry.
    EXPECT_TRUE(loaded.valid);
    EXPECT_TRUE(loaded.problems.empty());
    EXPECT_FLOAT_EQ(loaded.rules.craftMarkup, 1.15f);
    EXPECT_EQ(loaded.rules.copperCoin, 2);
    EXPECT_EQ(loaded.rules.silverCoin, game::kNoItem);
    EXPECT_EQ(loaded.rules.goldCoin, 1);
    EXPECT_EQ(loaded.rules.coinRatio, 100);
}

// The flag turns false, yet the rules stay usable: each good value is kept. A sellZoneMargin of
// 2.9 is cut to 2 without a line, while lootExp 4.5 is over its limit of 4 and is reported.
TEST(PriceRules, EachFaultGivesItsLineAndKeepsItsDefault)
{
    const Loaded loaded = LoadPrices(R"({
        "craftMarkup": "5", "sellRate": 0.5, "lootExp": 4.5, "sellZoneMargin": 2.9,
        "zonePrice": [1, 2, 3, 4, 5], "coinRatio": 1e300,
        "gradePrice": [-5, "x", 3, 4, 5, 6, 7],
        "categoryPrice": {"tool": 20000000, "weapon": 33},
        "rarityMult": [],
        "items": {"stick": 3, "nothing": 4, "key": -1, "gold_coin": 12}
    })");
    EXPECT_FALSE(loaded.valid);
    const std::vector<std::string> expected = {
        "economy/prices.json: 'craftMarkup' debe estar entre 0.1 y 10; se usa el valor por defecto",
        "economy/prices.json: 'lootExp' debe estar entre 0 y 4; se usa el valor por defecto",
        "economy/prices.json: 'zonePrice' debe ser una lista de 6 precios (zona 1 a 6)",
        "economy/prices.json: 'coinRatio' debe estar entre 2 y 10000; se usa el valor por defecto",
        "economy/prices.json: categoryPrice: 'tool' debe estar entre 0 y 1e+07; se usa el valor por defecto",
        "economy/prices.json: 'rarityMult' debe ser una lista (común primero)",
        "economy/prices.json: 'items': el objeto 'nothing' no existe; se salta",
        "economy/prices.json: 'items': el precio de 'key' debe ser un número de 0 o más",
    };
    EXPECT_EQ(loaded.problems, expected);
    const game::PriceRules& rules = loaded.rules;
    EXPECT_FLOAT_EQ(rules.craftMarkup, 1.15f);
    EXPECT_FLOAT_EQ(rules.sellRate, 0.5f);
    EXPECT_EQ(rules.sellZoneMargin, 2);
    // Five prices for six zones cannot be matched up, so the whole list is dropped.
    EXPECT_EQ(rules.zonePrice, (game::PriceRules{}.zonePrice));
    EXPECT_EQ(rules.coinRatio, 100);
    // Inside a list of the right length the faults stay silent: -5 and "x" both become 0.
    EXPECT_EQ(rules.gradePrice, (std::array<float, 7>{0, 0, 3, 4, 5, 6, 7}));
    EXPECT_FLOAT_EQ(rules.categoryPrice[2], 15.0f);
    EXPECT_FLOAT_EQ(rules.categoryPrice[3], 33.0f);
    EXPECT_EQ(rules.rarityMult, (game::PriceRules{}.rarityMult));
    // The unknown item and the negative price are left out; the stick and the gold coin remain.
    ASSERT_EQ(rules.items.size(), 2u);
    EXPECT_EQ(rules.items[0].item, 0);
    EXPECT_FLOAT_EQ(rules.items[0].price, 3.0f);
    EXPECT_EQ(rules.items[1].item, 1);
}

// Single elements are corrected without making the load invalid. A zone price of 0 is raised to
// 0.01 and a negative multiplier to 0, while a text becomes 1 in both lists.
TEST(PriceRules, ListsReplaceTheirDefaultsElementByElement)
{
    const Loaded loaded = LoadPrices(R"({"zonePrice": [0, "x", 3, 4, 5, 6], "rarityMult": [1, -2, "x"]})");
    EXPECT_TRUE(loaded.valid);
    EXPECT_EQ(loaded.rules.zonePrice, (std::array<float, 6>{0.01f, 1, 3, 4, 5, 6}));
    EXPECT_EQ(loaded.rules.rarityMult, (std::vector<float>{1, 0, 1}));
}

TEST(PriceRules, ABrokenFileGivesOneLineAndTheDefaults)
{
    // An array parses but is no object, so its position is 0:0. In the second text the parser
    // stops at the closing brace, the 17th character.
    const struct {
        const char* json;
        const char* line;
    } cases[] = {
        {"[1, 2]", "economy/prices.json:0:0: se esperaba un objeto"},
        {"{\"craftMarkup\": }", "economy/prices.json:1:17: "},
    };
    for (const auto& c : cases) {
        const Loaded loaded = LoadPrices(c.json);
        EXPECT_FALSE(loaded.valid);
        ASSERT_EQ(loaded.problems.size(), 1u);
        // Tests that the line begins with the expected text, which leaves the parser's own message
        // open.
        EXPECT_EQ(loaded.problems[0].rfind(c.line, 0), 0u) << loaded.problems[0];
        EXPECT_FLOAT_EQ(loaded.rules.craftMarkup, 1.15f);
    }
}

}  // namespace
