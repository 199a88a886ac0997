// The economy's costs: building the price book once per session over a large pack
// (5,000 items and 10,000 recipes, within 100 ms of the loading wait) and a
// merchant counter's offer, generated each time one is opened (within 1 ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "rules/economy_test_items.h"
#include "rules/merchant_stock.h"
#include "rules/price_book.h"
#include "rules/rarity_rules.h"

namespace {

constexpr std::uint16_t kItems = 5000;
constexpr std::uint16_t kBaseItems = 500;
constexpr std::uint32_t kStations = 10;

// A pack whose first 500 items are raw (some dropped by blocks, some loot, some
// fish), every one after them made by two or three recipes from up to four earlier items,
// so the costs chain deeply; every fifth made item is a weapon or a chest piece.
struct Pack {
    game::ItemRegistry registry;
    game::RecipeBook recipes;
    game::PriceRules rules;
    std::vector<std::int32_t> levels;
    // Value-initialised because the loop below starts at block 1, which leaves entry 0 at zero.
    game::BlockGrades grades{};
    std::vector<game::ZoneGood> goods;
    std::vector<std::int32_t> zoneLevels{1, 12, 45, 110, 220, 380};

    Pack()
    {
        std::vector<game::ItemDefinition> items;
        // The coins go in first, at positions 0, 1 and 2, because the price rules below name them
        // by those numbers. The item loop therefore starts at 3, keeping each "itemN" at position
        // N.
        items.push_back(economy_test::Item("copper_coin"));
        items.push_back(economy_test::Item("silver_coin"));
        items.push_back(economy_test::Item("gold_coin"));
        for (std::uint16_t i = 3; i < kItems; ++i) {
            const std::string id = "item" + std::to_string(i);
            // Gear is chosen before food: 510 becomes a weapon and 505 armour, while 525, a
            // multiple of both 5 and 7, is armour and not food.
            if (i >= kBaseItems && i % 5 == 0) {
                items.push_back(i % 10 == 0 ? economy_test::Weapon(id.c_str()) : economy_test::Armor(id.c_str()));
            } else {
                game::ItemDefinition item = economy_test::Item(id.c_str());
                item.isFood = i % 7 == 0;
                items.push_back(std::move(item));
            }
        }
        economy_test::Register(registry, std::move(items));
        rules.copperCoin = 0;
        rules.silverCoin = 1;
        rules.goldCoin = 2;
        levels.assign(kItems, 0);
        for (std::uint32_t block = 1; block < 256; ++block) {
            // Blocks 1 to 255 drop items 4 to 258, all of them raw, so the ranges below can start
            // at 260 without overlapping.
            registry.SetBlockDrop(static_cast<BlockId>(block), static_cast<std::uint16_t>(3 + block));
            grades[block] = static_cast<std::uint8_t>(block % 7);
        }
        for (std::uint16_t i = 260; i < kBaseItems; ++i) {
            // Even items get a level from 1 to 99 (260 gets 61, 300 gets 1) and odd ones become
            // zone goods, so no item gets both.
            if (i % 2 == 0) {
                levels[i] = i % 100 + 1;
            } else {
                goods.push_back({i, static_cast<std::uint8_t>(i % 6 + 1), 3.0f});
            }
        }
        std::uint32_t seed = 12345;
        // The seed is captured by reference, so each call advances one shared sequence, and the
        // fixed start gives the same pack on every run. Unsigned overflow wraps by design. The
        // shift drops the low bits, which repeat with short periods in a generator of this kind.
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return seed >> 8;
        };
        for (std::uint16_t result = kBaseItems; result < kItems; ++result) {
            // Two recipes each, three for two items in nine: 10,000 in all.
            const std::uint32_t recipeCount = result % 9 < 2 ? 3 : 2;
            // The 4,500 made items give 9,000 recipes at two each, and the third recipe for 1,000
            // of them brings the total to 10,000.
            for (std::uint32_t r = 0; r < recipeCount; ++r) {
                std::vector<game::RecipeIngredient> ingredients;
                const std::uint32_t count = 1 + next() % 4;
                for (std::uint32_t k = 0; k < count; ++k) {
                    // Ingredients come from 3 up to result - 1, so no recipe uses a coin or its
                    // own result and the recipe graph has no cycles. For result 500 the range is 3
                    // to 499.
                    const auto item = static_cast<std::uint16_t>(3 + next() % (result - 3));
                    bool repeated = false;
                    for (const game::RecipeIngredient& earlier : ingredients) {
                        repeated = repeated || earlier.item == item;
                    }
                    // A repeated item is dropped, not drawn again, so a recipe can end up with
                    // fewer than count ingredients. The first draw is always kept, so the list is
                    // never empty.
                    if (!repeated) {
                        ingredients.push_back({item, static_cast<std::uint16_t>(1 + next() % 5)});
                    }
                }
                recipes.recipes.push_back(economy_test::MakeRecipe(
                    "r" + std::to_string(result) + "_" + std::to_string(r), result, std::move(ingredients),
                    static_cast<std::uint16_t>(1 + next() % 2),
                    static_cast<game::CraftStation>(1 + result % kStations)));
            }
        }
    }

