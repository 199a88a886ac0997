/*
 * Checks a player stall from its settings to a sale: reading the rules from JSON, capping the
 * price of an item, and deciding what a customer buys. The loading tests go through a real
 * temporary file, while the others use a small price book built in memory. Customer choices take
 * their random numbers from a fixed list, so the outcome and the number of draws are both exact.
 */
#include "rules/market_stall.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

struct Loaded {
    game::StallRules rules;
    std::vector<std::string> problems;
};

Loaded LoadStall(const char* json)
{
    // The folder lives until this function returns, so the file has to be read before then; the
    // result holds no reference to it.
    TempFolder folder;
    const std::string path = folder.File("economy/stall.json");
    WriteBytes(path, json);
    Loaded loaded;
    game::LoadStallRules(path, loaded.rules, loaded.problems);
    return loaded;
}

TEST(StallRules, BadValuesKeepTheirDefaultsAndTheMarkupsAreOrdered)
{
    // The swap comes before the start value is limited: 5 is cut to the new maximum of 2, without
    // a message. Fractional slots are cut down, 3.9 to 3.
    const Loaded swapped = LoadStall(R"({"markupMin": 2, "markupMax": 1, "markupStart": 5, "slots": 3.9})");
    EXPECT_EQ(swapped.problems,
              std::vector<std::string>{"economy/stall.json: 'markupMax' menor que 'markupMin'; se cambian"});
    EXPECT_FLOAT_EQ(swapped.rules.markupMin, 1.0f);
    EXPECT_FLOAT_EQ(swapped.rules.markupMax, 2.0f);
    EXPECT_FLOAT_EQ(swapped.rules.markupStart, 2.0f);
    EXPECT_EQ(swapped.rules.slots, 3);

    // A value of the wrong type gets the same message as one out of range. 1e300 is too large for
    // a float and is reported like any other excess.
    const Loaded bad = LoadStall(R"({"slots": 9, "customerRadius": 1e300, "resendSeconds": "5", "markupStart": 0.1})");
    const std::vector<std::string> expected = {
        "economy/stall.json: 'slots' debe estar entre 1 y 8; se usa el valor por defecto",
        "economy/stall.json: 'customerRadius' debe estar entre 1 y 256; se usa el valor por defecto",
        "economy/stall.json: 'resendSeconds' debe estar entre 0.5 y 120; se usa el valor por defecto",
    };
    EXPECT_EQ(bad.problems, expected);
    EXPECT_EQ(bad.rules.slots, 8);
    EXPECT_FLOAT_EQ(bad.rules.customerRadius, 32.0f);
    EXPECT_FLOAT_EQ(bad.rules.markupStart, 0.5f);  // raised to markupMin

    const Loaded broken = LoadStall("{");
    ASSERT_EQ(broken.problems.size(), 1u);
    // Checks just the start of the message, file with line and column, since the rest is the
    // parser's wording.
    EXPECT_EQ(broken.problems[0].rfind("economy/stall.json:1:2: ", 0), 0u) << broken.problems[0];
}

// Items 0 (plain, 100), 1 (crafted, 11.5 from materials of 10), 2 (unpriced).
game::PriceBook StallBook()
{
    game::PriceBook book;
    // The three lists run in parallel, indexed by item number, and must keep the same length.
    book.prices = {100.0f, 11.5f, 0.0f};
    book.origins = {game::PriceOrigin::kCategory, game::PriceOrigin::kRecipe, game::PriceOrigin::kNone};
    book.zones = {0, 0, 0};
    return book;
}

game::ItemStack One(std::uint16_t item)
{
    game::ItemStack stack;
    stack.item = item;
    stack.count = 1;
    return stack;
}

