/*
 * Counts, pays out and receives money held as coin items or as a copper total in the purse.
 * Denominations supplies each coin's worth for counting and for splitting an amount, largest coin
 * first. While a purse is in use, SpendCoins and GiveCoins work on its total; otherwise they take
 * the coins out of a copy of the inventory, lay the new total into it with LayCoins and keep the
 * copy only if that works out. Sums and products saturate instead of wrapping. The rest words an
 * amount and prices a stack for sale.
 */
#include "rules/coins.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

constexpr std::uint64_t kCopperMax = std::numeric_limits<std::uint64_t>::max();
// Coins placed per portion of one denomination.
constexpr std::uint64_t kCoinPortion = 60000;

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b)
{
    // Compares against the room left, since a + b itself could wrap.
    return kCopperMax - a < b ? kCopperMax : a + b;
}

std::uint64_t SaturatingMultiply(std::uint64_t a, std::uint64_t b)
{
    // The division detects overflow before multiplying; a zero b is ruled out first because it
    // would divide by zero.
    return (b != 0 && a > kCopperMax / b) ? kCopperMax : a * b;
}

struct Denomination {
    std::uint16_t item = kNoItem;
    std::uint64_t value = 0;
};

// Gold, silver and copper, in that order.
std::array<Denomination, 3> Denominations(const PriceRules& rules)
{
    // A ratio below 1 is raised to 1 so no coin is worth 0, which callers divide by. With 100 the
    // values are 10000, 100 and 1.
    const std::uint64_t ratio = static_cast<std::uint64_t>(std::max(rules.coinRatio, 1));
    return {{{rules.goldCoin, ratio * ratio}, {rules.silverCoin, ratio}, {rules.copperCoin, 1}}};
}

// The copper value of one coin of that item; 0 for an item that is no coin.
std::uint64_t CoinValue(const PriceRules& rules, std::uint16_t item)
{
    for (const Denomination& coin : Denominations(rules)) {
        // Denominations without an item are skipped, or a stack holding kNoItem would count as
        // money.
        if (coin.item != kNoItem && coin.item == item) {
            return coin.value;
        }
    }
    return 0;
}

bool PurseInUse(const Inventory& inventory)
{
    return inventory.coinValues[0] != 0 || inventory.coinValues[1] != 0 || inventory.coinValues[2] != 0;
}

// The purse's value of a coin item, 0 when the purse does not take it.
std::uint64_t PurseValue(const Inventory& inventory, std::uint16_t item)
{
    for (std::size_t kind = 0; kind < inventory.coinItems.size(); ++kind) {
        if (inventory.coinItems[kind] == item && inventory.coinValues[kind] != 0) {
            return inventory.coinValues[kind];
        }
    }
    return 0;
}

bool IsPlainCoinStack(const ItemStack& slot, std::uint16_t coin)
{
    // Coins merge only into stacks that are plain and carry no affixes, so a special stack keeps
    // its own count.
    return !slot.IsEmpty() && slot.item == coin && slot.IsPlain() && slot.affixes == decltype(slot.affixes){};
}

// Places up to `count` coins into the main slots and the backpack: first topping up
// plain coin stacks, then filling empty slots. Returns how many were placed.
std::uint64_t PlaceInSlots(Inventory& inventory, std::uint16_t coin, std::uint64_t count, std::uint32_t maxStack)
{
    // Clamped so that a large backpackSize cannot carry the loop beyond the backpack's slots.
    const std::uint32_t backpackEnd = kBackpackFirstSlot + std::min(inventory.backpackSize, kBackpackMaxSlots);
    const std::uint32_t ranges[2][2] = {{0, kBackpackFirstSlot}, {kBackpackFirstSlot, backpackEnd}};
    std::uint64_t left = count;
    // The first pass goes through both ranges before the second opens an empty slot, so coins
    // gather in existing stacks.
    for (int pass = 0; pass < 2 && left > 0; ++pass) {
        for (const auto& range : ranges) {
            for (std::uint32_t i = range[0]; i < range[1] && left > 0; ++i) {
                ItemStack& slot = inventory.slots[i];
                if (pass == 0 && IsPlainCoinStack(slot, coin) && slot.count < maxStack) {
                    const std::uint64_t moved = std::min<std::uint64_t>(left, maxStack - slot.count);
                    slot.count = static_cast<std::uint16_t>(slot.count + moved);
                    left -= moved;
                } else if (pass == 1 && slot.IsEmpty()) {
                    slot.Clear();
                    slot.item = coin;
                    const std::uint64_t placed = std::min<std::uint64_t>(left, maxStack);
                    slot.count = static_cast<std::uint16_t>(placed);
                    left -= placed;
                }
            }
        }
    }
    return count - left;
}

