/*
 * Works out a price, an origin and a zone for each item id, then values stacks from those tables.
 * Build gathers fixed prices, zone goods, block grades and recipes into lists indexed by item id
 * and hands them to a Pricer, which fills the tables. An item with recipes is normally priced by
 * its cheapest one, which needs its ingredients priced first; the others take a base price by
 * order of precedence. The value methods read the finished tables, so Build has to run before
 * them, and again when its inputs change.
 */
#include "rules/price_book.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr std::uint8_t kNoGrade = 0xFF;
constexpr std::int32_t kNoFixedPrice = -1;
constexpr std::size_t kMaxZone = 6;

// Everything the pricing of one item reads, gathered once before the walk.
struct BuildInputs {
    // The references, spans and pointers in here belong to the book or to Build's caller, so this
    // must not outlive the call.
    const ItemRegistry& registry;
    const RecipeBook& recipes;
    const PriceRules& rules;
    std::span<const std::int32_t> itemLevels;
    std::span<const std::int32_t> zoneLevels;
    // By item id: the index of its first fixed price, of its zone good, its grade.
    std::vector<std::int32_t> fixedIndex;
    std::vector<const ZoneGood*> zoneGood;
    std::vector<std::uint8_t> grade;
    // Recipe indices by result id, as a flat list with a start per id.
    std::vector<std::uint32_t> recipeStart;
    std::vector<std::uint32_t> recipeList;
};

struct BasePrice {
    float price = 0.0f;
    PriceOrigin origin = PriceOrigin::kNone;
};

std::uint32_t ClampZone(std::uint32_t zone)
{
    return std::clamp<std::uint32_t>(zone, 1, kMaxZone);
}

std::int32_t LevelOf(const BuildInputs& in, std::uint16_t item)
{
    return item < in.itemLevels.size() ? in.itemLevels[item] : 0;
}

// The order of the tests is the precedence: coin, fixed price, zone good, block grade, loot level,
// category. With a coinRatio of 100, copper is worth 1, silver 100 and gold 10000.
BasePrice BaseItemPrice(const BuildInputs& in, std::uint16_t item)
{
    const PriceRules& rules = in.rules;
    const float ratio = static_cast<float>(rules.coinRatio);
    if (item == rules.copperCoin) {
        return {1.0f, PriceOrigin::kCoin};
    }
    if (item == rules.silverCoin) {
        return {ratio, PriceOrigin::kCoin};
    }
    if (item == rules.goldCoin) {
        return {ratio * ratio, PriceOrigin::kCoin};
    }
    if (in.fixedIndex[item] != kNoFixedPrice) {
        return {rules.items[static_cast<std::size_t>(in.fixedIndex[item])].price, PriceOrigin::kFixed};
    }
    if (const ZoneGood* good = in.zoneGood[item]) {
        return {rules.zonePrice[ClampZone(good->zone) - 1] * good->multiplier, PriceOrigin::kZone};
    }
    if (in.grade[item] != kNoGrade) {
        return {rules.gradePrice[std::min<std::size_t>(in.grade[item], kMaxZone)], PriceOrigin::kGrade};
    }
    const std::int32_t level = LevelOf(in, item);
    if (level > 0) {
        return {rules.lootBase * std::pow(static_cast<float>(level), rules.lootExp), PriceOrigin::kLoot};
    }
    const ItemDefinition* definition = in.registry.Get(item);
    if (definition == nullptr) {
        return {0.0f, PriceOrigin::kCategory};
    }
    const std::size_t category = std::min<std::size_t>(static_cast<std::size_t>(definition->category),
                                                       kCategoryPriceCount - 1);
    return {rules.categoryPrice[category], PriceOrigin::kCategory};
}

