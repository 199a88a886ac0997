/*
 * Runs the player's own stall frame by frame: opening and closing it, villagers who come to buy,
 * and browsing another player's stall. StallFrames keeps the trade state, the customer callbacks
 * and the browsed seller between frames, while each call to RunPlayerStall gets a new context and
 * that frame's input. Tests change an input or a callback's answer and then run another frame to
 * see its effect. A final table checks how panel flags select the kind of trade.
 */
#include "session/play/trade/player_stall.h"

#include <gtest/gtest.h>

#include "session/view/trade/trade_panel_steps.h"
#include "session/trade_fixture.h"

namespace {

using namespace trade_testing;

// An input with which the stall may open once the key is pressed. The flags left out keep defaults
// that allow it, so a test changes only what it is about.
StallFrameInput Standing()
{
    StallFrameInput input;
    input.frameSeconds = 0.25f;
    input.merchantKeyName = "O";
    input.position = {10.0f, 70.0f, 10.0f};
    return input;
}

struct StallFrames : TradeRig {
    // The player whose stall is being looked at; -1 means none. RunPlayerStall writes it, setting
    // it back to -1 when browsing ends.
    std::int32_t browsed = -1;
    StallCustomers customers;

    void Frame(const StallFrameInput& input)
    {
        TradeContext context = Context();
        RunPlayerStall(context, input, customers, browsed);
    }
    void Open()
    {
        StallFrameInput input = Standing();
        input.merchantPressed = true;
        Frame(input);
        // Drops the opening message, so tests that call this compare only what is said afterwards.
        messages.entries.clear();
    }
};

TEST(PlayerStall, OpensOnlyStandingOnTheGround)
{
    struct Case {
        const char* name;
        void (*set)(StallFrameInput&);
    };
    // Each row spoils a single condition of an otherwise valid input, so every one of them must be
    // enough to refuse by itself.
    const Case refused[] = {
        {"falling", [](StallFrameInput& i) { i.onGround = false; }},
        {"swimming", [](StallFrameInput& i) { i.swimming = true; }},
        {"riding", [](StallFrameInput& i) { i.riding = true; }},
        {"flying", [](StallFrameInput& i) { i.flying = true; }},
        {"gliding", [](StallFrameInput& i) { i.gliding = true; }},
        {"dead", [](StallFrameInput& i) { i.dead = true; }},
    };
    for (const Case& c : refused) {
        StallFrames rig;
        StallFrameInput input = Standing();
        input.merchantPressed = true;
        c.set(input);
        rig.Frame(input);
        EXPECT_FALSE(rig.trade.stall.open) << c.name;
        EXPECT_EQ(rig.Said(), std::vector<std::string>{"Para abrir la tienda, ponte de pie en el suelo"}) << c.name;
    }

    StallFrames rig;
    StallFrameInput input = Standing();
    input.cameraYaw = 1.25f;
    input.merchantPressed = true;
    rig.Frame(input);
    EXPECT_TRUE(rig.trade.stall.open);
    EXPECT_FLOAT_EQ(rig.trade.stall.yaw, 1.25f);
    EXPECT_EQ(rig.Said(), std::vector<std::string>{
                              "Tienda abierta (de momento, de adorno): muévete o pulsa O para cerrarla"});
    // The key is released first, so the toggle request alone closes the stall. The request must be
    // cleared once handled, or the next frame would act on it again.
    input.merchantPressed = false;
    rig.trade.stall.toggleRequest = true;  // the pause menu's entry
    rig.Frame(input);
    EXPECT_FALSE(rig.trade.stall.open);
    EXPECT_FALSE(rig.trade.stall.toggleRequest);
}

TEST(PlayerStall, MovingClosesItAndWhatDidNotSellComesBackOrFallsAtTheFeet)
{
    StallFrames rig;
    rig.Open();
    rig.trade.stall.entries = {{Unit(kBread, 50), 8}, {Unit(kSword), 90}};
    rig.FillInventory();
    // A bread stack holds 99, so 60 leaves room for 39 of the 50 on sale, and the other 11 fall.
    // The sword finds no slot and falls whole.
    rig.Put(0, kBread, 60);  // room for 39 bread, none for the sword
    StallFrameInput input = Standing();
    input.moving = true;
    rig.Frame(input);
    EXPECT_FALSE(rig.trade.stall.open);
    EXPECT_TRUE(rig.trade.stall.entries.empty());
    EXPECT_EQ(rig.CountOf(kBread), 99u);
    ASSERT_EQ(rig.dropped.size(), 2u);
    EXPECT_EQ(rig.dropped[0].count, 11u);
    EXPECT_EQ(rig.dropped[1].item, kSword);
    ASSERT_EQ(rig.lists.size(), 1u);
    EXPECT_TRUE(rig.lists[0].empty());  // the others see it packed up
    EXPECT_EQ(rig.Said(), (std::vector<std::string>{"Cierras tu tienda",
                                                     "Recoges el puesto: lo que no se vendió vuelve a la mochila"}));
}

TEST(PlayerStall, AVillagerNearbyButNobodyToSendBuysAtOnce)
{
    StallFrames rig;
    rig.Open();
    rig.trade.stall.entries = {{Unit(kBread, 1), 9}, {Unit(kSword), 90}};
    // No callCustomer is set, so there is nobody to send over and the sale happens in the same
    // frame the timer runs out. The random value 0 picks the first line, the bread.
    rig.customers.villagerNear = [](const Vector3&, float) { return true; };
    rig.customers.random = [] { return 0.0f; };
    StallFrameInput input = Standing();
    // Stops half a second short of the interval, and the next frame supplies the rest, so the
    // timer has to add up across frames. Even the quarter second of the opening frame would not
    // bring it due early.
    input.frameSeconds = rig.stall.customerInterval - 0.5f;
    rig.Frame(input);
    EXPECT_EQ(rig.trade.stall.entries.size(), 2u);  // not yet time for a customer
    input.frameSeconds = 0.5f;
    rig.Frame(input);
    // The line held a single loaf, so selling it removes the line instead of leaving it with count
    // 0.
    ASSERT_EQ(rig.trade.stall.entries.size(), 1u);
    EXPECT_EQ(rig.inventory.purse, 9u);
    EXPECT_EQ(rig.Said(), std::vector<std::string>{"Un aldeano te compra bread por 9 de cobre"});
    EXPECT_FLOAT_EQ(rig.trade.stall.customer.callTimer, 0.0f);
}

TEST(PlayerStall, ACalledCustomerBuysOnArrivalOrIsDismissed)
{
    // Both runs are the same up to the second frame, where the customer either arrives or has
    // dropped the errand.
    for (const bool arrives : {true, false}) {
        StallFrames rig;
        rig.Open();
        rig.trade.stall.yaw = 0.0f;
        rig.trade.stall.entries = {{Unit(kBread, 3), 9}};
        Vector3 calledTo;
        bool onErrand = true;
        bool reached = false;
        rig.customers.villagerNear = [](const Vector3&, float) { return true; };
        rig.customers.random = [] { return 0.0f; };
        rig.customers.callCustomer = [&](const Vector3& point, float) {
            calledTo = point;
            return 77;
        };
        // These callbacks capture the local flags by reference, so changing a flag later changes
        // what the next frame is told.
        rig.customers.onErrand = [&](std::int32_t) { return onErrand; };
        rig.customers.reachedErrand = [&](std::int32_t) { return reached; };
        StallFrameInput input = Standing();
        input.frameSeconds = rig.stall.customerInterval;
        rig.Frame(input);
        EXPECT_EQ(rig.trade.stall.customer.entity, 77);
        // With yaw 0 the stall faces along +z, so the customer is called to a point straight ahead
        // there. Nothing is paid until that point is reached.
        EXPECT_NEAR(calledTo.z, input.position.z + kStallPointAhead, 1e-5f);
        EXPECT_EQ(rig.inventory.purse, 0u);

        // The player puts the line's price up meanwhile: the customer looks for it by item and price.
        rig.trade.stall.entries.insert(rig.trade.stall.entries.begin(), {Unit(kSword), 90});
        reached = arrives;
        onErrand = arrives;
        input.frameSeconds = 0.1f;
        rig.Frame(input);
        EXPECT_EQ(rig.trade.stall.customer.entity, 0);
        EXPECT_EQ(rig.inventory.purse, arrives ? 9u : 0u);
        // The sword now holds index 0, so the bread is at 1. A sale by the old index would have
        // sold the sword; found by item and price, the bread goes from 3 to 2, or stays at 3 when
        // the customer is dismissed.
        EXPECT_EQ(rig.trade.stall.entries[1].stack.count, arrives ? 2u : 3u);
    }
}

TEST(PlayerStall, BrowsingEndsAwayFromTheSellerOrWithTheInventoryClosed)
{
    StallFrames rig;
    bool near = true;
    rig.customers.remoteStallNear = [&](std::int32_t) { return near; };
    // Only player 3 has goods listed, which lets the last step below browse player 5 with none.
    rig.trade.stall.remote[3] = {{Unit(kBread), 4}};
    StallFrameInput input = Standing();
    input.inventoryOpen = true;
    rig.browsed = 3;
    rig.Frame(input);
    EXPECT_EQ(rig.browsed, 3);
    near = false;
    rig.Frame(input);
    EXPECT_EQ(rig.browsed, -1);
    // The seller is near again, so the closed inventory is the only reason left for browsing to
    // end.
    near = true;
    rig.browsed = 3;
    input.inventoryOpen = false;
    rig.Frame(input);
    EXPECT_EQ(rig.browsed, -1);
    rig.browsed = 5;  // no stock arrived from that player
    input.inventoryOpen = true;
    rig.Frame(input);
    EXPECT_EQ(rig.browsed, -1);
}

TEST(TradePanelMode, TheFlagsChooseTheKindOfTrade)
{
    struct Case {
        TradePanelFlags flags;
        TradeMode mode;
    };
    // The first row shows a merchant winning over a browsed stall, the second a browsed stall over
    // the player's own. The own stall needs both the third and fourth flags set and the last two
    // clear; each later row breaks one of these and yields no trade.
    const Case cases[] = {
        {{true, 3, true, true, false, false}, TradeMode::kMerchant},
        {{false, 3, true, true, false, false}, TradeMode::kOtherStall},
        {{false, -1, true, true, false, false}, TradeMode::kOwnStall},
        {{false, -1, true, true, true, false}, TradeMode::kNone},
        {{false, -1, true, true, false, true}, TradeMode::kNone},
        {{false, -1, true, false, false, false}, TradeMode::kNone},
        {{false, -1, false, true, false, false}, TradeMode::kNone},
    };
    for (const Case& c : cases) EXPECT_EQ(GetTradePanelMode(c.flags), c.mode);
}

}  // namespace
