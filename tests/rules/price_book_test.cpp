/*
 * Checks how each item gets its price, the rule the price came from and its zone. The fixture
 * registers items, recipes, levels, block drops and zone goods, so that several rules compete for
 * the same item, and builds the book last, when its inputs are complete. The tests then read the
 * finished book, or change its public rules and current zone, which affect stack values without
 * another build. Recipe cycles, very long recipe chains and the zone of a set of biomes have tests
 * of their own.
 */
#include "rules/price_book.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "economy_test_items.h"
#include "world/block_ids.h"

namespace {

using economy_test::Item;
using economy_test::MakeRecipe;
using game::PriceOrigin;

// The values are positions in the fixture's item list and must keep its order. kCount is also the
// first id without an item, used to ask for an unknown one.
enum Id : std::uint16_t {
    kCopper,
    kSilver,
    kGold,
    kFixedTool,  // fixed 7 and a recipe
    kOre,        // grade 3 block
    kOreCheap,   // grade 3 block, recipe 20
    kA,          // A needs B
    kB,          // B needs A and ore
    kLoot,       // level 10
    kTwin,       // two recipes of equal cost
    kFish,       // zone 5 good
    kPlank,      // category price of a material: 2
    kCount,
};

struct Fixture {
    game::ItemRegistry registry;
    game::RecipeBook recipes;
    game::PriceRules rules;
    // One level for each item. Only kLoot gets a level above 0, and only it is priced as loot.
    std::vector<std::int32_t> levels = std::vector<std::int32_t>(kCount, 0);
    game::BlockGrades grades{};
    std::vector<game::ZoneGood> goods;
    game::PriceBook book;

