/*
 * Checks buying from and selling to a merchant, the stock each counter keeps, and the names and
 * keys derived from counters. The trading tests prepare a TradeRig, take a TradeContext from it,
 * let ConfigureTradePanel fill the rows and then send a button press through ApplyTradeAction.
 * That order matters, because a press names a row, and the panel's sources list turns it into a
 * stock entry or an inventory slot. Results are read back from the rig: purse, items, messages and
 * status.
 */
#include "session/play/trade/merchant_trade.h"

#include <gtest/gtest.h>

#include "session/view/trade/trade_panel_steps.h"
#include "session/frame/use/use_target.h"
#include "session/trade_fixture.h"

namespace {

using namespace trade_testing;

// One purchase attempt and its full outcome. Success is told in said, the message log, and refusal
// in status, the panel's own line, so no row fills both.
struct BuyCase {
    const char* name;
    bool whole;
    std::uint64_t purse;
    bool fullInventory;
    std::uint16_t stockLeft;
    std::uint32_t breadHeld;
    std::vector<std::string> said;
    std::string status;
};

TEST(MerchantPurchase, BuysWhatMoneyAndRoomAllowOnACopyOfTheInventory)
{
    // In the first row 30 copper buys 3 of the 5 at 10 each, leaving 2 in stock: a whole-stock
    // purchase shrinks to what the money allows. A full inventory refuses outright, even with
    // money to spare.
    const BuyCase cases[] = {
        {"whole stock, money for 3 of 5", true, 3 * kBreadPrice, false, 2, 3, {"Compras 3 bread por 30 de cobre"}, ""},
        {"one unit", false, 100, false, 4, 1, {"Compras 1 bread por 10 de cobre"}, ""},
        {"full inventory", false, 100, true, 5, 0, {}, "No te cabe en la mochila"},
        {"whole stock, full inventory", true, 100, true, 5, 0, {}, "No te cabe en la mochila"},
        {"no money", false, 7, false, 5, 0, {}, "No te llega el dinero: cuesta 10 de cobre y llevas 7 de cobre"},
    };
    for (const BuyCase& c : cases) {
        TradeRig rig;
        rig.inventory.purse = c.purse;
        if (c.fullInventory) rig.FillInventory();
        rig.Stock({Offer(kSword, 400, 1), Offer(kBread, kBreadPrice, 5)});
        TradeContext context = rig.Context();
        ConfigureTradePanel(context, TradeMode::kMerchant);
        ASSERT_EQ(rig.trade.rows.size(), 2u) << c.name;
        // Row 1 is the bread, as the sword was offered first. The second argument is 0 for buying
        // here and 1 in the selling tests.
        ApplyTradeAction(context, TradeMode::kMerchant, RowButton(1, 0, c.whole));

        EXPECT_EQ(rig.StockNow()[1].stock, c.stockLeft) << c.name;
        EXPECT_EQ(rig.CountOf(kBread), c.breadHeld) << c.name;
        // One formula covers refusals too: with no bread held it asks for an untouched purse, and
        // one unit bought from 100 leaves 90.
        EXPECT_EQ(rig.inventory.purse, c.purse - kBreadPrice * c.breadHeld) << c.name;
        EXPECT_EQ(rig.Said(), c.said) << c.name;
        EXPECT_EQ(rig.trade.status, c.status) << c.name;
        // A purchase reports two goals, buy before obtain, each with the number bought rather than
        // the number asked for. A refusal reports none.
        const std::vector<std::string> goals =
            c.breadHeld == 0 ? std::vector<std::string>{}
                             : std::vector<std::string>{"buy:bread:" + std::to_string(c.breadHeld),
                                                        "obtain:bread:" + std::to_string(c.breadHeld)};
        EXPECT_EQ(rig.goals, goals) << c.name;
    }
}

TEST(MerchantPurchase, OnlyAffordableGoodsAreEnabledAndSoldOutOnesAreHidden)
{
    TradeRig rig;
    rig.inventory.purse = 50;
    // The sword at 400 is beyond the purse of 50 but stays listed, only disabled. The third offer
    // is sold out and gets no row, and neither does the fourth, though it has 3 left.
    rig.Stock({Offer(kSword, 400, 1), Offer(kBread, kBreadPrice, 5), Offer(kBread, kBreadPrice, 0),
               Offer(0x7777, 1, 3)});
    TradeContext context = rig.Context();
    ConfigureTradePanel(context, TradeMode::kMerchant);
    EXPECT_EQ(rig.trade.title, "Mercader · peligro 12");
    ASSERT_EQ(rig.trade.rows.size(), 2u);
    // Each entry is the stock index behind the row at the same position.
    EXPECT_EQ(rig.trade.sources, (std::vector<std::uint32_t>{0, 1}));
    EXPECT_FALSE(rig.trade.rows[0].enabled);
    EXPECT_EQ(rig.trade.rows[0].priceText, "4 de plata");
    EXPECT_TRUE(rig.trade.rows[1].enabled);
    EXPECT_EQ(rig.trade.rows[1].count, 5u);
    EXPECT_EQ(rig.trade.rows[1].nameColour, 0u);
    EXPECT_EQ(rig.trade.rows[1].secondLine, "");

    // A stale row index or a source past the stock does nothing.
    ApplyTradeAction(context, TradeMode::kMerchant, RowButton(7, 0));
    // Row 1 still exists here, but its source now points past the four offers, so a press needs
    // both the row and the source checked.
    rig.trade.sources[1] = 9;
    ApplyTradeAction(context, TradeMode::kMerchant, RowButton(1, 0));
    EXPECT_EQ(rig.inventory.purse, 50u);
    EXPECT_TRUE(rig.Said().empty());
}

TEST(MerchantStock, EachCounterKeepsItsStockWithItsSalesUntilTheDayChanges)
{
    TradeRig rig;
    rig.merchants.provisions = {kBread};
    rig.merchants.gearCount = 0;
    rig.inventory.purse = 1000;
    TradeContext context = rig.Context();
    // Held by value, so the sales below cannot alter the numbers they are compared with.
    const std::vector<game::StockEntry> first = GetMerchantStock(context);
    ASSERT_FALSE(first.empty());
    ConfigureTradePanel(context, TradeMode::kMerchant);
    ApplyTradeAction(context, TradeMode::kMerchant, RowButton(0, 0));
    EXPECT_EQ(GetMerchantStock(context)[0].stock, first[0].stock - 1);

    context.merchant.position = {41, 70, -12};
    EXPECT_EQ(GetMerchantStock(context)[0].stock, first[0].stock);  // the counter next door
    // Going back finds the unit still missing: visiting another counter must not discard the sales
    // made at this one.
    context.merchant.position = kCounter;
    EXPECT_EQ(GetMerchantStock(context)[0].stock, first[0].stock - 1);
    context.merchant.day = 4;
    EXPECT_EQ(GetMerchantStock(context)[0].stock, first[0].stock);  // a new day, a new stock
}

TEST(MerchantStock, KeysMixThePositionLikeTheOtherPlayersDo)
{
    EXPECT_EQ(MerchantStockKey({0, 0, 0}), 0u);
    // The key shifts x by 16 bits, mixes in y, shifts by 24 and mixes in z, so {1, 2, 3} gives
    // 0x10002000003.
    EXPECT_EQ(MerchantStockKey({1, 2, 3}), ((((1ull << 16) ^ 2ull) << 24) ^ 3ull));
    // Negative coordinates enter as unsigned values, x and z with 32 bits and y with 16. A
    // sign-extended z would flip the upper half of the key as well and no longer match.
    EXPECT_EQ(MerchantStockKey({-1, -1, -1}), (((0xFFFFFFFFull << 16) ^ 0xFFFFull) << 24) ^ 0xFFFFFFFFull);
    EXPECT_NE(MerchantStockKey({40, 70, -12}), MerchantStockKey({41, 70, -12}));
}

TEST(MerchantStock, ACounterPieceNamesItsTrade)
{
    EXPECT_EQ(ShopKindOfCounter("merchant_counter_weapons"), "weapons");
    EXPECT_EQ(ShopKindOfCounter("merchant_counter"), "");  // a general merchant
    EXPECT_EQ(ShopKindOfCounter("tavern_bar"), "food");
    // An unrelated piece gives the same empty text as the general merchant, so the result alone
    // does not tell whether a piece is a counter.
    EXPECT_EQ(ShopKindOfCounter("chest"), "");
}

// One sale from a single slot. As the purse starts empty, earned is also the whole purse
// afterwards, and left is what remains of count.
struct SellCase {
    const char* name;
    std::uint16_t item;
    std::uint16_t count;
    bool whole;
    std::uint32_t left;
    std::uint64_t earned;
    std::vector<std::string> said;
};

TEST(MerchantSale, SellsOneOrTheWholeStackAndSkipsBoundOrWorthlessItems)
{
    // A merchant pays a quarter of the value: 2 for bread (2.5 rounded to even), 100 for the sword.
    const SellCase cases[] = {
        {"one bread", kBread, 6, false, 5, 2, {"Vendes 1 bread por 2 de cobre"}},
        {"the whole stack", kBread, 6, true, 0, 12, {"Vendes 6 bread por 12 de cobre"}},
        {"a sword", kSword, 1, false, 0, 100, {"Vendes 1 sword por 1 de plata"}},
        {"a bound ring", kRing, 1, true, 1, 0, {}},
        {"a worthless pebble", kPebble, 4, true, 4, 0, {}},
    };
    for (const SellCase& c : cases) {
        TradeRig rig;
        rig.Put(5, c.item, c.count);
        TradeContext context = rig.Context();
        // The tab has to be chosen before the panel is configured, since it decides whether the
        // rows list stock or the player's own slots.
        rig.trade.panel.tab = 1;
        ConfigureTradePanel(context, TradeMode::kMerchant);
        // Pointing a handmade row at slot 5 bypasses the list's own filter, so the bound and
        // worthless cases show that the sale itself refuses them.
        rig.trade.rows.assign(1, TradeRow{});
        rig.trade.sources.assign(1, 5);  // even a row the list would not show
        ApplyTradeAction(context, TradeMode::kMerchant, RowButton(0, 1, c.whole));
        EXPECT_EQ(rig.CountOf(c.item), c.left) << c.name;
        EXPECT_EQ(rig.inventory.purse, c.earned) << c.name;
        EXPECT_EQ(rig.Said(), c.said) << c.name;
        EXPECT_EQ(rig.trade.status, "") << c.name;
    }
}

TEST(MerchantSale, TheSellListShowsSellableSlotsAndTheDistrustOfFarGoods)
{
    TradeRig rig;
    rig.Put(2, kBread, 6);
    rig.Put(3, kRing, 1);
    rig.Put(4, kPebble, 9);
    rig.Put(30, kSword, 1);
    // The sword comes from zone 5 while the player is in zone 1. That difference marks its price
    // and adds a second message on sale; the bread, with no zone entered, brings only one.
    rig.book.zones[kSword] = 5;
    rig.book.currentZone = 1;
    TradeContext context = rig.Context();
    rig.trade.panel.tab = 1;
    ConfigureTradePanel(context, TradeMode::kMerchant);
    // Sources hold slot numbers here: the ring and the pebble are left out, so row 1 leads to slot
    // 30.
    ASSERT_EQ(rig.trade.sources, (std::vector<std::uint32_t>{2, 30}));
    EXPECT_EQ(rig.trade.rows[0].priceText, "2 de cobre c/u");
    EXPECT_TRUE(rig.trade.rows[1].priceText.ends_with(" c/u (tu nivel)")) << rig.trade.rows[1].priceText;
    EXPECT_EQ(rig.trade.rows[0].count, 6u);

    ApplyTradeAction(context, TradeMode::kMerchant, RowButton(1, 1));
    ASSERT_EQ(rig.Said().size(), 2u);
    EXPECT_EQ(rig.Said()[1],
              "El mercader no se fía: viene de muy lejos para tu nivel y lo paga como lo de tu zona");
    rig.messages.entries.clear();
    ApplyTradeAction(context, TradeMode::kMerchant, RowButton(0, 1));
    EXPECT_EQ(rig.Said().size(), 1u);
}

TEST(MerchantSale, CoinsThatDoNotFitLeaveTheStackWhereItWas)
{
    TradeRig rig(false);  // coins as stacks in the slots
    rig.FillInventory();
    rig.Put(7, kBread, 10);
    // A quarter of 48 is 12 each, so ten bring 120 copper, paid as 1 silver and 20 copper.
    rig.book.prices[kBread] = 48.0f;  // 10 sell for 1 silver and 20 copper: two stacks, one free slot
    TradeContext context = rig.Context();
    rig.trade.panel.tab = 1;
    ConfigureTradePanel(context, TradeMode::kMerchant);
    ASSERT_FALSE(rig.trade.rows.empty());
    ApplyTradeAction(context, TradeMode::kMerchant, RowButton(0, 1, true));
    EXPECT_EQ(rig.trade.status, "No te caben las monedas");
    // The sale is all or nothing: no part of the stack goes and no coin is paid when the full sum
    // finds no room.
    EXPECT_EQ(rig.CountOf(kBread), 10u);
    EXPECT_EQ(rig.CountOf(kCopper), 0u);
    EXPECT_TRUE(rig.Said().empty());
}

TEST(MerchantPurchase, ChangeThatDoesNotFitRefusesWithItsOwnReason)
{
    TradeRig rig(false);
    rig.FillInventory();
    // The gold coin is worth 10000 copper, and 10000 - 10 leaves 9990 as change. Spending it frees
    // a single slot, while bread, silver and copper would need three.
    rig.Put(0, kGold, 1);  // a gold coin pays 10 only with 99 silver and 90 copper back
    rig.Stock({Offer(kBread, kBreadPrice, 5)});
    TradeContext context = rig.Context();
    ConfigureTradePanel(context, TradeMode::kMerchant);
    ApplyTradeAction(context, TradeMode::kMerchant, RowButton(0, 0));
    EXPECT_EQ(rig.trade.status, "Haz sitio para el cambio");
    EXPECT_EQ(rig.CountOf(kGold), 1u);
    // The refusal must also leave the merchant's stock alone, not just the player's coin.
    EXPECT_EQ(rig.StockNow()[0].stock, 5u);
}

}  // namespace
