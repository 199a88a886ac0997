// The price book's inputs gathered from loaded content and session rules: item levels,
// the goods of each zone, and the book they build over the authored data.
#include "rules/session_price_book.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "authored_content.h"
#include "content/content_ids.h"
#include "economy_test_items.h"
#include "support/temp_folder.h"

namespace {

using economy_test::Item;
using economy_test::Register;

game::ItemDefinition Levelled(const char* id, std::int32_t level)
{
    game::ItemDefinition item = Item(id);
    item.level = level;
    return item;
}

TEST(SessionPriceBook, LevelsPreferTheItemsOwnAndGoodsListFishThenCrops)
{
    game::ItemRegistry registry;
    // 0 plain, 1 own level 5, 2 own level 3 over loot 9, 3 loot only, 4 fish, 5 wheat, 6 its seed,
    // 7 cactus, 8 its seed.
    Register(registry, {Item("plain"), Levelled("own", 5), Levelled("both", 3), Item("looted"), Item("trout"),
                        Item("wheat"), Item("wheat_seeds"), Item("cactus"), Item("cactus_seeds")});
    game::FishingSet fishing;
    game::FishDefinition trout;
    trout.id = "trout";
    trout.item = 4;
    trout.zone = 4;
    fishing.fish.push_back(trout);
    game::CropBook farming;
    game::CropDefinition wheat;
    wheat.produceItem = 5;
    wheat.seedItem = 6;
    game::CropDefinition cactus;
    cactus.produceItem = 7;
    cactus.seedItem = 8;
    cactus.wildBiomes = {"toxic_bog", "pine_taiga"};  // zones 5 and 2: the lowest counts
    farming.crops = {wheat, cactus};
    game::PriceRules prices;
    prices.fishMult = 2.5f;
    prices.seedMult = 0.25f;

    // Loot levels shorter than the registry: the ids past them have none.
    const std::vector<std::int32_t> lootLevels{0, 8, 9, 7};
    const game::PriceBookInputs inputs =
        game::GatherPriceBookInputs(registry, fishing, farming, prices, lootLevels);
    EXPECT_EQ(inputs.itemLevels, (std::vector<std::int32_t>{0, 5, 3, 7, 0, 0, 0, 0, 0}));
    struct Good {
        std::uint16_t item;
        std::uint8_t zone;
        float multiplier;
    };
    const Good expected[] = {{4, 4, 2.5f}, {5, 1, 1.0f}, {6, 1, 0.25f}, {7, 2, 1.0f}, {8, 2, 0.25f}};
    ASSERT_EQ(inputs.zoneGoods.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(inputs.zoneGoods[i].item, expected[i].item) << i;
        EXPECT_EQ(inputs.zoneGoods[i].zone, expected[i].zone) << i;
        EXPECT_EQ(inputs.zoneGoods[i].multiplier, expected[i].multiplier) << i;
    }

    // The book built with the session's rules: the loot level finds its zone in the
    // merchants' zone levels, the fish its zone price.
    game::SessionRules rules;
    rules.economy.prices = prices;
    rules.economy.merchants.zoneLevels = {1, 5, 20};
    game::PriceBook book;
    game::BuildSessionPriceBook(book, registry, game::RecipeBook{}, fishing, farming, rules, lootLevels);
    EXPECT_EQ(book.OriginOf(3), game::PriceOrigin::kLoot);
    EXPECT_EQ(book.ZoneOf(3), 2);
    EXPECT_EQ(book.OriginOf(4), game::PriceOrigin::kZone);
    EXPECT_EQ(book.ZoneOf(4), 4);
    EXPECT_EQ(book.PriceOf(4), prices.zonePrice[3] * 2.5f);
    EXPECT_EQ(book.OriginOf(0), game::PriceOrigin::kCategory);
}

TEST(SessionPriceBook, TheAuthoredDataPricesEveryItem)
{
    AuthoredContent content;
    const game::ItemRegistry& items = content.items;
    const game::RecipeBook& recipes = content.recipes;
    const game::CropBook& farming = content.farming;
    const game::FishingSet& fishing = content.fishing;
    game::ProblemList& problems = content.problems;
    game::SessionRules rules;
    game::LoadSessionRules(rules, content.dataFolder, items, problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    ASSERT_FALSE(fishing.fish.empty());
    ASSERT_FALSE(farming.crops.empty());

    game::PriceBook book;
    game::BuildSessionPriceBook(book, items, recipes, fishing, farming, rules, {});
    ASSERT_EQ(book.prices.size(), items.Count());
    for (std::size_t id = 0; id < book.prices.size(); ++id) {
        EXPECT_GE(book.prices[id], 0.0f) << items.Get(static_cast<std::uint16_t>(id))->id;
    }
    // The price rules and the mining grades reached the book.
    EXPECT_EQ(book.rules, rules.economy.prices);
    BlockId ore = 0;
    ASSERT_TRUE(FindBlockByName("iron_ore", ore));
    const std::uint16_t ironOre = items.FindByName("iron_ore");
    ASSERT_NE(ironOre, game::kNoItem);
    EXPECT_EQ(book.OriginOf(ironOre), game::PriceOrigin::kGrade);
    EXPECT_EQ(book.PriceOf(ironOre), rules.economy.prices.gradePrice[rules.world.mining.grade[ore]]);
    // A fish priced as a zone good is priced in its own zone (or a nearer one it shares).
    std::size_t zoneGoods = 0;
    for (const game::FishDefinition& fish : fishing.fish) {
        if (book.OriginOf(fish.item) != game::PriceOrigin::kZone)
            continue;
        ++zoneGoods;
        EXPECT_LE(book.ZoneOf(fish.item), fish.zone) << fish.id;
        EXPECT_GE(book.ZoneOf(fish.item), 1) << fish.id;
    }
    EXPECT_GT(zoneGoods, 0u);
}

}  // namespace