    Fixture()
    {
        economy_test::Register(registry, {Item("copper_coin"), Item("silver_coin"), Item("gold_coin"),
                                          Item("fixed_tool", game::ItemCategory::kTool), Item("ore"),
                                          Item("ore_cheap"), Item("a"), Item("b"), Item("loot"), Item("twin"),
                                          Item("fish"), Item("plank")});
        rules.copperCoin = kCopper;
        rules.silverCoin = kSilver;
        rules.goldCoin = kGold;
        rules.items.push_back({kFixedTool, 7.0f});
        rules.items.push_back({kFixedTool, 99.0f});  // the first entry counts
        std::string error;
        // Coins have recipes too; their coin value wins.
        recipes.Add(MakeRecipe("silver", kSilver, {{kCopper, 3}}), error);
        recipes.Add(MakeRecipe("tool", kFixedTool, {{kPlank, 1}}), error);
        // Grade 3 gives 30: a recipe of 46 leaves it, one of 18.4 replaces it.
        recipes.Add(MakeRecipe("ore", kOre, {{kPlank, 20}}), error);
        recipes.Add(MakeRecipe("ore_cheap", kOreCheap, {{kPlank, 8}}), error);  // 18.4
        recipes.Add(MakeRecipe("a", kA, {{kB, 1}}), error);
        recipes.Add(MakeRecipe("b", kB, {{kA, 1}, {kPlank, 1}}), error);
        // Both recipes come to 2.3, so the zone tells which one was taken: the expected zone 5
        // belongs to this one, added first.
        recipes.Add(MakeRecipe("twin_far", kTwin, {{kFish, 1}}, 140), error);     // 280 * 1.15 / 140 = 2.3, zone 5
        recipes.Add(MakeRecipe("twin_near", kTwin, {{kPlank, 1}}), error);        // 2 * 1.15 = 2.3, zone 0
        levels[kLoot] = 10;
        grades[blocks::kStone] = 3;
        grades[blocks::kDirt] = 3;
        registry.SetBlockDrop(blocks::kStone, kOre);
        registry.SetBlockDrop(blocks::kDirt, kOreCheap);
        goods.push_back({kFish, 5, 1.0f});
        goods.push_back({kFish, 6, 1.0f});  // only the lowest zone counts
        // The last argument holds the first levels of the zones: kLoot at level 10 lies between 1
        // and 12, so it belongs to zone 1.
        book.Build(registry, recipes, rules, levels, &grades, goods, std::vector<std::int32_t>{1, 12, 45});
    }
};

// The table shows which rule wins where several apply. A coin value beats a recipe, a fixed price
// beats a recipe, and a recipe beats the grade price when it is cheaper: 18.4 replaces 30, while
// 46 does not.
TEST(PriceBook, EachItemTakesThePriceAndOriginOfItsFirstRule)
{
    const Fixture f;
    struct Case {
        Id item;
        float price;
        PriceOrigin origin;
        std::uint8_t zone;
    };
    const Case cases[] = {
        {kCopper, 1.0f, PriceOrigin::kCoin, 0},
        {kSilver, 100.0f, PriceOrigin::kCoin, 0},
        {kGold, 10000.0f, PriceOrigin::kCoin, 0},
        {kFixedTool, 7.0f, PriceOrigin::kFixed, 0},
        {kOre, 30.0f, PriceOrigin::kGrade, 3},
        {kOreCheap, 8 * 2 * 1.15f, PriceOrigin::kRecipe, 0},
        {kLoot, 4.0f * std::pow(10.0f, 1.25f), PriceOrigin::kLoot, 1},
        {kFish, 280.0f, PriceOrigin::kZone, 5},
        {kPlank, 2.0f, PriceOrigin::kCategory, 0},
        {kTwin, 280.0f * 1.15f / 140.0f, PriceOrigin::kRecipe, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_FLOAT_EQ(f.book.PriceOf(c.item), c.price);
        EXPECT_EQ(f.book.OriginOf(c.item), c.origin);
        EXPECT_EQ(f.book.ZoneOf(c.item), c.zone);
    }
    EXPECT_NEAR(f.book.PriceOf(kLoot), 71.1f, 0.05f);
    EXPECT_EQ(game::PriceOriginName(f.book.OriginOf(kLoot)), "botín");
    // An id past the registry gives price 0 and no origin rather than a read out of range.
    EXPECT_EQ(f.book.PriceOf(kCount), 0.0f);
    EXPECT_EQ(f.book.OriginOf(kCount), PriceOrigin::kNone);
}

// The result depends on which item is reached first. By the same rule, starting at B would leave A
// at 2 and make B (2 + 2) * 1.15 = 4.6.
TEST(PriceBook, ARecipeCycleIsPassedOverAndBothItemsArePriced)
{
    const Fixture f;
    // A is priced first: its recipe needs B, whose recipe would need A again and is
    // passed over, so B keeps its category price 2 and A costs 2 * 1.15.
    EXPECT_FLOAT_EQ(f.book.PriceOf(kB), 2.0f);
    EXPECT_EQ(f.book.OriginOf(kB), PriceOrigin::kCategory);
    EXPECT_FLOAT_EQ(f.book.PriceOf(kA), 2.0f * 1.15f);
    EXPECT_EQ(f.book.OriginOf(kA), PriceOrigin::kRecipe);
}

// Item 0 needs the whole chain before it has a price, so one nested call per ingredient would go
// almost 20000 levels deep and could exhaust the stack.
TEST(PriceBook, ALongChainOfRecipesIsPricedWithoutDeepRecursion)
{
    constexpr std::uint16_t kChain = 20000;
    game::ItemRegistry registry;
    game::RecipeBook recipes;
    std::vector<game::ItemDefinition> items;
    for (std::uint16_t i = 0; i < kChain; ++i) {
        items.push_back(Item(("c" + std::to_string(i)).c_str()));
    }
    economy_test::Register(registry, std::move(items));
    // The last item gets no recipe: it ends the chain with its category price of 2.
    for (std::uint16_t i = 0; i + 1 < kChain; ++i) {
        recipes.recipes.push_back(MakeRecipe("r" + std::to_string(i), i, {{static_cast<std::uint16_t>(i + 1), 1}}));
    }
    game::PriceRules rules;
    // A markup of 1 carries the 2 unchanged to item 0. With 1.15 applied at 19999 steps the price
    // would overflow a float.
    rules.craftMarkup = 1.0f;
    game::PriceBook book;
    book.Build(registry, recipes, rules, {}, nullptr, {}, {});
    EXPECT_FLOAT_EQ(book.PriceOf(0), 2.0f);
    EXPECT_EQ(book.OriginOf(0), PriceOrigin::kRecipe);
    EXPECT_EQ(book.OriginOf(kChain - 1), PriceOrigin::kCategory);
}

// StackValue is the value of one piece: a count of 5 still gives 280. Rarity and upgrade level
// each multiply it, and both examples double it to 560.
TEST(PriceBook, StackValueAddsRarityAndUpgradeAndTheZoneLowersFarGoods)
{
    Fixture f;
    f.book.rules.rarityMult = {1.0f, 2.0f};
    game::ItemStack stack;
    stack.item = kFish;
    stack.count = 5;
    EXPECT_FLOAT_EQ(f.book.StackValue(stack), 280.0f);
    stack.rarity = 4;  // past the list: its last multiplier
    EXPECT_FLOAT_EQ(f.book.StackValue(stack), 560.0f);
    stack.rarity = 0;
    stack.level = 4;  // 1 + 4 * 0.25
    EXPECT_FLOAT_EQ(f.book.StackValue(stack), 560.0f);
    stack.level = 0;

    EXPECT_FALSE(f.book.IsBeyondZone(stack));  // no current zone
    // The fish belongs to zone 5, beyond zone 2, so its value is scaled by the ratio of the two
    // zone prices: 280 * 10 / 280 = 10.
    f.book.currentZone = 2;
    EXPECT_TRUE(f.book.IsBeyondZone(stack));
    EXPECT_FLOAT_EQ(f.book.ZoneAdjustedValue(stack), 280.0f * 10.0f / 280.0f);
    // With a margin of 3, zone 2 accepts goods up to zone 2 + 3 = 5, so the fish keeps its full
    // value.
    f.book.rules.sellZoneMargin = 3;
    EXPECT_FALSE(f.book.IsBeyondZone(stack));
    EXPECT_FLOAT_EQ(f.book.ZoneAdjustedValue(stack), 280.0f);

    EXPECT_FLOAT_EQ(f.book.StackValue(game::ItemStack{}), 0.0f);
    // Material cost leaves the markup out: 8 planks at 2 make 16, against a price of 18.4.
    EXPECT_FLOAT_EQ(f.book.MaterialCost(kOreCheap), 16.0f);
    EXPECT_FLOAT_EQ(f.book.MaterialCost(kCount), 0.0f);
}

// Without biomes the zone is 1. An unknown name also counts as zone 1 and, since the lowest wins,
// pulls a zone 6 biome down with it.
TEST(PriceBook, BiomeZoneIsTheLowestZoneAmongTheBiomes)
{
    EXPECT_EQ(game::BiomeZone({}), 1);
    EXPECT_EQ(game::BiomeZone({"worlds_edge"}), 6);
    EXPECT_EQ(game::BiomeZone({"worlds_edge", "toxic_bog"}), 5);
    EXPECT_EQ(game::BiomeZone({"deep_ocean"}), 3);
    EXPECT_EQ(game::BiomeZone({"worlds_edge", "no_such_biome"}), 1);
}

// The first and last biome of every zone, and base biomes, which belong to none.
TEST(PriceBook, EveryZoneBeginsAndEndsAtItsBiomes)
{
    struct Case {
        std::string_view biome;
        std::uint8_t zone;
    };
    const Case cases[] = {
        {"ocean", 1},           {"jungle", 1},          {"flower_meadow", 1},    {"autumn_grove", 1},
        {"pine_taiga", 2},      {"clay_canyon", 2},     {"bamboo_sanctuary", 3}, {"deep_ocean", 3},
        {"fungal_canopy", 4},   {"cloud_highlands", 4}, {"toxic_bog", 5},        {"shadowblight", 5},
        {"celestial_glade", 6}, {"worlds_edge", 6},     {"Worlds_edge", 1},
    };
    // Biome names are case-sensitive: "Worlds_edge" is unknown and gives 1 instead of 6.
    for (const Case& c : cases)
        EXPECT_EQ(game::BiomeZone({c.biome}), c.zone) << c.biome;
}

}  // namespace
