/*
 * Plays both ends of a sale between players with no network: a rig holds one player's state, and a
 * test hands the messages that rig collected in sent to HandleStallMessages for the other. A
 * purchase builds the rows with ConfigureTradePanel, then ApplyTradeAction takes the money,
 * records a pending purchase and sends a request. The seller's answer delivers the unit or leads
 * to a refund. Other tests cover the markup, the owner's goods, villager customers, the repeated
 * stall list, the message bytes and a seller who leaves.
 */
#include "session/play/trade/stall_trade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "rules/coins.h"

#include "session/play/trade/stall_exchange.h"
#include "session/view/trade/trade_panel_steps.h"
#include "session/trade_fixture.h"

namespace {

using namespace trade_testing;

// Leaves the other fields of the action at their defaults, so applying it moves the markup by that
// many steps; a negative count lowers it.
TradeAction Stepper(std::int32_t steps)
{
    TradeAction action;
    action.priceStep = steps;
    return action;
}

// A stall with bread and a sword, put at the starting markup.
struct StallRig : TradeRig {
    // The prices are computed at 1.0 but the markup is read from the settings, so the two agree
    // only while markupStart is 1. The markup cases, which count from 1, depend on the same value.
    StallRig()
    {
        trade.stall.open = true;
        trade.stall.markup = stall.markupStart;
        trade.stall.entries = {{Unit(kBread, 4), game::StallSalePrice(book, Unit(kBread), 1.0f)},
                               {Unit(kSword), game::StallSalePrice(book, Unit(kSword), 1.0f)}};
    }
    std::uint64_t PriceOf(std::size_t entry) const { return trade.stall.entries[entry].price; }
};

// The seller in slot 1 and, in slot 2 with 1000 copper, a buyer looking at that stall.
struct StallAndBuyer {
    StallRig seller;
    TradeRig buyer;
    // Slots count from 0, but the texts shown to players are one higher: slot 2 appears as "El
    // jugador 3".
    StallAndBuyer()
    {
        seller.ownSlot = 1;
        seller.present = {2};
        buyer.ownSlot = 2;
        buyer.present = {1};
        buyer.inventory.purse = 1000;
        buyer.viewedSlot = 1;
        // The seller member is already constructed here, so its entries are filled. The buyer
        // holds a copy, and later changes to the seller's price or stock do not reach it by
        // themselves.
        buyer.trade.stall.remote[1] = seller.trade.stall.entries;
    }
};

// Both the number and the flag matter: a new markup must reprice the goods already on the stall,
// and the change must be marked so that SendStallListWhenDue tells the other players.
TEST(StallMarkup, EveryStepRepricesEveryEntryWithinTheLimits)
{
    struct Case {
        std::int32_t steps;
        float markup;
    };
    // Limits 0.5 and 3, steps of 0.1, from 1.
    const Case cases[] = {{+1, 1.1f}, {-3, 0.7f}, {-40, 0.5f}, {+40, 3.0f}, {+5, 1.5f}};
    // Traced from 1: three steps down give 1 - 0.3 = 0.7; forty down would give -3 and stop at
    // 0.5; forty up would give 5 and stop at 3.
    for (const Case& c : cases) {
        StallRig rig;
        // Cleared first, so that finding it set afterwards proves the step set it.
        rig.trade.stall.changed = false;
        TradeContext context = rig.Context();
        ConfigureTradePanel(context, TradeMode::kOwnStall);
        ApplyTradeAction(context, TradeMode::kOwnStall, Stepper(c.steps));
        EXPECT_NEAR(rig.trade.stall.markup, c.markup, 1e-5f) << c.steps;
        for (std::size_t i = 0; i < rig.trade.stall.entries.size(); ++i) {
            const StallEntry& entry = rig.trade.stall.entries[i];
            // The expected price uses the markup the rig really holds, not the one in the table:
            // the two may differ by a rounding error, and this comparison is exact.
            EXPECT_EQ(entry.price, game::StallSalePrice(rig.book, entry.stack, rig.trade.stall.markup)) << c.steps;
        }
        EXPECT_TRUE(rig.trade.stall.changed);
        // The label is written when the panel is configured, so it has to be built again after the
        // step. A markup of 1.1 reads "110 % del valor".
        ConfigureTradePanel(context, TradeMode::kOwnStall);
        EXPECT_EQ(rig.trade.panel.stepperLabel,
                  std::to_string(static_cast<int>(std::lround(c.markup * 100.0f))) + " % del valor");
    }
}

// The price travels with the request, and the seller compares it with the current one. That keeps
// a buyer from paying a price other than the one he saw, even if it has since gone down.
TEST(StallMarkup, ARequestAtThePriceBeforeAChangeIsRefusedAndTheBuyerRepaid)
{
    StallAndBuyer pair;
    StallRig& seller = pair.seller;
    TradeRig& buyer = pair.buyer;

    TradeContext buying = buyer.Context();
    ConfigureTradePanel(buying, TradeMode::kOtherStall);
    ASSERT_EQ(buyer.trade.rows.size(), 2u);
    // Read before the click, because the seller's entry will hold another price by the time the
    // request is handled.
    const std::uint64_t oldPrice = seller.PriceOf(0);
    ApplyTradeAction(buying, TradeMode::kOtherStall, RowButton(0, 0));
    ASSERT_EQ(buyer.sent.size(), 1u);
    EXPECT_EQ(buyer.trade.status, "Esperando al vendedor...");
    // The money leaves the purse when the request is sent, not when the answer arrives. The
    // pending purchase is what allows it to be paid back.
    EXPECT_EQ(buyer.inventory.purse, 1000 - oldPrice);
    ASSERT_EQ(buyer.trade.stall.pending.size(), 1u);

    // The seller lowers the markup before the request arrives.
    TradeContext selling = seller.Context();
    ApplyTradeAction(selling, TradeMode::kOwnStall, Stepper(-5));
    // Guards the test itself: if rounding left the price the same after five steps down, the
    // request would match and be sold.
    ASSERT_NE(seller.PriceOf(0), oldPrice);
    HandleStallMessages(selling, buyer.sent);
    ASSERT_EQ(seller.sent.size(), 1u);
    EXPECT_EQ(seller.sent[0].kind, kStallRefused);
    // A refusal touches neither stock nor purse on the seller's side; the refund is made by the
    // buyer's own game.
    EXPECT_EQ(seller.trade.stall.entries[0].stack.count, 4u);
    EXPECT_EQ(seller.inventory.purse, 0u);

    HandleStallMessages(buying, seller.sent);
    EXPECT_EQ(buyer.inventory.purse, 1000u);
    EXPECT_EQ(buyer.CountOf(kBread), 0u);
    EXPECT_TRUE(buyer.trade.stall.pending.empty());
    EXPECT_EQ(buyer.Said(), std::vector<std::string>{"Ya no está a la venta: te devuelven el dinero"});
    EXPECT_EQ(buyer.trade.status, "");
}

// An answer that is not a sale, whatever its kind, gives the buyer the money back.
TEST(StallPurchase, AnAnswerOfAnUnknownKindRepaysTheBuyer)
{
    // The buyer pays first, then receives his own request back with only the kind altered. The
    // other fields still describe his pending purchase, so the answer can be matched to it.
    StallAndBuyer pair;
    TradeRig& buyer = pair.buyer;
    TradeContext buying = buyer.Context();
    ConfigureTradePanel(buying, TradeMode::kOtherStall);
    ApplyTradeAction(buying, TradeMode::kOtherStall, RowButton(0, 0));
    ASSERT_EQ(buyer.sent.size(), 1u);
    ASSERT_LT(buyer.inventory.purse, 1000u);
    StallMessage answer = buyer.sent[0];
    answer.kind = 7;
    // Passing through the bytes shows that decoding does not drop the odd kind. If it did, the
    // buyer would get no answer and his money would stay held while the seller was present.
    auto bytes = EncodeStallMessage(answer);
    const std::optional<StallMessage> decoded = DecodeStallMessage(bytes);
    ASSERT_TRUE(decoded.has_value());
    HandleStallMessages(buying, std::span<const StallMessage>(&*decoded, 1));
    EXPECT_EQ(buyer.inventory.purse, 1000u);
    EXPECT_TRUE(buyer.trade.stall.pending.empty());
    EXPECT_EQ(buyer.CountOf(kBread), 0u);
}

// Follows one sale through both rigs: the stock goes from 4 to 3, and the price taken from the
// buyer's 1000 is the amount the seller gains.
TEST(StallPurchase, AMatchingRequestSellsOneUnitAtItsUnitPrice)
{
    StallAndBuyer pair;
    StallRig& seller = pair.seller;
    TradeRig& buyer = pair.buyer;
    const std::uint64_t price = seller.PriceOf(0);

    TradeContext buying = buyer.Context();
    ConfigureTradePanel(buying, TradeMode::kOtherStall);
    ApplyTradeAction(buying, TradeMode::kOtherStall, RowButton(0, 0, true));  // whole: still one unit
    TradeContext selling = seller.Context();
    HandleStallMessages(selling, buyer.sent);
    ASSERT_EQ(seller.sent.size(), 1u);
    EXPECT_EQ(seller.sent[0].kind, kStallSold);
    EXPECT_EQ(seller.sent[0].seller, 1u);
    EXPECT_EQ(seller.trade.stall.entries[0].stack.count, 3u);
    EXPECT_EQ(seller.inventory.purse, price);
    EXPECT_TRUE(seller.trade.stall.changed);
    EXPECT_EQ(seller.Said(), std::vector<std::string>{"El jugador 3 te compra bread por " +
                                                      game::CoinText(price, seller.prices)});

    HandleStallMessages(buying, seller.sent);
    EXPECT_EQ(buyer.CountOf(kBread), 1u);
    EXPECT_EQ(buyer.inventory.purse, 1000 - price);
    // A purchase counts for two kinds of goal, buying the item and obtaining it, and is reported
    // once for each.
    EXPECT_EQ(buyer.goals, (std::vector<std::string>{"buy:bread:1", "obtain:bread:1"}));
    EXPECT_EQ(buyer.Said(), std::vector<std::string>{"Compras bread por " + game::CoinText(price, buyer.prices)});
}

// Starts from a request that matches the first entry and spoils one thing at a time, so a refusal
// can be traced to that check. A refusal is sent even when the buyer's slot is empty.
TEST(StallPurchase, RequestsThatDoNotMatchTheEntryAreRefused)
{
    struct Case {
        const char* name;
        std::function<void(StallMessage&, StallRig&)> change;
    };
    const Case cases[] = {
        {"another item", [](StallMessage& m, StallRig&) { m.unit = PackStackBytes(Unit(kSword)); }},
        {"another level", [](StallMessage& m, StallRig&) { m.unit[4] = 3; }},
        {"past the entries", [](StallMessage& m, StallRig&) { m.entryIndex = 2; }},
        {"a buyer who is gone", [](StallMessage& m, StallRig&) { m.buyer = 5; }},
        {"a closed stall", [](StallMessage&, StallRig& rig) { rig.trade.stall.open = false; }},
        {"another price", [](StallMessage& m, StallRig&) { m.price += 1; }},
    };
    for (const Case& c : cases) {
        StallRig seller;
        seller.ownSlot = 1;
        seller.present = {2};
        // In order: kind, buyer slot 2, seller slot 1, entry 0, price and packed unit.
        StallMessage request{kStallRequest, 2, 1, 0, static_cast<std::uint32_t>(seller.PriceOf(0)),
                             PackStackBytes(Unit(kBread))};
        c.change(request, seller);
        TradeContext selling = seller.Context();
        const StallMessage received[] = {request};
        HandleStallMessages(selling, received);
        ASSERT_EQ(seller.sent.size(), 1u) << c.name;
        EXPECT_EQ(seller.sent[0].kind, kStallRefused) << c.name;
        EXPECT_EQ(seller.trade.stall.entries[0].stack.count, 4u) << c.name;
        EXPECT_EQ(seller.inventory.purse, 0u) << c.name;
    }
}

// Selling the only sword removes its entry, so undoing the sale cannot simply raise a count: the
// sword goes to the seller's inventory and the money leaves his purse.
TEST(StallPurchase, WornCopiesStillMatchAndASaleThatNeverArrivedIsUndone)
{
    StallRig seller;
    seller.ownSlot = 1;
    seller.present = {2};
    StallMessage request{kStallRequest, 2, 1, 1, static_cast<std::uint32_t>(seller.PriceOf(1)),
                         PackStackBytes(Unit(kSword))};
    request.unit[4] |= 0x60;  // wear is not compared
    TradeContext selling = seller.Context();
    HandleStallMessages(selling, std::span<const StallMessage>(&request, 1));
    ASSERT_EQ(seller.sent.size(), 1u);
    ASSERT_EQ(seller.sent[0].kind, kStallSold);
    EXPECT_EQ(seller.trade.stall.entries.size(), 1u);  // the last sword: its entry goes

    // The answer comes back: the buyer left before it reached him.
    StallMessage undelivered = seller.sent[0];
    // A sale notice that names the receiving seller as its buyer is how an undelivered answer is
    // recognised. Here both slots are 1.
    undelivered.buyer = 1;
    // Drops the text about the sale, so that Said() holds only the text about undoing it.
    seller.messages.entries.clear();
    HandleStallMessages(selling, std::span<const StallMessage>(&undelivered, 1));
    EXPECT_EQ(seller.inventory.purse, 0u);
    EXPECT_EQ(seller.CountOf(kSword), 1u);
    EXPECT_EQ(seller.Said(), std::vector<std::string>{
                                 "El comprador se fue antes de recibirlo: recuperas lo vendido y devuelves el dinero"});
}

TEST(StallPurchase, ABuyerWithoutTheMoneyIsToldWhatItCosts)
{
    TradeRig buyer;
    buyer.inventory.purse = 3;
    buyer.viewedSlot = 4;
    // Only the first line can be offered: the second has an item id the game does not know and the
    // third is an empty stack. That is why one row is expected.
    buyer.trade.stall.remote[4] = {{Unit(kBread, 2), 9}, {Unit(0x7777, 2), 1}, {Unit(kBread, 0), 1}};
    TradeContext buying = buyer.Context();
    ConfigureTradePanel(buying, TradeMode::kOtherStall);
    EXPECT_EQ(buyer.trade.title, "Puesto del jugador 5");
    ASSERT_EQ(buyer.trade.rows.size(), 1u);
    EXPECT_FALSE(buyer.trade.rows[0].enabled);
    EXPECT_EQ(buyer.trade.rows[0].priceText, "9 de cobre");
    // The row is disabled, yet a click on it still has to explain itself. Nothing is sent or left
    // pending, so there is nothing to repay later.
    ApplyTradeAction(buying, TradeMode::kOtherStall, RowButton(0, 0));
    EXPECT_EQ(buyer.trade.status, "No te llega el dinero: cuesta 9 de cobre y llevas 3 de cobre");
    EXPECT_TRUE(buyer.sent.empty());
    EXPECT_TRUE(buyer.trade.stall.pending.empty());
}

// Only unbroken absence counts. The waits run 3 s away, back for 0.1 s, then 4.9 s and 0.1 s away;
// without the reset, 3 + 4.9 would already have passed five seconds.
TEST(StallPurchase, TheMoneyComesBackFiveSecondsAfterTheSellerLeft)
{
    TradeRig buyer;
    buyer.present = {4};
    // Pending for the seller in slot 4, with 120 copper already paid and no absence counted yet.
    buyer.trade.stall.pending.push_back({4, 0, 120, Unit(kBread), 0.0f});
    TradeContext context = buyer.Context();
    WaitForStallSellers(context, 3.0f);
    EXPECT_FLOAT_EQ(buyer.trade.stall.pending[0].absentSeconds, 0.0f);  // still there
    buyer.present.clear();
    WaitForStallSellers(context, 3.0f);
    buyer.present = {4};
    WaitForStallSellers(context, 0.1f);  // back: the wait starts again
    buyer.present.clear();
    WaitForStallSellers(context, 4.9f);
    ASSERT_EQ(buyer.trade.stall.pending.size(), 1u);
    EXPECT_EQ(buyer.inventory.purse, 0u);
    // 4.9 + 0.1 reaches the limit exactly, and reaching it is enough to repay.
    WaitForStallSellers(context, 0.1f);
    EXPECT_TRUE(buyer.trade.stall.pending.empty());
    EXPECT_EQ(buyer.inventory.purse, 120u);
    EXPECT_EQ(buyer.Said(), std::vector<std::string>{"El vendedor ya no está: te devuelven el dinero"});
}

// Equal goods are not merged on the stall: eight stacks of bread take eight entries, and the ninth
// stays in the inventory.
TEST(OwnStall, PuttingMovesTheWholeStackUntilTheStallIsFull)
{
    StallRig rig;
    rig.trade.stall.entries.clear();
    // The stacks hold 1 to 9 units, 45 in total, so the counts tell which stack went where.
    for (std::uint32_t slot = 0; slot < 9; ++slot) rig.Put(slot, kBread, static_cast<std::uint16_t>(slot + 1));
    rig.Put(9, kRing, 1);
    TradeContext context = rig.Context();
    rig.trade.panel.tab = 1;
    ConfigureTradePanel(context, TradeMode::kOwnStall);
    EXPECT_EQ(rig.trade.title, "Tu puesto (0 de 8)");
    ASSERT_EQ(rig.trade.rows.size(), 9u);  // the bound ring cannot go on a stall
    const std::uint64_t unitPrice = game::StallSalePrice(rig.book, Unit(kBread), 1.0f);
    EXPECT_EQ(rig.trade.rows[0].priceText, game::CoinText(unitPrice, rig.prices) + " c/u");
    for (int put = 0; put < 8; ++put) {
        // The rows are rebuilt before each click because the stack just put has left the
        // inventory. Row 0 is then the next stack, so the puts move 1, 2, 3 and so on up to 8
        // units.
        ConfigureTradePanel(context, TradeMode::kOwnStall);
        ApplyTradeAction(context, TradeMode::kOwnStall, RowButton(0, 1, false));
    }
    ASSERT_EQ(rig.trade.stall.entries.size(), 8u);
    EXPECT_EQ(rig.trade.stall.entries[2].stack.count, 3u);  // the whole stack, whole or not
    // The eight puts moved 1 + 2 + ... + 8 = 36 of the 45 units, which leaves the stack of 9.
    EXPECT_EQ(rig.CountOf(kBread), 9u);

    ConfigureTradePanel(context, TradeMode::kOwnStall);
    EXPECT_EQ(rig.trade.title, "Tu puesto (8 de 8)");
    ASSERT_EQ(rig.trade.rows.size(), 1u);
    EXPECT_FALSE(rig.trade.rows[0].enabled);
    ApplyTradeAction(context, TradeMode::kOwnStall, RowButton(0, 1));
    EXPECT_EQ(rig.trade.status, "El puesto está lleno");
    EXPECT_EQ(rig.CountOf(kBread), 9u);
}

TEST(OwnStall, TakingBackWhatOnlyPartlyFitsLeavesTheRestOnTheStall)
{
    StallRig rig;
    rig.FillInventory();
    // Bread stacks to 99, so this slot has room for 2 of the 4 units on the stall, and the other
    // slots are taken. Two units return and two stay for sale.
    rig.Put(20, kBread, 97);
    TradeContext context = rig.Context();
    ConfigureTradePanel(context, TradeMode::kOwnStall);
    ASSERT_EQ(rig.trade.rows.size(), 2u);
    EXPECT_EQ(rig.trade.rows[0].priceText, game::CoinText(rig.PriceOf(0), rig.prices) + " c/u");
    ApplyTradeAction(context, TradeMode::kOwnStall, RowButton(0, 0));
    EXPECT_EQ(rig.trade.status, "No te cabe en la mochila");
    EXPECT_EQ(rig.trade.stall.entries[0].stack.count, 2u);
    EXPECT_EQ(rig.CountOf(kBread), 99u);

    // Replaces the full stack with a single unit, leaving room for 98. The last two units now fit,
    // their entry goes, and the sword moves up to index 0.
    rig.Put(20, kBread, 1);
    ApplyTradeAction(context, TradeMode::kOwnStall, RowButton(0, 0));
    ASSERT_EQ(rig.trade.stall.entries.size(), 1u);
    EXPECT_EQ(rig.trade.stall.entries[0].stack.item, kSword);
}

TEST(VillagerPurchase, TheLastUnitRemovesItsEntryAndPaysOneUnitPrice)
{
    StallRig rig;
    // Puts a single bread at 7 in front of the usual entries, so the sale empties an entry that
    // has others behind it.
    rig.trade.stall.entries.insert(rig.trade.stall.entries.begin(), {Unit(kBread, 1), 7});
    rig.trade.stall.changed = false;
    TradeContext context = rig.Context();
    VillagerBuysFromStall(context, 0);
    ASSERT_EQ(rig.trade.stall.entries.size(), 2u);
    EXPECT_EQ(rig.trade.stall.entries[0].stack.count, 4u);  // the next entry moved up
    EXPECT_EQ(rig.inventory.purse, 7u);
    EXPECT_TRUE(rig.trade.stall.changed);
    EXPECT_EQ(rig.goals, std::vector<std::string>{"sell:bread:1"});
    EXPECT_EQ(rig.Said(), std::vector<std::string>{"Un aldeano te compra bread por 7 de cobre"});

    // A line of four pays one unit's price, not four.
    const std::uint64_t unitPrice = rig.PriceOf(0);
    VillagerBuysFromStall(context, 0);
    EXPECT_EQ(rig.trade.stall.entries[0].stack.count, 3u);
    EXPECT_EQ(rig.inventory.purse, 7u + unitPrice);
    VillagerBuysFromStall(context, 9);  // past the entries: nothing
    EXPECT_EQ(rig.inventory.purse, 7u + unitPrice);
}

TEST(StallList, TheOpenStallSendsItsFirstEightEntriesWhenChangedOrDue)
{
    StallRig rig;
    // Added directly to the entries, which makes ten, more than the panel would let a player put.
    // The list sent must still stop at kStallListLimit.
    for (int i = 0; i < 8; ++i) rig.trade.stall.entries.push_back({Unit(kBread), 5});
    rig.trade.stall.changed = true;
    TradeContext context = rig.Context();
    SendStallListWhenDue(context, 0.1f);
    ASSERT_EQ(rig.lists.size(), 1u);
    EXPECT_EQ(rig.lists[0].size(), kStallListLimit);
    EXPECT_EQ(rig.lists[0][0].price, rig.PriceOf(0));
    EXPECT_FALSE(rig.trade.stall.changed);
    // Nothing has changed since the last list, so only the timer can cause another. Half a second
    // short of the interval it must stay silent; the next half second makes it due.
    SendStallListWhenDue(context, rig.stall.resendSeconds - 0.5f);
    EXPECT_EQ(rig.lists.size(), 1u);
    SendStallListWhenDue(context, 0.5f);
    EXPECT_EQ(rig.lists.size(), 2u);
    rig.trade.stall.open = false;
    // A wait far beyond the interval shows that a closed stall sends nothing.
    SendStallListWhenDue(context, 100.0f);
    EXPECT_EQ(rig.lists.size(), 2u);
}

// Fixes the layout both players must share: the kind is at byte 5, and the price fills bytes 9 to
// 12 with the lowest byte first, so 0x01020304 starts with 0x04 and ends with 0x01.
TEST(StallMessageBytes, TwentyNineBytesRoundTripShortOrForeignOnesAreRefused)
{
    const StallMessage message{kStallSold, 3, 7, 2, 0x01020304u, PackStackBytes(Unit(kSword))};
    const auto bytes = EncodeStallMessage(message);
    EXPECT_EQ(bytes.size(), 29u);
    EXPECT_EQ(bytes[4], 40u);
    EXPECT_EQ(bytes[9], 0x04u);
    EXPECT_EQ(bytes[12], 0x01u);
    EXPECT_EQ(DecodeStallMessage(bytes), message);
    // A kind no peer should send still decodes, so its buyer is answered (see below).
    auto oddKind = bytes;
    oddKind[5] = 3;
    ASSERT_TRUE(DecodeStallMessage(oddKind).has_value());
    EXPECT_EQ(DecodeStallMessage(oddKind)->kind, 3u);
    // One byte short is refused as a whole rather than decoded in part.
    EXPECT_FALSE(DecodeStallMessage(std::span<const std::uint8_t>(bytes.data(), 28)).has_value());
    auto badMagic = bytes;
    badMagic[0] = 'X';
    EXPECT_FALSE(DecodeStallMessage(badMagic).has_value());
}

}  // namespace

