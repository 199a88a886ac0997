/*
 * Runs the inventory panel's frame step on a prepared session and checks what a single call leaves
 * behind. One test covers the conditions that keep a container open: the player near it, the
 * inventory open and the chest block still in place. The other covers the upkeep done with the
 * panel closed, where coins in the slots turn into purse value and the scroll returns to zero.
 */
#include "session/inventory/inventory_frame.h"

#include <gtest/gtest.h>

#include "session/use/use_target.h"
#include "use_fixture.h"

namespace {

TEST(InventoryFrame, AChestStaysOpenOnlyWhileThePlayerIsNearIt)
{
    struct Case {
        std::int32_t x;  // the chest's column; the player stands at 10.5
        bool inventoryOpen;
        bool stays;
    };
    // The first case meets both conditions and each of the others breaks one: column 18 is 7.5
    // from the player against 1.5 for column 12, and the last has the inventory closed.
    for (const Case c : {Case{12, true, true}, Case{18, true, false}, Case{12, false, false}}) {
        use_testing::UseSession fixture;
        fixture.Put(c.x, use_testing::kGroundY + 1, 10, blocks::kChest);
        OpenSharedContainer(fixture.session, {c.x, use_testing::kGroundY + 1, 10}, 27, "Cofre");
        fixture.session.use.panels.inventoryOpen = c.inventoryOpen;
        RunInventoryPanel(fixture.session);
        EXPECT_EQ(fixture.session.use.panels.containerOpen, c.stays) << c.x;
    }
    // A chest broken while open closes its panel.
    use_testing::UseSession fixture;
    // The same spot as the near case but with no chest placed, so distance cannot be the reason it
    // closes.
    OpenSharedContainer(fixture.session, {12, use_testing::kGroundY + 1, 10}, 27, "Cofre");
    RunInventoryPanel(fixture.session);
    EXPECT_FALSE(fixture.session.use.panels.containerOpen);
}

TEST(InventoryFrame, CoinsInTheSlotsBecomePurseValueAndTheClosedPanelForgetsTheScroll)
{
    use_testing::UseSession fixture;
    game::ItemDefinition coin;
    coin.id = "silver_coin";
    const std::uint16_t silver = fixture.AddItem(coin);
    fixture.session.rules.files.economy.prices.silverCoin = silver;
    fixture.session.rules.files.economy.prices.coinRatio = 100;
    fixture.session.character.hero.inventory.slots[14].item = silver;
    fixture.session.character.hero.inventory.slots[14].count = 3;
    fixture.session.inventory.bagScroll = 2;
    RunInventoryPanel(fixture.session);
    // Three silver coins at 100 copper each make 300. The slot must be emptied in the same call,
    // or the next one would count the coins again.
    EXPECT_EQ(fixture.session.character.hero.inventory.purse, 300u);
    EXPECT_TRUE(fixture.session.character.hero.inventory.slots[14].IsEmpty());
    EXPECT_EQ(fixture.session.inventory.bagScroll, 0);
    EXPECT_EQ(fixture.session.inventory.nearStations, 1u);
}

}  // namespace