// Places one portion of coins; returns how many were placed.
std::uint64_t PlacePortion(Inventory& inventory, std::uint16_t coin, std::uint64_t count,
                           const ItemRegistry& registry)
{
    const std::uint64_t purseValue = PurseValue(inventory, coin);
    // The purse takes the whole portion at its own value per coin, so it never runs short of room.
    if (purseValue != 0) {
        inventory.purse = SaturatingAdd(inventory.purse, SaturatingMultiply(count, purseValue));
        return count;
    }
    const ItemDefinition* definition = registry.Get(coin);
    if (definition == nullptr) {
        return 0;
    }
    const std::uint32_t maxStack = std::max<std::uint32_t>(definition->maxStack, 1);
    std::uint64_t left = count;
    if (inventory.pouchSize != 0 && inventory.pouchItems.Test(coin)) {
        // TopUpPouch hands back what it could not place, and only that goes on to the other slots.
        left = inventory.TopUpPouch(coin, static_cast<std::uint32_t>(left), maxStack,
                                    kPouchFirstSlot + std::min(inventory.pouchSize, kPouchMaxSlots));
    }
    left -= PlaceInSlots(inventory, coin, left, maxStack);
    return count - left;
}

}  // namespace

std::uint64_t CoinsHeld(const Inventory& inventory, const PriceRules& rules)
{
    std::uint64_t held = inventory.purse;
    for (const ItemStack& slot : inventory.slots) {
        if (!slot.IsEmpty()) {
            held = SaturatingAdd(held, SaturatingMultiply(slot.count, CoinValue(rules, slot.item)));
        }
    }
    return held;
}

void ClearCoinStacks(std::array<ItemStack, kInventorySlots>& slots, const PriceRules& rules)
{
    for (ItemStack& slot : slots) {
        if (!slot.IsEmpty() && CoinValue(rules, slot.item) != 0) {
            slot.Clear();
        }
    }
}

std::uint64_t LayCoins(Inventory& inventory, std::uint64_t amount, const PriceRules& rules,
                       const ItemRegistry& registry)
{
    std::uint64_t leftOver = 0;
    for (const Denomination& coin : Denominations(rules)) {
        if (coin.item == kNoItem) {
            continue;  // its share stays in the amount for the next coin
        }
        // At ratio 100, 12345 splits into 1 gold, 23 silver and 45 copper.
        std::uint64_t n = amount / coin.value;
        amount %= coin.value;
        while (n > 0) {
            const std::uint64_t portion = std::min(n, kCoinPortion);
            const std::uint64_t placed = PlacePortion(inventory, coin.item, portion, registry);
            n -= placed;
            // A short portion means there is no more room for this coin. Its unplaced value is
            // noted and the loop moves on, as smaller coins may still fit their own stacks.
            if (placed < portion) {
                leftOver = SaturatingAdd(leftOver, SaturatingMultiply(n, coin.value));
                break;
            }
        }
    }
    // `amount` is nonzero here only when no coin of value 1 has an item, so both remainders count
    // as not placed.
    return SaturatingAdd(amount, leftOver);
}

bool SpendCoins(Inventory& inventory, std::uint64_t amount, const PriceRules& rules, const ItemRegistry& registry)
{
    if (PurseInUse(inventory)) {
        inventory.ConvertCoins();
        if (inventory.purse < amount) {
            return false;
        }
        inventory.purse -= amount;
        return true;
    }
    const std::uint64_t held = CoinsHeld(inventory, rules);
    if (held < amount) {
        return false;
    }
    // The change is laid out on a copy, so a failure leaves the real slots untouched. Paying 1 out
    // of a single gold coin at ratio 100 leaves 9999, which needs room for 99 silver and 99 copper
    // where one slot was enough.
    Inventory copy = inventory;
    ClearCoinStacks(copy.slots, rules);
    copy.purse = 0;  // a purse not in use is counted in `held` and laid out as coins
    if (LayCoins(copy, held - amount, rules, registry) != 0) {
        return false;
    }
    inventory = std::move(copy);
    return true;
}

