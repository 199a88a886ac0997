/*
 * Exercises the trade panel beside the inventory, from its placing to a purchase, and the stalls
 * that players open and browse. The panel is placed first, then drawn, then clicked: drawing
 * before placing returns false, and the click test relies on the rows of the last draw.
 * ShopSession supplies a session with a merchant already open, and tests that want a stall instead
 * close that shop first. TradeOf hands the session's trade state to the functions under test, so
 * their effects are read back from the session itself.
 */
#include "session/view/trade/trade_side_panel.h"

#include <gtest/gtest.h>

#include "render/ui_batch.h"
#include "session/frame/game_session.h"
#include "session/frame/input/held_item.h"
#include "session/frame/step/room_worlds.h"
#include "session/frame/panels/pause_menu.h"
#include "session/play/trade/merchant_trade.h"
#include "session/view/trade/session_trade.h"
#include "session/trade_fixture.h"
#include "support/lan_loopback.h"
#include "support/recorded_ui.h"

namespace {

using namespace trade_testing;

// The panel starts 12 past the inventory's right edge: 100 + 578 + 12 = 690. It is centred on the
// inventory's height, 80 + (560 - 460) / 2 = 130, but never above 12: an inventory 300 tall at the
// top would give -80. Its width stops at 560, and 420 is the narrowest accepted.
TEST(SidePanel, BesideTheInventoryCentredOnItAndRefusedWhenTooNarrow)
{
    struct Case {
        float interfaceWidth;
        PanelRect inventory;
        bool fits;
        PanelRect placed;
    };
    const Case cases[] = {
        {1280.0f, {100.0f, 80.0f, 578.0f, 560.0f}, true, {690.0f, 130.0f, 560.0f, 460.0f}},
        {1034.0f, {100.0f, 0.0f, 578.0f, 300.0f}, true, {690.0f, 12.0f, 420.0f, 460.0f}},
        {1033.0f, {100.0f, 0.0f, 578.0f, 300.0f}, false, {690.0f, 12.0f, 419.0f, 460.0f}},
    };
    for (const Case& c : cases) {
        PanelRect placed;
        // A refused placement still fills in the rectangle, as the 419 wide row shows, so the
        // caller has to look at the result and not at the rectangle.
        EXPECT_EQ(PlaceSidePanel(c.interfaceWidth, c.inventory, placed), c.fits) << c.interfaceWidth;
        EXPECT_FLOAT_EQ(placed.x, c.placed.x);
        EXPECT_FLOAT_EQ(placed.y, c.placed.y);
        EXPECT_FLOAT_EQ(placed.w, c.placed.w);
        EXPECT_FLOAT_EQ(placed.h, c.placed.h);
    }
}

// A session with the merchant panel open at a counter.
struct ShopSession {
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    TradeRig rig;

