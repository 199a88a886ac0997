/*
 * Checks how merchant rules are read from JSON and how they become a shop's offer. The loading
 * tests write a text to a temporary folder, run the loader and compare both the rules and the
 * exact problem lines, since a faulty value is replaced or dropped while the rest is still read.
 * The zone and period tests cover the arithmetic that picks a zone from a level and a restock
 * period from a day. The stock tests build a Market, which registers items, adds recipes and then
 * prices them, and ask it for offers while changing its rules.
 */
#include "rules/merchant_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "economy_test_items.h"
#include "core/vector_math.h"
#include "rules/coins.h"
#include "rules/merchant_stock.h"
#include "support/temp_folder.h"

namespace {

using economy_test::Item;
using economy_test::MakeRecipe;
using testing_support::TempFolder;
using testing_support::WriteBytes;

struct Loaded {
    game::MerchantRules rules;
    std::vector<std::string> problems;
};

// Item ids follow registration order: bread is 0 and torch 1. The registry and the folder end with
// this call, so tests compare the returned rules by id and not by name.
Loaded LoadMerchants(const char* json)
{
    game::ItemRegistry registry;
    economy_test::Register(registry, {Item("bread"), Item("torch")});
    TempFolder folder;
    const std::string path = folder.File("economy/merchants.json");
    WriteBytes(path, json);
    Loaded loaded;
    loaded.rules.gearCount = 99;
    game::LoadMerchantRules(path, registry, loaded.rules, loaded.problems);
    return loaded;
}

// Valid and faulty entries are mixed to show that a fault stays local. Outcomes differ by kind:
// provisionStock 0 is reported and gives the default, gearCount 2.5 is cut to 2 without a line,
// and a station zone outside 0 to 6 is pulled to the nearer end without a line.
TEST(MerchantRules, EachFaultGivesItsLineAndTheRestIsRead)
{
    const Loaded loaded = LoadMerchants(R"({
        "provisions": ["bread", "cake", 4, "bread"],
        "provisionStock": 0, "gearCount": 2.5, "gearLuck": 11, "restockDays": 2,
        "zoneLevels": [1, 50, 20],
        "trades": {
            "weapons": {"classes": ["weapon", "staff"], "gear": 50, "count": 3, "stock": 5, "goods": "tools"},
            "broken": 5,
            "weapons": {"classes": ["armor"], "goods": "food"},
            "food": {"goods": "", "stock": 1e300}
        },
        "goodsMaxPrice": "x",
        "stationZone": {"forge": 9, "anvil": -2, "nowhere": 1, "loom": 2.7, "oven": "x"}
    })");
    // The order of the lines counts as well as their text. The number 4 among the provisions is
    // read as an empty name, hence the line with ''. An empty 'goods' gives no line, while 'tools'
    // does.
    const std::vector<std::string> expected = {
        "economy/merchants.json: 'provisions': el objeto 'cake' no existe; se salta",
        "economy/merchants.json: 'provisions': el objeto '' no existe; se salta",
        "economy/merchants.json: 'provisionStock' debe estar entre 1 y 999; se usa el valor por defecto",
        "economy/merchants.json: 'gearLuck' debe estar entre -1 y 10; se usa el valor por defecto",
        "economy/merchants.json: 'zoneLevels' debe ir de menor a mayor",
        "economy/merchants.json: 'trades.weapons': clase 'staff' no existe (weapon, armor, jewel, shield)",
        "economy/merchants.json: 'trades.weapons': 'gear' debe estar entre 0 y 40; se usa el valor por defecto",
        "economy/merchants.json: 'trades.weapons': 'goods' debe ser \"food\" o \"materials\"",
        "economy/merchants.json: 'trades.broken': debe ser un objeto",
        "economy/merchants.json: 'trades.food': 'stock' debe estar entre 1 y 999; se usa el valor por defecto",
        "economy/merchants.json: 'goodsMaxPrice' debe ser una lista de precios por zona",
        "economy/merchants.json: 'stationZone': la estación 'nowhere' no existe",
    };
    EXPECT_EQ(loaded.problems, expected);
    const game::MerchantRules& rules = loaded.rules;
    // Unknown names leave no gap and a repeated name is kept, so four entries become two breads.
    EXPECT_EQ(rules.provisions, (std::vector<std::uint16_t>{0, 0}));
    EXPECT_EQ(rules.provisionStock, 20);
    EXPECT_EQ(rules.gearCount, 2);
    EXPECT_FLOAT_EQ(rules.restockDays, 2.0f);
    EXPECT_EQ(rules.zoneLevels, (std::vector<std::int32_t>{1, 50, 20}));
    // The unordered list is reported yet kept, and the lookup goes on past the 50: level 30
    // reaches 1 and 20, and the last one reached is the third entry. Stopping at the first level
    // above 30 would give zone 1.
    EXPECT_EQ(game::ZoneForLevel(rules, 30), 3u);
    // Both entries named 'weapons' stay, in file order, and 'broken' adds none, so index 1 is the
    // second 'weapons' and index 2 is 'food'.
    ASSERT_EQ(rules.trades.size(), 3u);
    EXPECT_EQ(rules.trades[0].name, "weapons");
    EXPECT_EQ(rules.trades[0].classes, game::EquipClassBit(game::EquipClass::kWeapon));
    EXPECT_EQ(rules.trades[0].gear, 0);
    EXPECT_EQ(rules.trades[0].count, 3);
    EXPECT_EQ(rules.trades[0].stock, 5);
    EXPECT_EQ(rules.trades[0].goods, game::GoodsKind::kNone);
    EXPECT_EQ(rules.trades[1].goods, game::GoodsKind::kFood);
    EXPECT_EQ(rules.trades[2].stock, 20);
    EXPECT_EQ(rules.goodsMaxPrice, game::MerchantRules{}.goodsMaxPrice);
    EXPECT_EQ(rules.stationZone[2], 6);   // forge 9
    EXPECT_EQ(rules.stationZone[3], 0);   // anvil -2
    EXPECT_EQ(rules.stationZone[5], 2);   // loom 2.7
    EXPECT_EQ(rules.stationZone[12], 0);  // oven "x"
    EXPECT_EQ(rules.stationZone[1], 1);   // workbench keeps its default
}

