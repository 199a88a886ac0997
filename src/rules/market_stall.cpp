/*
 * Loads the stall's limits, prices goods on it and decides what a villager takes. StallSalePrice
 * and PickStallPurchase both measure goods with the price book's zone-adjusted value, so a markup
 * of 1 asks about what a customer holds fair. A price of 0 links them: pricing returns it for
 * worthless goods, and the purchase skips such slots.
 */
#include "rules/market_stall.h"

#include <algorithm>
#include <utility>

#include "core/file_read.h"
#include "rules/coins.h"
#include "rules/economy_file.h"

namespace game {

namespace {

constexpr std::string_view kStallDisplayName = "economy/stall.json";
// A stall asks at most this share of what a merchant charges.
constexpr float kStallShareOfMerchant = 0.95f;

// Keeps 0 for "no price" alone: 0.3 becomes 1, 2.5 rounds to the even 2, and zero, negative or NaN
// input gives 0. The negated test is what catches NaN.
std::uint64_t WholeCopperAtLeastOne(double value)
{
    if (!(value > 0.0)) {
        return 0;
    }
    return static_cast<std::uint64_t>(std::max<std::int64_t>(RoundHalfEven(value), 1));
}

}  // namespace

void LoadStallRules(const std::string& path, StallRules& rules, std::vector<std::string>& problems)
{
    // Resetting first means a missing or unreadable file leaves plain defaults, not values from an
    // earlier load.
    rules = StallRules{};
    if (!FileExists(path)) {
        return;
    }
    data::JsonValue root;
    if (!ReadEconomyFile(kStallDisplayName, path, root, problems)) {
        return;
    }
    EconomyFileContext context{kStallDisplayName, problems};
    ReadEconomyWholeNumber(context, root, "slots", rules.slots, 1.0, 8.0);
    ReadEconomyNumber(context, root, "markupMin", rules.markupMin, 0.05, 10.0);
    ReadEconomyNumber(context, root, "markupMax", rules.markupMax, 0.05, 100.0);
    ReadEconomyNumber(context, root, "markupStep", rules.markupStep, 0.01, 10.0);
    ReadEconomyNumber(context, root, "markupStart", rules.markupStart, 0.05, 100.0);
    ReadEconomyNumber(context, root, "customerRadius", rules.customerRadius, 1.0, 256.0);
    ReadEconomyNumber(context, root, "customerInterval", rules.customerInterval, 1.0, 3600.0);
    ReadEconomyNumber(context, root, "customerChance", rules.customerChance, 0.0, 1.0);
    ReadEconomyNumber(context, root, "customerTolerance", rules.customerTolerance, 1.0, 100.0);
    ReadEconomyNumber(context, root, "resendSeconds", rules.resendSeconds, 0.5, 120.0);
    // Each limit can be in range alone and still cross the other. The swap must precede the clamp,
    // which needs its lower bound first: minimum 3, maximum 2 and start 1 end as 2, 3 and 2.
    if (rules.markupMax < rules.markupMin) {
        ReportEconomyProblem(context, "'markupMax' menor que 'markupMin'; se cambian");
        std::swap(rules.markupMin, rules.markupMax);
    }
    rules.markupStart = std::clamp(rules.markupStart, rules.markupMin, rules.markupMax);
}

// Takes the lowest of the caps. With a zone value of 100, markup 1.5, materials worth 80 and a
// merchant price of 100, a crafted item goes from 150 to 120 to 95.
std::uint64_t StallSalePrice(const PriceBook& book, const ItemStack& stack, float markup)
{
    float value = book.ZoneAdjustedValue(stack) * markup;
    if (book.OriginOf(stack.item) == PriceOrigin::kRecipe) {
        value = std::min(value, markup * book.MaterialCost(stack.item));
    }
    const std::uint64_t merchant = WholeCopperAtLeastOne(book.StackValue(stack) * book.rules.buyRate);
    const float asked = std::min(kStallShareOfMerchant * static_cast<float>(merchant), value);
    return WholeCopperAtLeastOne(asked);
}

// Each priced slot with a positive value gets its own draw, then one more draw picks among the
// accepted slots. The slots are not changed, so the caller carries out the sale.
std::int32_t PickStallPurchase(const StallRules& rules, const std::vector<StallSlot>& slots, const PriceBook& book,
                               const std::function<float()>& random)
{
    std::vector<std::int32_t> accepted;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const StallSlot& slot = slots[i];
        if (slot.stack.IsEmpty() || slot.price == 0) {
            continue;
        }
        const float value = book.ZoneAdjustedValue(slot.stack);
        if (!(value > 0.0f)) {
            continue;
        }
        const float draw = random();
        const float ratio = static_cast<float>(slot.price) / value;
        float chance = 0.0f;
        if (ratio <= 1.0f) {
            chance = rules.customerChance;
        } else if (ratio < rules.customerTolerance) {
            // Falls in a straight line from full chance at ratio 1 to none at the tolerance: with
            // the defaults, ratio 1.3 gives 0.3. Getting here implies a tolerance above 1, so the
            // divisor is never 0.
            chance = (rules.customerTolerance - ratio) * rules.customerChance / (rules.customerTolerance - 1.0f);
        }
        if (chance > draw) {
            accepted.push_back(static_cast<std::int32_t>(i));
        }
    }
    if (accepted.empty()) {
        return -1;
    }
    const float scaled = random() * static_cast<float>(accepted.size());
    // With three accepted slots a draw of 0.7 gives 2.1, so entry 2. The remainder keeps the index
    // in range should the product round up to the size.
    return accepted[static_cast<std::size_t>(static_cast<std::uint64_t>(scaled) % accepted.size())];
}

}  // namespace game