    // Opens the shop by setting the panel state directly, with no use key or counter block
    // involved.
    ShopSession()
    {
        session.items = &rig.items;
        session.rules.priceBook = rig.book;
        session.rules.files.economy.prices = rig.prices;
        session.character.hero.inventory = rig.inventory;
        // Set after the inventory is copied from the rig, since the copy would overwrite it.
        session.character.hero.inventory.purse = 25;
        session.world.clock.day = 3;
        UsePanels& panels = session.use.panels;
        panels.inventoryOpen = true;
        panels.shopOpen = true;
        panels.shopCounter = kCounter;
        // Makes the next draw go back to the first tab and clear the old status line.
        panels.shopListReset = true;
        // The entry carries the same day as the clock set above, and one offer of five breads.
        session.trade.stocks.entries[MerchantStockKey(kCounter)] = {3, {Offer(kBread, kBreadPrice, 5)}};
    }
};

// A batch whose texts can be read back, as an attached default atlas draws them.
UiBatch TextBatch()
{
    UiBatch batch;
    batch.atlasReady = true;
    return batch;
}

// Compares only the beginning, so "Llevas" finds the purse line whatever amount it names.
bool DrewTextStarting(const UiBatch& batch, std::string_view start)
{
    for (const testing_support::RecordedText& text : testing_support::RecordedTexts(batch))
        if (text.text.starts_with(start)) return true;
    return false;
}

// The first row's button of the panel placed beside the inventory below: 1280 wide, at 690, 130.
constexpr float kFirstRowButtonX = 690.0f + 560.0f - 120.0f + 48.0f;
// With the line above this gives the point (1178, 238). Both constants repeat the panel's layout,
// so a change to the placing or to the row sizes must be carried over here.
constexpr float kFirstRowButtonY = 130.0f + 94.0f + 14.0f;

TEST(SessionTradePanel, DrawsTheMerchantsRowsWithThePurseAndBuysOnAClick)
{
    ShopSession shop;
    GameSession& session = shop.session;
    UiBatch batch = TextBatch();
    EXPECT_FALSE(DrawSessionTradePanel(TradeOf(session), batch, 0.0f, 0.0f));  // not placed yet
    ASSERT_TRUE(PlaceSessionTradePanel(TradeOf(session), 1280.0f, {100.0f, 80.0f, 578.0f, 560.0f}));
    // A stale tab and status are put in on purpose, so that the draw below has something to reset.
    session.trade.panel.tab = 1;
    session.trade.status = "viejo";
    ASSERT_TRUE(DrawSessionTradePanel(TradeOf(session), batch, 0.0f, 0.0f));
    EXPECT_EQ(session.trade.panel.tab, 0u);  // a counter just opened starts on its first tab
    EXPECT_EQ(session.trade.status, "");
    EXPECT_TRUE(testing_support::FindText(batch, "Mercader · peligro 1").has_value());
    EXPECT_TRUE(testing_support::FindText(batch, "Llevas 25 de cobre").has_value());
    EXPECT_FALSE(DrewTextStarting(batch, "viejo"));
    EXPECT_EQ(session.trade.rows.size(), 1u);

    EXPECT_FALSE(ClickSessionTradePanel(TradeOf(session), 10.0f, 10.0f, true));  // outside the panel
    EXPECT_TRUE(ClickSessionTradePanel(TradeOf(session), 700.0f, 200.0f, true));  // inside, on no button
    EXPECT_EQ(session.character.hero.inventory.purse, 25u);
    // Two breads leave the stock for 20 of copper, 10 apiece, and the 5 left over cannot pay for a
    // third.
    EXPECT_TRUE(ClickSessionTradePanel(TradeOf(session), kFirstRowButtonX, kFirstRowButtonY, true));
    EXPECT_EQ(session.character.hero.inventory.purse, 5u);  // two of five: all the money allows
    EXPECT_EQ(session.trade.stocks.entries[MerchantStockKey(kCounter)].stock[0].stock, 3u);
    // The row's stack follows the stock after the purchase, so it holds three and not the five of
    // the start.
    const std::optional<game::ItemStack> offer = TradeRowStack(session.trade, session.use.panels, session.character.hero.inventory, 0);
    ASSERT_TRUE(offer.has_value());
    EXPECT_EQ(offer->item, kBread);
    EXPECT_EQ(offer->count, 3u);

    // Closing the shop with the inventory leaves no panel to place.
    session.use.panels.shopOpen = false;
    // With neither a shop nor a stall open there is nothing to place, and a click at a point that
    // was inside the panel before is no longer taken.
    EXPECT_FALSE(PlaceSessionTradePanel(TradeOf(session), 1280.0f, {100.0f, 80.0f, 578.0f, 560.0f}));
    EXPECT_FALSE(ClickSessionTradePanel(TradeOf(session), 700.0f, 200.0f, false));
}

TEST(SessionTradePanel, TheOwnStallShowsItsStepperInsteadOfThePurse)
{
    ShopSession shop;
    GameSession& session = shop.session;
    session.use.panels.shopOpen = false;
    session.trade.stall.open = true;
    session.trade.stall.markup = 1.2f;
    // Keeps RunSessionStall below from replacing the markup of 1.2 with the rules' starting value.
    session.trade.stall.markupFromRules = true;  // set earlier in the session
    ASSERT_TRUE(PlaceSessionTradePanel(TradeOf(session), 1280.0f, {100.0f, 80.0f, 578.0f, 560.0f}));
    UiBatch batch = TextBatch();
    ASSERT_TRUE(DrawSessionTradePanel(TradeOf(session), batch, 0.0f, 0.0f));
    EXPECT_TRUE(testing_support::FindText(batch, "Tu puesto (0 de 8)").has_value());
    EXPECT_FALSE(DrewTextStarting(batch, "Llevas"));
    EXPECT_TRUE(session.trade.panel.stepperShown);

    // The inventory closes and opens again on the stall's second tab: back to the first.
    session.trade.panel.tab = 1;
    session.use.panels.inventoryOpen = false;
    // The stall stays open only while the player stands on the ground; without this the next step
    // would close it.
    session.player.playerBody.onGround = 1;
    // The stall's step has to run while the inventory is closed, for that is how the reopened
    // panel knows to return to its first tab.
    RunSessionStall(TradeOf(session), StallInputOf(session));
    ASSERT_TRUE(session.trade.stall.open);
    session.use.panels.inventoryOpen = true;
    ASSERT_TRUE(DrawSessionTradePanel(TradeOf(session), batch, 0.0f, 0.0f));
    EXPECT_EQ(session.trade.panel.tab, 0u);
    // The markup is shown as a percentage: 1.2 becomes 120.
    EXPECT_EQ(session.trade.panel.stepperLabel, "120 % del valor");
    EXPECT_EQ(session.trade.panel.tabLabels[0], "En venta");
    EXPECT_EQ(session.trade.panel.buttonLabels[0], "Quitar");
}

}  // namespace