// A JSON number can lie far outside int32, and converting such a double directly is undefined in
// C++, so the ends of the range are expected instead.
TEST(MerchantRules, HugeZoneLevelsAreClampedBeforeTheyBecomeIntegers)
{
    const Loaded huge = LoadMerchants(R"({"zoneLevels": [1, 1e300]})");
    EXPECT_TRUE(huge.problems.empty());
    EXPECT_EQ(huge.rules.zoneLevels, (std::vector<std::int32_t>{1, std::numeric_limits<std::int32_t>::max()}));
    EXPECT_EQ(game::ZoneForLevel(huge.rules, 1000000), 1u);

    const Loaded low = LoadMerchants(R"({"zoneLevels": [-1e300, "x", 3]})");
    // An entry that is not a number becomes 1.
    EXPECT_EQ(low.rules.zoneLevels, (std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::min(), 1, 3}));
    const Loaded empty = LoadMerchants(R"({"zoneLevels": []})");
    EXPECT_EQ(empty.problems, std::vector<std::string>{
                                  "economy/merchants.json: 'zoneLevels' debe ser una lista de niveles crecientes"});
    EXPECT_EQ(empty.rules.zoneLevels, game::MerchantRules{}.zoneLevels);
}

// The pairs sit on both sides of the borders 12, 45 and 220. Levels under the first border, even
// negative ones, still give zone 1.
TEST(MerchantRules, ZoneForLevelWithTheDefaults)
{
    const game::MerchantRules rules;
    const std::pair<std::int32_t, std::uint32_t> cases[] = {{-5, 1}, {0, 1}, {11, 1}, {12, 2}, {44, 2},
                                                            {45, 3}, {219, 4}, {220, 5}, {380, 6}, {99999, 6}};
    for (const auto& [level, zone] : cases) {
        EXPECT_EQ(game::ZoneForLevel(rules, level), zone) << level;
    }
}