// Coins and fixed prices play no part here, so an item with a fixed price still gets its zone from
// a zone good, a grade or a level.
std::uint8_t BaseItemZone(const BuildInputs& in, std::uint16_t item)
{
    if (const ZoneGood* good = in.zoneGood[item]) {
        return static_cast<std::uint8_t>(ClampZone(good->zone));
    }
    if (in.grade[item] != kNoGrade) {
        return std::min<std::uint8_t>(in.grade[item], kMaxZone);
    }
    const std::int32_t level = LevelOf(in, item);
    if (level > 0 && !in.zoneLevels.empty()) {
        std::uint8_t zone = 1;
        const std::size_t count = std::min(in.zoneLevels.size(), kMaxZone);
        for (std::size_t i = 0; i < count; ++i) {
            // There is no break, so the last entry reached wins: with entries 1, 12, 45 and 110, a
            // level of 50 reaches the first three and gives zone 3.
            if (level >= in.zoneLevels[i]) {
                zone = static_cast<std::uint8_t>(i + 1);
            }
        }
        return zone;
    }
    return 0;
}

// One item whose recipes are being costed: where the walk stands in them.
struct PricingFrame {
    std::uint16_t item = kNoItem;
    BasePrice base;
    std::uint32_t recipe = 0;      // position in the item's recipe list
    std::uint32_t ingredient = 0;  // position in that recipe's ingredients
    float sum = 0.0f;
    std::uint8_t zone = 0;
    // A flag of its own, since 0 is a possible cost.
    bool haveCost = false;
    float bestCost = 0.0f;
    std::uint8_t bestZone = 0;
};

// Prices items in the order the pricing step would, with its recursion into
// ingredients kept on an explicit stack: a pack may chain thousands of recipes.
class Pricer {
public:
    Pricer(const BuildInputs& inputs, PriceBook& book)
        : in_(inputs), book_(book), done_(book.prices.size(), false), visiting_(book.prices.size(), false)
    {
    }

    void Price(std::uint16_t root)
    {
        if (done_[root]) {
            return;
        }
        Begin(root);
        while (!stack_.empty()) {
            Step();
        }
    }

private:
    const BuildInputs& in_;
    PriceBook& book_;
    // An item is done once the book holds its final values, and visiting while its frame is on the
    // stack. The second mark is what reveals a cycle.
    std::vector<bool> done_;
    std::vector<bool> visiting_;
    std::vector<PricingFrame> stack_;

    std::size_t RecipeCount(std::uint16_t item) const
    {
        return in_.recipeStart[item + 1u] - in_.recipeStart[item];
    }

    void Store(std::uint16_t item, float price, PriceOrigin origin, std::uint8_t zone)
    {
        book_.prices[item] = price;
        book_.origins[item] = origin;
        book_.zones[item] = zone;
        done_[item] = true;
    }

    // Prices an item at once, or opens a frame to cost its recipes.
    void Begin(std::uint16_t item)
    {
        const BasePrice base = BaseItemPrice(in_, item);
        const bool costRecipes = base.origin != PriceOrigin::kFixed && base.origin != PriceOrigin::kCoin &&
                                 RecipeCount(item) > 0 && !visiting_[item];
        if (!costRecipes) {
            Store(item, base.price, base.origin, BaseItemZone(in_, item));
            return;
        }
        visiting_[item] = true;
        PricingFrame frame;
        frame.item = item;
        frame.base = base;
        stack_.push_back(frame);
    }

    void Finish(const PricingFrame& frame)
    {
        visiting_[frame.item] = false;
        // A graded item takes the lower of its grade price and its best recipe. Any other item
        // with a usable recipe takes the recipe's cost, even when its base price is lower.
        if (!frame.haveCost || (frame.base.origin == PriceOrigin::kGrade && frame.base.price < frame.bestCost)) {
            Store(frame.item, frame.base.price, frame.base.origin, BaseItemZone(in_, frame.item));
        } else {
            Store(frame.item, frame.bestCost, PriceOrigin::kRecipe, frame.bestZone);
        }
    }

    static void NextRecipe(PricingFrame& frame)
    {
        ++frame.recipe;
        frame.ingredient = 0;
        frame.sum = 0.0f;
        frame.zone = 0;
    }