namespace {

// The stall's step runs three times: once to take the starting markup from the rules, once after
// the menu entry is chosen, which leaves the stall open facing the camera's yaw, and once in the
// air, which closes it.
TEST(SessionStall, ThePauseMenusEntryOpensTheStallWhereThePlayerStands)
{
    ShopSession shop;
    GameSession& session = shop.session;
    session.use.panels.shopOpen = false;
    session.rules.files.economy.stall.markupStart = 1.4f;
    session.player.playerBody.onGround = 1;
    session.player.camera.yaw = 0.5f;
    RunSessionStall(TradeOf(session), StallInputOf(session));
    EXPECT_FLOAT_EQ(session.trade.stall.markup, 1.4f);  // the rules' start, once
    ChoosePauseEntry(session, kPauseStall);
    RunSessionStall(TradeOf(session), StallInputOf(session));
    EXPECT_TRUE(session.trade.stall.open);
    EXPECT_FLOAT_EQ(session.trade.stall.yaw, 0.5f);
    ASSERT_EQ(session.panels.hudMessages.entries.size(), 1u);
    EXPECT_TRUE(session.panels.hudMessages.entries[0].text.starts_with("Tienda abierta"));
    EXPECT_EQ(SessionTradeMode(session.use.panels, session.trade), TradeMode::kOwnStall);

    // Differs from the rules' 1.4, so the last check proves that closing the stall does not load
    // the starting markup again.
    session.trade.stall.markup = 2.0f;
    // Three breads on sale; when the stall closes they are found in the first inventory slot and
    // the entry is gone.
    session.trade.stall.entries.push_back({Unit(kBread, 3), 12});
    session.player.playerBody.onGround = 0;  // a fall closes it and the goods come back
    RunSessionStall(TradeOf(session), StallInputOf(session));
    EXPECT_FALSE(session.trade.stall.open);
    EXPECT_TRUE(session.trade.stall.entries.empty());
    EXPECT_EQ(session.character.hero.inventory.slots[0].count, 3u);
    EXPECT_FLOAT_EQ(session.trade.stall.markup, 2.0f);
}

}  // namespace

namespace {

TEST(SessionStall, TheUseKeyBrowsesTheStallOfASellerAheadAndWithinReach)
{
    struct Case {
        const char* name;
        LanRole role;
        Vector3 seller;
        bool listArrived;
        bool browses;
    };
    // The player stands at the origin looking along +z. A seller 3 blocks ahead is reached and one
    // at 4.6 is not. The one behind is also 3 away, so direction alone rules him out, as it does
    // the one aside, about 3.6 away and 56 degrees off the view.
    const Case cases[] = {
        {"ahead", LanRole::kHost, {0.0f, 70.7f, 3.0f}, true, true},
        {"too far", LanRole::kHost, {0.0f, 70.7f, 4.6f}, true, false},
        {"behind", LanRole::kHost, {0.0f, 70.7f, -3.0f}, true, false},
        {"aside", LanRole::kHost, {3.0f, 70.7f, 2.0f}, true, false},
        {"no list yet", LanRole::kHost, {0.0f, 70.7f, 3.0f}, false, false},
        {"no network", LanRole::kNone, {0.0f, 70.7f, 3.0f}, true, false},
    };
    for (const Case& c : cases) {
        ShopSession shop;
        GameSession& session = shop.session;
        // Clears the merchant panel that ShopSession opened. The open container set next shows
        // that browsing swaps it for the inventory, while a refusal leaves it alone.
        session.use.panels = UsePanels{};
        session.use.panels.containerOpen = true;
        GiveLanRole(session.lanSession, c.role, LanClientState::kIdle);
        session.player.playerBody.position = {0.0f, 70.0f, 0.0f};
        session.player.camera.yaw = 0.0f;
        session.player.camera.pitch = 0.0f;
        ListPlayer(session.lanSession, 2, true, c.seller);
        // Filed under the same number, 2, as the listed player, since the list is looked up by
        // seller.
        if (c.listArrived) session.trade.stall.remote[2] = {{Unit(kBread), 4}};
        const HandAim aim = AimOf(session);
        EXPECT_EQ(BrowseNearbyStall(TradeOf(session), aim.eye, aim.direction), c.browses) << c.name;
        // -1 stands for no stall being browsed.
        EXPECT_EQ(session.use.panels.browsedStall, c.browses ? 2 : -1) << c.name;
        EXPECT_EQ(session.use.panels.inventoryOpen, c.browses) << c.name;
        EXPECT_EQ(session.use.panels.containerOpen, !c.browses) << c.name;
        if (c.browses) {
            EXPECT_EQ(SessionTradeMode(session.use.panels, session.trade), TradeMode::kOtherStall) << c.name;
        }
    }
}

}  // namespace