// A period is the day divided by restockDays with the fraction dropped: with 2 days, days 0 and 1
// share period 0 and day 2 opens period 1. C++ does not define the conversion of a float past the
// uint32 range to uint32, so the quotient goes to 64 bits before its high half is cut off.
TEST(MerchantRules, ThePeriodPassesThroughSixtyFourBits)
{
    game::MerchantRules rules;
    rules.restockDays = 2.0f;
    EXPECT_EQ(game::RestockPeriod(rules, 0), 0u);
    EXPECT_EQ(game::RestockPeriod(rules, 1), 0u);
    EXPECT_EQ(game::RestockPeriod(rules, 2), 1u);
    rules.restockDays = 0.1f;
    // 4e9 / 0.1 in single precision is 4e10 (exactly 39999998976), past 2^32: its low 32 bits stay.
    const std::uint64_t whole = static_cast<std::uint64_t>(4000000000.0f / 0.1f);
    // Guards the test itself: with a quotient under 2^32 the mask would change nothing.
    EXPECT_GT(whole, 0xFFFFFFFFull);
    EXPECT_EQ(game::RestockPeriod(rules, 4000000000u), static_cast<std::uint32_t>(whole & 0xFFFFFFFFu));
}

// The values double as positions in Market's item list, so both must keep the same order.
// kFirstSword must stay last: the swords run from 7 to 18 and the chest takes 19, which is
// kFirstSword + kSwords.
enum Id : std::uint16_t {
    kBread,
    kCake,      // food with a permanent bonus: never a good
    kIngot,     // material
    kPlank,     // material priced by category: never a good
    kCopper,    // a coin: never a good
    kFreeSword, // fixed at 0, with a forge recipe
    kRing,
    kFirstSword,
};
constexpr std::uint16_t kSwords = 12;

// Tests change rules and rarity between calls, and Stock passes the current values each time.
// Prices are worked out once, in the constructor.
struct Market {
    game::ItemRegistry registry;
    game::RecipeBook recipes;
    game::PriceBook book;
    game::RarityRules rarity;
    game::MerchantRules rules;

    Market()
    {
        std::vector<game::ItemDefinition> items = {Item("bread"), Item("cake"), Item("ingot"), Item("plank"),
                                                   Item("copper_coin"), economy_test::Weapon("free_sword"),
                                                   Item("ring", game::ItemCategory::kEquipment, 1)};
        items[kBread].isFood = true;
        items[kCake].isFood = true;
        items[kCake].hasPermanent = true;
        items[kRing].slot = game::EquipSlot::kRing;
        for (std::uint16_t i = 0; i < kSwords; ++i) {
            items.push_back(economy_test::Weapon(("sword" + std::to_string(i)).c_str()));
        }
        items.push_back(economy_test::Armor("zone1_chest"));
        economy_test::Register(registry, std::move(items));
        std::string error;
        // The recipe makes the free sword a candidate at the forge, while its price of 0 keeps it
        // out of the offer. A pick that lands on it is lost, and the offer is one entry shorter.
        recipes.Add(MakeRecipe("free", kFreeSword, {{kIngot, 1}}, 1, game::CraftStation::kForge), error);
        // Sword i takes i + 1 ingots, so the swords differ in price: 1 * 20 * 1.15 = 23 for sword
        // 0, up to 12 * 20 * 1.15 = 276 for sword 11, before rarity.
        for (std::uint16_t i = 0; i < kSwords; ++i) {
            const std::uint16_t ingots = static_cast<std::uint16_t>(i + 1);
            recipes.Add(MakeRecipe("s" + std::to_string(i), kFirstSword + i, {{kIngot, ingots}}, 1,
                                   game::CraftStation::kForge),
                        error);
        }
        // A second recipe for sword 0 at another station must not make it a candidate twice.
        recipes.Add(MakeRecipe("s0_again", kFirstSword, {{kIngot, 1}}, 1, game::CraftStation::kAnvil), error);
        recipes.Add(MakeRecipe("chest", kFirstSword + kSwords, {{kIngot, 2}}, 1, game::CraftStation::kWorkbench),
                    error);
        recipes.Add(MakeRecipe("ring", kRing, {{kIngot, 2}}, 1, game::CraftStation::kWorkbench), error);
        game::PriceRules prices;
        prices.copperCoin = kCopper;
        prices.items = {{kBread, 5.0f}, {kCake, 5.0f}, {kIngot, 20.0f}, {kFreeSword, 0.0f}};
        book.Build(registry, recipes, prices, {}, nullptr, {}, {});
        rules.provisions = {kBread, kBread, kFreeSword};
        rules.gearCount = 3;
        rarity.rarities.resize(2);
        rarity.rarities[1].chance = 0.5f;
    }

