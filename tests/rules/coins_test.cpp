/*
 * Counts, pays, gives and words amounts of money, and works out what a merchant pays. An amount is
 * a single number of copper: 100 make a silver and 10000 a gold. The wallet fixture holds coins
 * either as stacks in slots or, once the coin items are set on the inventory, in a purse, and the
 * tests cover both. Functions that hand out coins return the amount that found no place, so 0
 * means everything was taken.
 */
#include "rules/coins.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "economy_test_items.h"

namespace {

using economy_test::Item;

// These values must match the order in which the wallet registers its items, since they are used
// directly as item ids.
enum Id : std::uint16_t { kCopper, kSilver, kGold, kStone, kPlank, kTable, kCount };

struct Wallet {
    game::ItemRegistry registry;
    game::PriceRules rules;
    game::Inventory inventory;

    explicit Wallet(bool withCopper = true)
    {
        // The first item is registered under another name instead of being left out, so silver,
        // gold and the rest keep their ids.
        const char* copper = withCopper ? "copper_coin" : "copper_gone";
        economy_test::Register(registry, {Item(copper, game::ItemCategory::kMaterial, 999),
                                          Item("silver_coin", game::ItemCategory::kMaterial, 999),
                                          Item("gold_coin", game::ItemCategory::kMaterial, 999),
                                          Item("stone", game::ItemCategory::kBlock), Item("plank"), Item("table")});
        rules.copperCoin = withCopper ? std::uint16_t{kCopper} : game::kNoItem;
        rules.silverCoin = kSilver;
        rules.goldCoin = kGold;
    }

    // Writes the slot directly, past any stacking rule, replacing what was there.
    void Put(std::uint32_t slot, std::uint16_t item, std::uint16_t count)
    {
        inventory.slots[slot].item = item;
        inventory.slots[slot].count = count;
    }