    // Does one small piece of work on the top frame: closes it, finishes a recipe or handles one
    // ingredient. Progress is kept in the frame, so the walk can leave to price an ingredient and
    // come back to the same place.
    void Step()
    {
        PricingFrame& frame = stack_.back();
        if (frame.recipe == RecipeCount(frame.item)) {
            // Copied because pop_back destroys the frame that the reference points to.
            const PricingFrame finished = frame;
            stack_.pop_back();
            Finish(finished);
            return;
        }
        const Recipe& recipe = in_.recipes.recipes[in_.recipeList[in_.recipeStart[frame.item] + frame.recipe]];
        if (frame.ingredient == recipe.ingredients.size()) {
            // Ingredients worth 10 at a markup of 1.2 cost 12, and a recipe making 4 then gives 3
            // per unit. The count is never 0 here, because Build leaves such recipes out.
            const float cost = frame.sum * in_.rules.craftMarkup / static_cast<float>(recipe.count);
            // On a tie the recipe earlier in the book stays, along with its zone.
            if (!frame.haveCost || cost < frame.bestCost) {
                frame.haveCost = true;
                frame.bestCost = cost;
                frame.bestZone = frame.zone;
            }
            NextRecipe(frame);
            return;
        }
        const RecipeIngredient& ingredient = recipe.ingredients[frame.ingredient];
        if (ingredient.item >= book_.prices.size()) {
            ++frame.ingredient;  // priced 0, zone 0
            return;
        }
        // Say A and B are each made from one of the other and have no other recipe. Pricing A
        // opens B, whose recipe is dropped here, so B keeps its base price of, say, 4; at a markup
        // of 1.5, A then costs 6. Which of the two is reached first therefore decides the outcome.
        if (visiting_[ingredient.item] && !done_[ingredient.item]) {
            NextRecipe(frame);  // the recipe would close a cycle
            return;
        }
        if (!done_[ingredient.item]) {
            Begin(ingredient.item);  // `frame` may move; this step runs again once it is priced
            return;
        }
        frame.sum += static_cast<float>(ingredient.count) * book_.prices[ingredient.item];
        frame.zone = std::max(frame.zone, book_.zones[ingredient.item]);
        ++frame.ingredient;
    }
};

}  // namespace

std::string_view PriceOriginName(PriceOrigin origin)
{
    static constexpr std::string_view kNames[] = {"",      "receta", "fijo",   "botín",
                                                  "grado", "categoría", "moneda", "zona"};
    // The value indexes the table, so the names must stay in the order of the enumerators; a value
    // past the end gives an empty view.
    const auto index = static_cast<std::size_t>(origin);
    return index < std::size(kNames) ? kNames[index] : std::string_view();
}