    // The defaults describe a general merchant at level 20, which lies in zone 2 (12 to 44).
    std::vector<game::StockEntry> Stock(std::uint32_t day, Vector3i position = {10, 64, -3},
                                        std::int32_t level = 20, std::string_view trade = {}) const
    {
        return game::MerchantStock(rules, registry, recipes, book, rarity, position, day, level, trade);
    }
};

// Compares position by position, so the same entries in another order count as a different offer.
bool SameStock(const std::vector<game::StockEntry>& a, const std::vector<game::StockEntry>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!a[i].stack.SameItemAs(b[i].stack) || a[i].stack.count != b[i].stack.count || a[i].price != b[i].price ||
            a[i].stock != b[i].stock) {
            return false;
        }
    }
    return true;
}

TEST(MerchantStock, TheSameCounterPeriodAndDataGiveTheSameOffer)
{
    Market m;
    m.rules.restockDays = 2.0f;
    const std::vector<game::StockEntry> day0 = m.Stock(0);
    // Worked out from the seed apart from this code: the picks are sword 7 (rare), sword 0 and the free
    // sword, which is not offered.
    ASSERT_EQ(day0.size(), 4u);
    // Fixed picks also catch a change in the order of candidates or draws, which comparing two
    // runs of the same code would miss. Entries 0 and 1 are the breads.
    EXPECT_EQ(day0[2].stack.item, kFirstSword + 7);
    EXPECT_EQ(day0[2].stack.rarity, 1);
    EXPECT_EQ(day0[3].stack.item, kFirstSword);
    EXPECT_EQ(day0[3].stack.rarity, 0);
    EXPECT_TRUE(SameStock(day0, m.Stock(0)));
    EXPECT_TRUE(SameStock(day0, m.Stock(1)));
    EXPECT_FALSE(SameStock(day0, m.Stock(2)));
    EXPECT_FALSE(SameStock(day0, m.Stock(0, {11, 64, -3})));
}

TEST(MerchantStock, AGeneralMerchantOffersProvisionsThenPricedEquipmentOfItsZone)
{
    Market m;
    const std::vector<game::StockEntry> stock = m.Stock(7);
    // Two breads and three picks give 5 entries, or 4 when one pick is the free sword. Picks do
    // not repeat, so no more than one can be lost.
    ASSERT_GE(stock.size(), 4u);
    ASSERT_LE(stock.size(), 5u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(stock[i].stack.item, kBread);
        EXPECT_EQ(stock[i].price, 5u);
        EXPECT_EQ(stock[i].stock, 20);
    }
    std::vector<std::uint16_t> seen;
    for (std::size_t i = 2; i < stock.size(); ++i) {
        const game::StockEntry& entry = stock[i];
        EXPECT_GE(entry.stack.item, kFirstSword);  // zone 2: forge and anvil
        EXPECT_LT(entry.stack.item, kFirstSword + kSwords);
        EXPECT_EQ(entry.stock, 1);
        EXPECT_EQ(entry.stack.count, 1);
        EXPECT_EQ(entry.price, static_cast<std::uint64_t>(game::RoundHalfEven(m.book.StackValue(entry.stack))));
        EXPECT_EQ(std::count(seen.begin(), seen.end(), entry.stack.item), 0);
        seen.push_back(entry.stack.item);
    }

    // Thirteen candidates, of which the twelve priced swords join the two breads: 14 entries.
    m.rules.gearCount = 40;  // fewer candidates than picks: each once, the free sword never
    EXPECT_EQ(m.Stock(7).size(), 2u + kSwords);
    // Zone 4 has no stations of its own, nor has zone 3: zone 2's swords are offered.
    EXPECT_EQ(m.Stock(7, {0, 0, 0}, 150).size(), 2u + kSwords);
    // Zone 1: the workbench's chest and ring.
    const std::vector<game::StockEntry> zone1 = m.Stock(7, {0, 0, 0}, 1);
    ASSERT_EQ(zone1.size(), 4u);
    EXPECT_TRUE(zone1[2].stack.item == kRing || zone1[3].stack.item == kRing);
}