TEST(StallPrice, NeverAboveNinetyFivePercentOfAMerchantNorTheMarkupOnMaterials)
{
    game::PriceBook book = StallBook();
    EXPECT_EQ(game::StallSalePrice(book, One(0), 0.5f), 50u);
    EXPECT_EQ(game::StallSalePrice(book, One(0), 3.0f), 95u);     // a merchant asks 100
    // The plain markup would give 34.5, and the merchant's 12 is 11.5 rounded. 95 % of 12 is 11.4,
    // cut to 11.
    EXPECT_EQ(game::StallSalePrice(book, One(1), 3.0f), 11u);     // 95 % of the merchant's 12
    EXPECT_EQ(game::StallSalePrice(book, One(2), 3.0f), 0u);
    EXPECT_EQ(game::StallSalePrice(book, game::ItemStack{}, 3.0f), 0u);
    // Lifts the merchant's cap out of the way: 95 % of 115 is about 109, so the limit on materials
    // decides.
    book.rules.buyRate = 10.0f;
    EXPECT_EQ(game::StallSalePrice(book, One(1), 3.0f), 30u);     // 3 times materials of 10
}

// Draws from a list, counting how many were taken.
struct CountedDraws {
    std::vector<float> values;
    // Shared, because std::function copies the lambda; every copy must advance the same counter.
    std::shared_ptr<std::size_t> taken = std::make_shared<std::size_t>(0);

    std::function<float()> Source() const
    {
        // Taking more draws than listed makes at() throw, which fails the test.
        return [values = values, taken = taken] { return values.at((*taken)++); };
    }
};

TEST(StallCustomer, TheChanceFallsWithThePriceAndOneAcceptedSlotIsPicked)
{
    const game::PriceBook book = StallBook();
    const game::StallRules rules;
    struct Case {
        std::uint64_t price;
        float draw;
        bool bought;
    };
    const Case cases[] = {
        {100, 0.59f, true},   // at its value: 0.6
        {100, 0.6f, false},
        {130, 0.29f, true},   // at 1.3 times: (1.6 - 1.3) * 0.6 / 0.6 = 0.3
        {130, 0.31f, false},
        {160, 0.0f, false},   // at the tolerance: 0
        {50, 0.59f, true},
    };
    for (const Case& c : cases) {
        const std::vector<game::StallSlot> slots = {{One(0), c.price}};
        const CountedDraws draws{{c.draw, 0.0f}};
        EXPECT_EQ(game::PickStallPurchase(rules, slots, book, draws.Source()), c.bought ? 0 : -1) << c.price;
        // One draw decides on the slot and a second picks among the accepted ones, even if there
        // is just one. A refusal leaves the second untaken.
        EXPECT_EQ(*draws.taken, c.bought ? 2u : 1u);
    }

    game::StallRules strict;
    // At a tolerance of 1 the slope would divide by 1 - 1 = 0; a price above value must still be
    // refused, even with the lowest draw.
    strict.customerTolerance = 1.0f;
    const CountedDraws never{{0.0f}};
    EXPECT_EQ(game::PickStallPurchase(strict, {{One(0), 101}}, book, never.Source()), -1);

    // Empty, unpriced, not for sale: no draws at all.
    const CountedDraws none{{}};
    const std::vector<game::StallSlot> unsellable = {{game::ItemStack{}, 10}, {One(2), 10}, {One(0), 0}};
    EXPECT_EQ(game::PickStallPurchase(rules, unsellable, book, none.Source()), -1);
    EXPECT_EQ(*none.taken, 0u);

    const std::vector<game::StallSlot> three = {{One(0), 100}, {One(0), 150}, {One(0), 90}};
    // The first three draws go to the slots in order. At 1.5 times its value slot 1 has a chance
    // of 0.1, so 0.9 refuses it. The last draw, 0.5 of two accepted slots, gives the second, and
    // the result is its index in the stall.
    const CountedDraws picks{{0.1f, 0.9f, 0.1f, 0.5f}};
    EXPECT_EQ(game::PickStallPurchase(rules, three, book, picks.Source()), 2);  // second of slots 0 and 2
}

}  // namespace