std::uint64_t GiveCoins(Inventory& inventory, std::uint64_t amount, const PriceRules& rules,
                        const ItemRegistry& registry)
{
    if (PurseInUse(inventory)) {
        inventory.ConvertCoins();
        inventory.purse = SaturatingAdd(inventory.purse, amount);
        return 0;
    }
    Inventory copy = inventory;
    const std::uint64_t held = CoinsHeld(copy, rules);
    ClearCoinStacks(copy.slots, rules);
    copy.purse = 0;  // counted in `held`, laid out as coins
    const std::uint64_t leftOver = LayCoins(copy, SaturatingAdd(amount, held), rules, registry);
    // More left over than was given means coins already owned no longer fit. The copy is dropped
    // and the whole amount is returned as not placed.
    if (leftOver > amount) {
        return amount;
    }
    inventory = std::move(copy);
    return leftOver;
}

std::vector<ItemStack> MakeCoinStacks(std::uint64_t amount, const PriceRules& rules, const ItemRegistry& registry)
{
    std::vector<ItemStack> stacks;
    for (const Denomination& coin : Denominations(rules)) {
        if (coin.item == kNoItem) {
            continue;
        }
        std::uint64_t n = amount / coin.value;
        amount %= coin.value;
        const ItemDefinition* definition = registry.Get(coin.item);
        // At least 1, since a stack of 0 would never bring `n` down and the loop would not end.
        const std::uint64_t maxStack = definition != nullptr && definition->maxStack != 0 ? definition->maxStack : 1;
        while (n > 0) {
            ItemStack stack;
            stack.item = coin.item;
            stack.count = static_cast<std::uint16_t>(std::min(n, maxStack));
            n -= stack.count;
            stacks.push_back(std::move(stack));
        }
    }
    return stacks;
}

std::string CoinText(std::uint64_t amount, const PriceRules& rules)
{
    const std::uint64_t ratio = static_cast<std::uint64_t>(std::max(rules.coinRatio, 1));
    const std::uint64_t gold = amount / (ratio * ratio);
    const std::uint64_t silver = (amount % (ratio * ratio)) / ratio;
    const std::uint64_t copper = amount % ratio;
    std::vector<std::string> parts;
    if (gold > 0) {
        parts.push_back(std::to_string(gold) + " de oro");
    }
    if (silver > 0) {
        parts.push_back(std::to_string(silver) + " de plata");
    }
    if (copper > 0 || parts.empty()) {
        parts.push_back(std::to_string(copper) + " de cobre");
    }
    std::string text = parts[0];
    for (std::size_t i = 1; i < parts.size(); ++i) {
        text += i + 1 == parts.size() ? " y " : ", ";
        text += parts[i];
    }
    return text;
}

std::int64_t RoundHalfEven(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 as a double; anything at or past it is clamped before the conversion.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    // -2^63 itself fits the type, so only values below it are clamped.
    if (value < -kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    const double whole = std::floor(value);
    const double fraction = value - whole;
    double rounded = whole;
    // A tie goes up only when the floor is odd: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
        rounded = whole + 1.0;
    }
    return rounded >= kLimit ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(rounded);
}

std::int64_t SellPrice(const PriceBook& book, const ItemStack& stack)
{
    const PriceRules& rules = book.rules;
    if (!stack.IsEmpty() && CoinValue(rules, stack.item) != 0) {
        return 0;
    }
    const bool crafted = book.OriginOf(stack.item) == PriceOrigin::kRecipe;
    float value = book.ZoneAdjustedValue(stack) * (crafted ? rules.craftSellRate : rules.sellRate);
    // The crafted price is capped at the material cost times the ordinary sell rate, so a high
    // craftSellRate cannot lift it past that.
    if (crafted) {
        value = std::min(value, book.MaterialCost(stack.item) * rules.sellRate);
    }
    // Also catches negative values, so the price is never below 0; NaN passes this test and
    // becomes 0 in RoundHalfEven.
    if (value < 0.5f) {
        return 0;
    }
    return RoundHalfEven(value);
}

}  // namespace game