namespace {

TEST(StallList, AReceivedListReplacesThatPlayersStallAndAnEmptyOneRemovesIt)
{
    TradeRig buyer;
    buyer.trade.stall.remote[6] = {{Unit(kSword), 1}};
    TradeContext context = buyer.Context();
    CompactStack strange = PackStackBytes(Unit(kBread, 5));
    strange[0] = 0x70;  // an item this game does not know
    ApplyStallList(context, 6, {{PackStackBytes(Unit(kBread, 500)), 11}, {strange, 3}});
    ASSERT_EQ(buyer.trade.stall.remote[6].size(), 2u);
    EXPECT_EQ(buyer.trade.stall.remote[6][0].stack.item, kBread);
    EXPECT_EQ(buyer.trade.stall.remote[6][0].stack.count, 99u);  // no more than a stack
    EXPECT_EQ(buyer.trade.stall.remote[6][0].price, 11u);
    // The unknown item stays in the list as an empty stack. Dropping it would move later lines
    // away from the index they have in the sender's list.
    EXPECT_TRUE(buyer.trade.stall.remote[6][1].stack.IsEmpty());

    buyer.viewedSlot = 6;
    TradeContext browsing = buyer.Context();
    ConfigureTradePanel(browsing, TradeMode::kOtherStall);
    EXPECT_EQ(buyer.trade.rows.size(), 1u);  // the unknown line is not offered

    // An empty list erases the player's key instead of storing an empty stall, so contains() is
    // enough to tell whether he has one.
    ApplyStallList(context, 6, {});
    EXPECT_FALSE(buyer.trade.stall.remote.contains(6));
}

}  // namespace
