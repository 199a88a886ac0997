/*
 * Each test but one sets up a session by hand, runs RunInventoryPanel as one frame would, and
 * checks where the items ended up: slots, cursor, purse, trash or ground. That call does work with
 * the inventory closed too, such as putting the cursor stack away and turning coins into purse
 * value. The cursor stack is the state most tests share, and it must never be lost or doubled. The
 * save test calls BuildSavedCharacter instead and runs no frame.
 */
#include "session/frame/inventory/inventory_frame.h"

#include <gtest/gtest.h>

#include "platform/app_window.h"
#include "session/view/inventory/inventory_clicks.h"
#include "session/view/inventory/inventory_layout.h"
#include "session/play/saving/save_context.h"
#include "session/frame/saving/save_records.h"
#include "session/frame/use/use_target.h"
#include "session/use_fixture.h"

namespace {

TEST(InventoryFrame, AChestStaysOpenOnlyWhileThePlayerIsNearIt)
{
    struct Case {
        std::int32_t x;  // the chest's column; the player stands at 10.5
        bool inventoryOpen;
        bool stays;
    };
    // Along x the chest's column is 1.5 from the player in the first case and 7.5 in the second,
    // so the reach ends somewhere between. The third case keeps the near chest and closes only the
    // inventory, which is enough to close the container with it.
    for (const Case c : {Case{12, true, true}, Case{18, true, false}, Case{12, false, false}}) {
        use_testing::UseSession fixture;
        fixture.Put(c.x, use_testing::kGroundY + 1, 10, blocks::kChest);
        OpenSharedContainer(fixture.session.use.panels, {c.x, use_testing::kGroundY + 1, 10}, 27, "Cofre");
        // Set after the container is opened, so that the case's own value is the one the frame
        // sees.
        fixture.session.use.panels.inventoryOpen = c.inventoryOpen;
        RunInventoryPanel(fixture.session);
        EXPECT_EQ(fixture.session.use.panels.containerOpen, c.stays) << c.x;
    }
    // A chest broken while open closes its panel.
    use_testing::UseSession fixture;
    OpenSharedContainer(fixture.session.use.panels, {12, use_testing::kGroundY + 1, 10}, 27, "Cofre");
    RunInventoryPanel(fixture.session);
    EXPECT_FALSE(fixture.session.use.panels.containerOpen);
}

TEST(InventoryFrame, CoinsInTheSlotsBecomePurseValueAndTheClosedPanelForgetsTheScroll)
{
    use_testing::UseSession fixture;
    game::ItemDefinition coin;
    coin.id = "silver_coin";
    const std::uint16_t silver = fixture.AddItem(coin);
    // AddItem hands out the item number, so the price table can only be pointed at the coin once
    // it is registered.
    fixture.session.rules.files.economy.prices.silverCoin = silver;
    fixture.session.rules.files.economy.prices.coinRatio = 100;
    fixture.session.character.hero.inventory.slots[14].item = silver;
    fixture.session.character.hero.inventory.slots[14].count = 3;
    // Starts above zero, so that the reset by the closed panel can be seen.
    fixture.session.inventory.bagScroll = 2;
    RunInventoryPanel(fixture.session);
    // A silver coin is worth coinRatio in the purse: 3 * 100 = 300. The slot is emptied in the
    // same frame, or the coins would be counted again in the next one.
    EXPECT_EQ(fixture.session.character.hero.inventory.purse, 300u);
    EXPECT_TRUE(fixture.session.character.hero.inventory.slots[14].IsEmpty());
    EXPECT_EQ(fixture.session.inventory.bagScroll, 0);
    EXPECT_EQ(fixture.session.inventory.nearStations, 1u);
}

TEST(InventoryFrame, TheCursorStackGoesBackWhenThePanelClosesAndWhatDoesNotFitDrops)
{
    use_testing::UseSession fixture;
    game::ItemDefinition stone;
    stone.id = "stone";
    stone.maxStack = 10;
    const std::uint16_t item = fixture.AddItem(stone);
    game::Inventory& inventory = fixture.session.character.hero.inventory;
    // Slots 1 to 35 are full, and slot 0 gets 7 of 10 below. Of the 5 on the cursor, 3 fit there
    // and the other 2 have to drop.
    for (std::uint32_t slot = 1; slot < 36; ++slot) {
        inventory.slots[slot].item = item;
        inventory.slots[slot].count = 10;
    }
    inventory.slots[0].item = item;
    inventory.slots[0].count = 7;
    fixture.session.inventory.cursorStack.item = item;
    fixture.session.inventory.cursorStack.count = 5;
    RunInventoryPanel(fixture.session);  // closed: Esc or the key closed it
    EXPECT_TRUE(fixture.session.inventory.cursorStack.IsEmpty());
    EXPECT_EQ(inventory.slots[0].count, 10);
    const auto& drops = fixture.session.world.groundObjects.drops.drops;
    // An assertion that stops the test, because the next line reads the first drop and would run
    // past the end of an empty list.
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].count, 2);
}