    // Returns a fresh book and leaves the pack unchanged, so the timed loop and Market can both
    // build from the one shared pack.
    game::PriceBook Build() const
    {
        game::PriceBook book;
        book.Build(registry, recipes, rules, levels, &grades, goods, zoneLevels);
        return book;
    }
};

// The pack is constructed on the first call and kept for the whole process. Callers fetch it
// before their timed loop, so generating the items and recipes is not measured.
const Pack& LargePack()
{
    static const Pack pack;
    return pack;
}

void BM_PriceBookBuild(benchmark::State& state)
{
    const Pack& pack = LargePack();
    for (auto _ : state) {
        // The book is local to the iteration, so its destruction is timed along with its
        // construction.
        game::PriceBook book = pack.Build();
        benchmark::DoNotOptimize(book.prices.data());
    }
    state.counters["items"] = static_cast<double>(pack.registry.Count());
    state.counters["recipes"] = static_cast<double>(pack.recipes.Count());
}
BENCHMARK(BM_PriceBookBuild)->Unit(benchmark::kMillisecond);

// Six rarities from common up and all 22 affix stats on every class.
game::RarityRules FullRarity()
{
    game::RarityRules rarity;
    const float chances[] = {0.0f, 0.3f, 0.2f, 0.1f, 0.05f, 0.02f};
    // The bound must match the six entries of chances. Affix count and bonus grow with the index:
    // rarity 3 has three affixes and a bonus of about 0.3.
    for (int i = 0; i < 6; ++i) {
        game::Rarity r;
        r.id = "r" + std::to_string(i);
        r.name = r.id;
        r.chance = chances[i];
        r.affixes = i;
        r.bonus = 0.1f * static_cast<float>(i);
        rarity.rarities.push_back(r);
    }
    for (std::uint32_t stat = 0; stat < game::kAffixStatCount; ++stat) {
        game::AffixProperty property;
        property.id = std::string(game::kAffixStatNames[stat]);
        property.stat = stat;
        property.min = 1.0f;
        property.max = 5.0f;
        property.classes = 0x1E;
        rarity.affixes.push_back(property);
    }
    return rarity;
}

struct Market {
    // Built through LargePack, so the prices refer to the same item numbers as the registry and
    // recipes passed to MerchantStock.
    game::PriceBook book = LargePack().Build();
    game::RarityRules rarity = FullRarity();
    game::MerchantRules rules;

    Market()
    {
        for (std::uint16_t i = 3; i < 40; ++i) {
            rules.provisions.push_back(i);
        }
        rules.restockDays = 1.0f;
        game::MerchantTrade food;
        food.name = "food";
        food.goods = game::GoodsKind::kFood;
        food.count = 12;
        food.classes = 0x1E;
        food.gear = 6;
        rules.trades.push_back(food);
    }
};

// One general and one food merchant per iteration, a new day each time.
void BM_MerchantStock(benchmark::State& state)
{
    const Pack& pack = LargePack();
    // Static, so the price book inside it is built once, before the timed loop, and shared by both
    // argument runs.
    static const Market market;
    // Each registered run keeps a single trade throughout. Argument 1 selects the trade by the
    // name that Market gives it, so the two strings must stay equal.
    const std::string_view trade = state.range(0) == 0 ? "" : "food";
    std::uint32_t day = 0;
    std::size_t entries = 0;
    for (auto _ : state) {
        const std::vector<game::StockEntry> stock =
            game::MerchantStock(market.rules, pack.registry, pack.recipes, market.book, market.rarity,
                                Vector3i{120, 64, -300}, day++, 150, trade);
        // Overwritten on every pass, so the counter reports the size of the last day's stock, not
        // an average.
        entries = stock.size();
        benchmark::DoNotOptimize(stock.data());
    }
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_MerchantStock)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
