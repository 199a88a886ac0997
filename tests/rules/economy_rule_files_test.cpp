// The broken economy and rarity files of the fixture folder: every problem line in
// order and every record as golden values.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/file_read.h"
#include "rules/market_stall.h"
#include "rules/merchant_rules.h"
#include "rules/price_rules.h"
#include "rules/rarity_rules.h"
#include "rules_test_items.h"
#include "support/temp_folder.h"

namespace {

// Takes a path relative to the broken folder, subfolder included; the problem lines start with
// this same relative name.
std::string BrokenFile(const char* name)
{
    return JoinPath((testing_support::SourceFolder() / "tests" / "rules" / "data" / "broken").string(), name);
}

// stick 0, gem 1, stone 2, copper_coin 3, gold_coin 4.
game::ItemRegistry TestItems()
{
    // The golden records below use these numbers, so a new item belongs at the end of the list.
    return rules_testing::MakeRegistry({"stick", "gem", "stone", "copper_coin", "gold_coin"});
}

TEST(EconomyRuleFiles, BrokenMerchantsGiveEveryLineAndTheirRecord)
{
    game::MerchantRules rules;
    std::vector<std::string> problems;
    game::LoadMerchantRules(BrokenFile("economy/merchants.json"), TestItems(), rules, problems);
    const char* const kName = "economy/merchants.json: ";
    const std::vector<std::string> lines = {
        "'provisions': el objeto 'no_such_item' no existe; se salta",
        "'provisionStock' debe estar entre 1 y 999; se usa el valor por defecto",
        "'gearCount' debe estar entre 0 y 40; se usa el valor por defecto",
        "'restockDays' debe estar entre 0.1 y 100; se usa el valor por defecto",
        "'trades.weapons': 'gear' debe estar entre 0 y 40; se usa el valor por defecto",
        "'trades.weapons': 'goods' debe ser \"food\" o \"materials\"",
        "'trades.food': debe ser un objeto",
        "'stationZone': la estación 'kiln' no existe",
    };
    // Ends the test on a count mismatch, since the loop below indexes problems by the size of
    // lines and could run past its end.
    ASSERT_EQ(problems.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(problems[i], kName + lines[i]);
    }

    // Starts from a default record and sets just what the file changes, so a field refused above
    // must still hold its default. The unknown item is skipped, which leaves stick, id 0, as the
    // sole provision.
    game::MerchantRules golden;
    golden.provisions = {0};
    // 1e300 is clamped to the 32-bit range before the cut: still the highest level, in order.
    golden.zoneLevels = {1, std::numeric_limits<std::int32_t>::max()};
    // The weapons trade survives its bad gear and goods, which stay at their defaults, whereas
    // food is not an object and yields no trade at all.
    game::MerchantTrade weapons;
    weapons.name = "weapons";
    weapons.classes = game::EquipClassBit(game::EquipClass::kWeapon);
    golden.trades = {weapons};
    golden.goodsMaxPrice = {10.0f, 0.0f};
    golden.stationZone[2] = 6;
    EXPECT_EQ(rules, golden);
}

TEST(EconomyRuleFiles, BrokenPricesGiveEveryLineAndTheirRecord)
{
    game::PriceRules rules;
    std::vector<std::string> problems;
    // False reports the faults, but the valid part of the file is still applied to rules, as the
    // golden record shows.
    EXPECT_FALSE(game::LoadPriceRules(BrokenFile("economy/prices.json"), TestItems(), rules, problems));
    const char* const kName = "economy/prices.json: ";
    const std::vector<std::string> lines = {
        "'craftMarkup' debe estar entre 0.1 y 10; se usa el valor por defecto",
        "'sellZoneMargin' debe estar entre 0 y 6; se usa el valor por defecto",
        "'zonePrice' debe ser una lista de 6 precios (zona 1 a 6)",
        "'coinRatio' debe estar entre 2 y 10000; se usa el valor por defecto",
        "'gradePrice' debe ser una lista de 7 precios (grado 0 a VI)",
        "'items': el objeto 'no_such_item' no existe; se salta",
        "'items': el precio de 'stone' debe ser un número de 0 o más",
    };
    ASSERT_EQ(problems.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(problems[i], kName + lines[i]);
    }

    // zonePrice and gradePrice are not set here: a list of the wrong shape is refused whole and
    // the default stays. Faulty items are dropped one by one, so gem, id 1, keeps its price of 50.
    // The coins are held as registry ids, 3 and 4.
    game::PriceRules golden;
    golden.rarityMult = {1.0f, 2.0f};
    golden.items = {{1, 50.0f}};
    golden.copperCoin = 3;
    golden.goldCoin = 4;
    EXPECT_EQ(rules, golden);
}

TEST(EconomyRuleFiles, BrokenStallGivesEveryLineAndItsRecord)
{
    game::StallRules rules;
    std::vector<std::string> problems;
    game::LoadStallRules(BrokenFile("economy/stall.json"), rules, problems);
    const std::vector<std::string> expected = {
        "economy/stall.json: 'slots' debe estar entre 1 y 8; se usa el valor por defecto",
        "economy/stall.json: 'customerChance' debe estar entre 0 y 1; se usa el valor por defecto",
        "economy/stall.json: 'markupMax' menor que 'markupMin'; se cambian",
    };
    EXPECT_EQ(problems, expected);
    // A markupMax below markupMin is swapped, not refused, so the range becomes 1 to 2; the
    // refused slots and customerChance keep their defaults.
    game::StallRules golden;
    golden.markupMin = 1.0f;
    golden.markupMax = 2.0f;
    golden.markupStart = 2.0f;
    EXPECT_EQ(rules, golden);
}

TEST(EconomyRuleFiles, BrokenRaritiesGiveEveryLineAndTheirRecord)
{
    game::RarityRules rules;
    std::vector<std::string> problems;
    EXPECT_FALSE(game::LoadRarityRules(BrokenFile("equipment/rarity.json"), rules, problems));
    const std::vector<std::string> expected = {
        "equipment/rarity.json: 'rare': 'color' debe ser [r, g, b] de 0 a 255",
        "equipment/rarity.json: 'rare': 'affixes' debe estar entre 0 y 5; se usa el valor por defecto",
        "equipment/rarity.json: una rareza sin 'id' o repetida; se salta",
        "equipment/rarity.json: 'armor': 'max' menor que 'min'; se cambian",
        "equipment/rarity.json: 'armor': clase 'ring' no existe (weapon, armor, jewel, shield)",
        "equipment/rarity.json: 'bossMin': la rareza 'boss' no existe",
    };
    EXPECT_EQ(problems, expected);

    // Two rarities remain, since an entry with a missing or repeated id is skipped. The unknown
    // 'boss' leaves that setting at its default.
    game::RarityRules golden;
    golden.rarities.resize(2);
    golden.rarities[0].id = "common";
    golden.rarities[0].name = "common";
    golden.rarities[1].id = "rare";
    golden.rarities[1].name = "rare";
    // The red of 10 stays in the record although the colour is reported; the other channels keep
    // their defaults.
    golden.rarities[1].color.red = 10;
    golden.rarities[1].minDanger = 2;
    // The limits are put in order, so they end as 2 to 5. The unknown class 'ring' is reported
    // without costing the affix its armour class.
    game::AffixProperty armor;
    armor.id = "armor";
    armor.stat = 0;
    armor.min = 2.0f;
    armor.max = 5.0f;
    armor.classes = game::EquipClassBit(game::EquipClass::kArmor);
    golden.affixes = {armor};
    EXPECT_EQ(rules, golden);
}

}  // namespace