TEST(InventoryFrame, ASaveWhileTheCursorCarriesAStackKeepsIt)
{
    use_testing::UseSession fixture;
    game::ItemDefinition stone;
    stone.id = "stone";
    stone.maxStack = 10;
    const std::uint16_t item = fixture.AddItem(stone);
    fixture.session.inventory.cursorStack.item = item;
    fixture.session.inventory.cursorStack.count = 4;
    SaveContext context(fixture.session.world, fixture.session.panels, fixture.session.player);
    context.hero = &fixture.session.character;
    context.items = &fixture.items;
    // The save is given the live cursor stack by pointer. No slot receives a stone in this test,
    // so the four found in the saved inventory come from the cursor.
    context.carried = &fixture.session.inventory.cursorStack;
    // The result is a character of its own. The carried stack is added to that one, while the
    // session's cursor stays as it was; clearing it here would take the stack out of the player's
    // hand at every save.
    const Character saved = BuildSavedCharacter(context);
    EXPECT_EQ(saved.inventory.CountPlain(item), 4u);
    EXPECT_EQ(fixture.session.inventory.cursorStack.count, 4);  // the panel keeps carrying it
}

TEST(InventoryFrame, TheWindowsClickReachesThePanelAndItsRefusalsAreShown)
{
    platform::AppWindow window;  // outlives the session below, which lets go of it as it ends
    use_testing::UseSession fixture;
    // At scale 1 the layout's coordinates can be used directly as mouse pixels further down.
    window.uiScale = 1.0f;
    fixture.session.window = &window;
    game::ItemDefinition sword;
    sword.id = "bound_sword";
    sword.bound = true;
    sword.maxStack = 1;
    const std::uint16_t item = fixture.AddItem(sword);
    fixture.session.use.panels.inventoryOpen = true;
    fixture.session.inventory.cursorStack.item = item;
    fixture.session.inventory.cursorStack.count = 1;
    // A click far outside the panel: a bound weapon is not dropped.
    window.mouseX = 5;
    window.mouseY = 5;
    window.leftClicked = true;
    RunInventoryPanel(fixture.session);
    // The click is used up even though the drop is refused.
    EXPECT_FALSE(window.leftClicked);  // taken
    EXPECT_TRUE(fixture.Said(kBranchWeaponRefusal));
    EXPECT_EQ(fixture.session.inventory.cursorStack.item, item);
    EXPECT_TRUE(fixture.session.world.groundObjects.drops.drops.empty());
    // Into the trash it is refused alike; a plain stack goes.
    const InventoryLayout layout = SessionInventoryLayout(fixture.session);
    window.mouseX = static_cast<std::int32_t>(TrashSlotX(layout) + 5);
    window.mouseY = static_cast<std::int32_t>(TrashSlotY(layout) + 5);
    // Only the item number is replaced; the count of 1 set for the sword stays, so the cursor now
    // holds one stone.
    fixture.session.inventory.cursorStack.item = fixture.AddItem([] {
        game::ItemDefinition stone;
        stone.id = "stone";
        return stone;
    }());
    // Pressed again, because the first frame took the earlier click.
    window.leftClicked = true;
    RunInventoryPanel(fixture.session);
    EXPECT_TRUE(fixture.session.inventory.cursorStack.IsEmpty());
    // A trashed stack moves to the trash slot and is not destroyed at once.
    EXPECT_FALSE(fixture.session.inventory.trashStack.IsEmpty());
}

TEST(InventoryFrame, AStackClickedOutsideEveryPanelLandsOnceAtThePlayersFeet)
{
    platform::AppWindow window;  // outlives the session below, which lets go of it as it ends
    use_testing::UseSession fixture;
    window.uiScale = 1.0f;
    fixture.session.window = &window;
    game::ItemDefinition stone;
    stone.id = "stone";
    stone.maxStack = 10;
    const std::uint16_t item = fixture.AddItem(stone);
    fixture.session.use.panels.inventoryOpen = true;
    // x and z differ in size and sign, so a drop at the origin or with swapped axes would fail the
    // checks below.
    fixture.session.player.playerBody.position = {3.5f, 12.0f, -4.5f};
    fixture.session.inventory.cursorStack.item = item;
    fixture.session.inventory.cursorStack.count = 3;
    window.mouseX = 5;
    window.mouseY = 5;
    window.leftClicked = true;
    RunInventoryPanel(fixture.session);
    EXPECT_TRUE(fixture.session.inventory.cursorStack.IsEmpty());
    // A reference to the live list, so the last check sees what the second frame did to it.
    const auto& drops = fixture.session.world.groundObjects.drops.drops;
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].itemId, item);
    EXPECT_EQ(drops[0].count, 3);
    // One block of tolerance leaves room for the drop to land beside the player's exact position.
    EXPECT_NEAR(drops[0].position.x, 3.5f, 1.0f);
    EXPECT_NEAR(drops[0].position.z, -4.5f, 1.0f);
    // The next frame without a click throws nothing more.
    RunInventoryPanel(fixture.session);
    // By now the click is taken and the cursor is empty, so nothing is left to throw.
    EXPECT_EQ(drops.size(), 1u);
}

}  // namespace