// Level 1 is zone 1, where the ring's workbench belongs. A named trade brings no provisions: the
// food counter sells one bread, from its goods, and the idle one nothing.
TEST(MerchantStock, TradesSellTheirClassesAndGoods)
{
    Market m;
    game::MerchantTrade food;
    food.name = "food";
    food.goods = game::GoodsKind::kFood;
    food.count = 5;
    food.stock = 7;
    // Count 5 and stock 7 carry over from food. Count is an upper limit, so a single eligible item
    // gives one entry and not five.
    game::MerchantTrade materials = food;
    materials.name = "materials";
    materials.goods = game::GoodsKind::kMaterials;
    game::MerchantTrade jewels;
    jewels.name = "jewels";
    jewels.classes = game::EquipClassBit(game::EquipClass::kJewel);
    jewels.gear = 4;
    // Gear is asked for, but with no class set nothing qualifies.
    game::MerchantTrade idle;
    idle.name = "idle";
    idle.gear = 4;
    m.rules.trades = {food, materials, jewels, idle};

    const std::vector<game::StockEntry> foodStock = m.Stock(3, {0, 0, 0}, 1, "food");
    ASSERT_EQ(foodStock.size(), 1u);  // the cake gives a permanent bonus
    EXPECT_EQ(foodStock[0].stack.item, kBread);
    EXPECT_EQ(foodStock[0].stock, 7);
    const std::vector<game::StockEntry> materialStock = m.Stock(3, {0, 0, 0}, 1, "materials");
    ASSERT_EQ(materialStock.size(), 1u);  // not the plank (category) nor the coin
    EXPECT_EQ(materialStock[0].stack.item, kIngot);
    const std::vector<game::StockEntry> jewelStock = m.Stock(3, {0, 0, 0}, 1, "jewels");
    ASSERT_EQ(jewelStock.size(), 1u);
    EXPECT_EQ(jewelStock[0].stack.item, kRing);
    EXPECT_TRUE(m.Stock(3, {0, 0, 0}, 1, "idle").empty());
    m.rules.trades[0].count = 0;
    EXPECT_TRUE(m.Stock(3, {0, 0, 0}, 1, "food").empty());
    EXPECT_EQ(m.Stock(3, {0, 0, 0}, 1, "").size(), m.Stock(3, {0, 0, 0}, 1, "unknown").size());
}

TEST(MerchantStock, RaritiesRollWithTheMerchantsOwnDraws)
{
    Market m;
    m.rarity.rarities[1].chance = 1.0f;
    m.rarity.maxChance = 1.0f;
    for (const game::StockEntry& entry : m.Stock(4)) {
        // Provisions do not roll: bread stays at rarity 0 even when the chance is 1.
        EXPECT_EQ(entry.stack.rarity, entry.stack.item == kBread ? 0 : 1);
    }
    m.rarity.rarities[1].minDanger = 21;  // above the counter's level 20
    for (const game::StockEntry& entry : m.Stock(4)) {
        EXPECT_EQ(entry.stack.rarity, 0);
    }
}

}  // namespace