    std::uint32_t CountOf(std::uint16_t item) const
    {
        std::uint32_t count = 0;
        for (const game::ItemStack& slot : inventory.slots) {
            count += slot.item == item ? slot.count : 0;
        }
        return count;
    }
};

TEST(Coins, HeldCountsThePurseAndEveryCoinSlot)
{
    Wallet w;
    w.Put(0, kGold, 5);
    w.Put(20, kSilver, 3);
    w.Put(35, kCopper, 7);
    w.Put(3, kStone, 50);
    // 5 * 10000 + 3 * 100 + 7 = 50307; the stones add nothing.
    EXPECT_EQ(game::CoinsHeld(w.inventory, w.rules), 50307u);
    // Adding the slots to this purse would wrap around to a small number; the total stops at the
    // maximum instead.
    w.inventory.purse = std::numeric_limits<std::uint64_t>::max() - 10;
    EXPECT_EQ(game::CoinsHeld(w.inventory, w.rules), std::numeric_limits<std::uint64_t>::max());
}

TEST(Coins, PayingRelaysTheChangeInTheLargestCoins)
{
    Wallet w;
    w.Put(4, kGold, 1);
    // The gold coin is broken up: 10000 - 1 = 9999, laid out again as 99 silver and 99 copper.
    EXPECT_TRUE(game::SpendCoins(w.inventory, 1, w.rules, w.registry));
    EXPECT_EQ(w.CountOf(kGold), 0u);
    EXPECT_EQ(w.CountOf(kSilver), 99u);
    EXPECT_EQ(w.CountOf(kCopper), 99u);

    const game::Inventory before = w.inventory;
    // One copper more than is held: the payment is refused and the coins stay as they were.
    EXPECT_FALSE(game::SpendCoins(w.inventory, 10000, w.rules, w.registry));
    EXPECT_EQ(w.CountOf(kSilver), 99u);
    EXPECT_TRUE(game::SpendCoins(w.inventory, 9999, w.rules, w.registry));
    EXPECT_EQ(game::CoinsHeld(w.inventory, w.rules), 0u);
    for (const game::ItemStack& slot : w.inventory.slots) {
        EXPECT_TRUE(slot.IsEmpty());
    }
}

TEST(Coins, GivingIntoAFullInventoryKeepsWhatFitsOrChangesNothing)
{
    Wallet w;
    for (std::uint32_t slot = 0; slot < game::kBackpackFirstSlot; ++slot) {
        w.Put(slot, kStone, 1);
    }
    // Stones fill only the slots before `kBackpackFirstSlot`, and still no coin is placed, so the
    // slots after them do not count as room here.
    EXPECT_EQ(game::GiveCoins(w.inventory, 250, w.rules, w.registry), 250u);
    EXPECT_EQ(game::CoinsHeld(w.inventory, w.rules), 0u);

    w.Put(10, kSilver, 1);  // one slot of silver with room: 100 fits, 50 copper do not
    // 250 is 2 silver and 50 copper. The silver joins the stack, making 3, and the copper without
    // a slot comes back as 50.
    EXPECT_EQ(game::GiveCoins(w.inventory, 250, w.rules, w.registry), 50u);
    EXPECT_EQ(w.CountOf(kSilver), 3u);
    EXPECT_EQ(w.CountOf(kCopper), 0u);
}

TEST(Coins, APurseInUseTakesEveryAmountAndSaturates)
{
    Wallet w;
    w.inventory.SetCoinItems(kCopper, kSilver, kGold, 100);
    w.Put(7, kSilver, 2);
    w.Put(8, kStone, 2);
    // Giving also sweeps the loose coins into the purse: 2 silver are 200, plus 5 makes 205. Slot
    // 7 is emptied and the stones stay.
    EXPECT_EQ(game::GiveCoins(w.inventory, 5, w.rules, w.registry), 0u);
    EXPECT_EQ(w.inventory.purse, 205u);
    EXPECT_TRUE(w.inventory.slots[7].IsEmpty());
    EXPECT_EQ(w.inventory.slots[8].count, 2);
    EXPECT_FALSE(game::SpendCoins(w.inventory, 206, w.rules, w.registry));
    EXPECT_TRUE(game::SpendCoins(w.inventory, 200, w.rules, w.registry));
    EXPECT_EQ(w.inventory.purse, 5u);
    // What goes past the maximum is not reported as left over: the result is 0 and the purse stays
    // full.
    EXPECT_EQ(game::GiveCoins(w.inventory, std::numeric_limits<std::uint64_t>::max(), w.rules, w.registry), 0u);
    EXPECT_EQ(w.inventory.purse, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(game::LayCoins(w.inventory, 12345, w.rules, w.registry), 0u);
    EXPECT_EQ(w.inventory.purse, std::numeric_limits<std::uint64_t>::max());
}

TEST(Coins, AMissingCoinLeavesItsShareOver)
{
    Wallet w(false);
    // 10250 is 1 gold, 2 silver and 50 copper; with no copper item the last 50 are returned.
    EXPECT_EQ(game::LayCoins(w.inventory, 10250, w.rules, w.registry), 50u);
    EXPECT_EQ(w.CountOf(kGold), 1u);
    EXPECT_EQ(w.CountOf(kSilver), 2u);
    // This call returns only stacks, so the 50 copper of 250 simply do not appear.
    const std::vector<game::ItemStack> stacks = game::MakeCoinStacks(250, w.rules, w.registry);
    ASSERT_EQ(stacks.size(), 1u);
    EXPECT_EQ(stacks[0].item, kSilver);
    EXPECT_EQ(stacks[0].count, 2);
}

TEST(Coins, CoinStacksSplitAtTheMaximumStack)
{
    Wallet w;
    // 2000 gold split into 999 + 999 + 2, followed by 3 silver and 1 copper: largest coin first.
    const std::vector<game::ItemStack> stacks = game::MakeCoinStacks(2000 * 10000 + 301, w.rules, w.registry);
    ASSERT_EQ(stacks.size(), 5u);
    EXPECT_EQ(stacks[0].count, 999);
    EXPECT_EQ(stacks[1].count, 999);
    EXPECT_EQ(stacks[2].count, 2);
    EXPECT_EQ(stacks[3].item, kSilver);
    EXPECT_EQ(stacks[3].count, 3);
    EXPECT_EQ(stacks[4].item, kCopper);
    EXPECT_EQ(stacks[4].count, 1);
}

TEST(Coins, TextNamesEachCoinThatIsThere)
{
    // Default rules name no coin items here, so the wording does not depend on them.
    const game::PriceRules rules;
    const struct {
        std::uint64_t amount;
        const char* text;
    } cases[] = {
        {12345, "1 de oro, 23 de plata y 45 de cobre"},
        {0, "0 de cobre"},
        {10000, "1 de oro"},
        {101, "1 de plata y 1 de cobre"},
        {10045, "1 de oro y 45 de cobre"},
        {std::numeric_limits<std::uint64_t>::max(), "1844674407370955 de oro, 16 de plata y 15 de cobre"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::CoinText(c.amount, rules), c.text);
    }
}

TEST(Coins, AMerchantPaysTheSellRateAndCraftedItemsAtMostTheirMaterials)
{
    Wallet w;
    game::PriceBook book;
    book.rules = w.rules;
    // Prices, origins and zones are all indexed by item id, so their order follows the enum and
    // each needs `kCount` entries.
    book.prices = {1, 100, 10000, 10, 2, 115};
    book.origins.assign(kCount, game::PriceOrigin::kCategory);
    book.origins[kTable] = game::PriceOrigin::kRecipe;
    book.zones.assign(kCount, 0);
    const struct {
        std::uint16_t item;
        float price;
        std::int64_t paid;
    } cases[] = {
        {kStone, 10, 2},  // 2.5 rounds to even
        {kPlank, 2, 0},   // 0.5 rounds to 0
        {kPlank, 1, 0},   // 0.25 is below 0.5
        {kPlank, 14, 4},  // 3.5 rounds to 4
        {kTable, 115, 12},  // min(11.5, 25) = 11.5 rounds to 12
        {kGold, 10000, 0},
    };
    for (const auto& c : cases) {
        // A category item earns a quarter of its price, with halves rounded to the even number. A
        // quarter of 115 would be 28.75, but the recipe origin brings the table down to 11.5, paid
        // as 12. Coins earn nothing.
        book.prices[c.item] = c.price;
        game::ItemStack stack;
        stack.item = c.item;
        // The result is for one item: a stack of 3 stones at price 10 still gives 2.
        stack.count = 3;
        EXPECT_EQ(game::SellPrice(book, stack), c.paid) << c.item << " at " << c.price;
    }
}

}  // namespace