void PriceBook::Build(const ItemRegistry& registry, const RecipeBook& recipes, const PriceRules& priceRules,
                      std::span<const std::int32_t> itemLevels, const BlockGrades* blockGrades,
                      std::span<const ZoneGood> zoneGoods, std::span<const std::int32_t> zoneLevels)
{
    // Copied first, because the build inputs below refer to this member and not to the caller's
    // rules.
    rules = priceRules;
    const std::size_t n = registry.Count();
    prices.assign(n, -1.0f);
    origins.assign(n, PriceOrigin::kNone);
    zones.assign(n, 0);

    BuildInputs in{registry, recipes, rules, itemLevels, zoneLevels, {}, {}, {}, {}, {}};
    in.fixedIndex.assign(n, kNoFixedPrice);
    // Walked backwards so that the first of several entries for an item is written last and wins.
    for (std::size_t i = rules.items.size(); i-- > 0;) {
        if (rules.items[i].item < n) {
            in.fixedIndex[rules.items[i].item] = static_cast<std::int32_t>(i);
        }
    }
    in.zoneGood.assign(n, nullptr);
    for (const ZoneGood& good : zoneGoods) {
        // Of several entries for an item the lowest zone wins, and the first of them on a tie.
        if (good.item < n && (in.zoneGood[good.item] == nullptr || good.zone < in.zoneGood[good.item]->zone)) {
            in.zoneGood[good.item] = &good;
        }
    }
    in.grade.assign(n, kNoGrade);
    if (blockGrades != nullptr) {
        for (std::uint32_t block = 0; block < blockGrades->size(); ++block) {
            const std::uint16_t item = registry.ItemForBlock(block);
            if (item < n) {
                // An item that stands for several blocks takes the lowest of their grades: 3 and 1
                // give 1. kNoGrade is the highest byte, so a real grade replaces it.
                in.grade[item] = std::min(in.grade[item], (*blockGrades)[block]);
            }
        }
    }
    // Recipes by result, in book order, counted first so one flat list holds them all.
    in.recipeStart.assign(n + 1, 0);
    for (const Recipe& recipe : recipes.recipes) {
        if (recipe.result < n && recipe.count != 0) {
            // Counted one place to the right, so that the running sum below turns counts into
            // starts: 2, 0 and 1 recipes give 0, 2, 2, 3.
            ++in.recipeStart[recipe.result + 1u];
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        in.recipeStart[i + 1] += in.recipeStart[i];
    }
    in.recipeList.resize(in.recipeStart[n]);
    // The next free place of each item. It is a copy because the starts must stay intact for the
    // Pricer.
    std::vector<std::uint32_t> filled(in.recipeStart.begin(), in.recipeStart.end() - 1);
    for (std::uint32_t r = 0; r < recipes.recipes.size(); ++r) {
        const Recipe& recipe = recipes.recipes[r];
        // This has to be the same test as in the counting pass, or items would write into each
        // other's ranges.
        if (recipe.result < n && recipe.count != 0) {
            in.recipeList[filled[recipe.result]++] = r;
        }
    }

    Pricer pricer(in, *this);
    for (std::size_t item = 0; item < n; ++item) {
        pricer.Price(static_cast<std::uint16_t>(item));
    }
}

float PriceBook::StackValue(const ItemStack& stack) const
{
    if (stack.IsEmpty()) {
        return 0.0f;
    }
    // The value is that of one unit; the stack's count is not multiplied in. A price of 100, a
    // rarity multiplier of 1.5 and level 2 at 0.1 per level give 100 * 1.5 * 1.2 = 180.
    float value = PriceOf(stack.item);
    if (stack.rarity != 0 && !rules.rarityMult.empty()) {
        value *= rules.rarityMult[std::min<std::size_t>(stack.rarity, rules.rarityMult.size() - 1)];
    }
    return value * (1.0f + static_cast<float>(stack.level) * rules.upgradePerLevel);
}

bool PriceBook::IsBeyondZone(const ItemStack& stack) const
{
    // Added in 64 bits so that a large margin cannot overflow. In zone 2 with a margin of 1 the
    // reach is 3, so an item of zone 4 is beyond it. A currentZone of 0 turns the test off.
    const std::uint64_t reach = static_cast<std::uint64_t>(currentZone) +
                                static_cast<std::uint64_t>(std::max(rules.sellZoneMargin, 0));
    return currentZone != 0 && !stack.IsEmpty() && ZoneOf(stack.item) > reach;
}

float PriceBook::ZoneAdjustedValue(const ItemStack& stack) const
{
    const float value = StackValue(stack);
    if (!IsBeyondZone(stack)) {
        return value;
    }
    const std::uint64_t reach = static_cast<std::uint64_t>(currentZone) +
                                static_cast<std::uint64_t>(std::max(rules.sellZoneMargin, 0));
    // Both zones are at least 1 at this point, since IsBeyondZone requires a currentZone other
    // than 0 and an item above the reach, so the subtractions below do not wrap.
    const std::size_t near = static_cast<std::size_t>(std::min<std::uint64_t>(reach, kMaxZone));
    const std::size_t far = std::min<std::size_t>(ZoneOf(stack.item), kMaxZone);
    // With zone prices of 40 at the reach and 640 at the item's zone, a value of 800 comes down to
    // 50.
    return value * rules.zonePrice[near - 1] / rules.zonePrice[far - 1];
}

float PriceBook::MaterialCost(std::uint16_t item) const
{
    if (item >= prices.size()) {
        return 0.0f;
    }
    // Takes the markup back out: 12 at a markup of 1.2 gives 10. A markup under 1 counts as 1, so
    // the division cannot raise the price.
    return prices[item] / std::max(rules.craftMarkup, 1.0f);
}

}  // namespace game
