/*
 * Checks that RemoveOneOf takes a single unit per call from the lowest slot holding the item,
 * reading the slots directly to see which changed.
 */
#include <gtest/gtest.h>

#include "content/inventory.h"
#include "inventory_test_items.h"

namespace {

using namespace inventory_test;

TEST(InventoryRemoveOneOf, TakesOneFromTheFirstSlotHoldingTheItem)
{
    game::Inventory inventory;
    inventory.slots[3].item = kStick;
    inventory.slots[3].count = 1;
    inventory.slots[40].item = kStick;
    inventory.slots[40].count = 5;
    inventory.slots[95].item = kPlanks;  // a pouch slot counts like the others
    inventory.slots[95].count = 2;

    EXPECT_TRUE(inventory.RemoveOneOf(kStick));
    EXPECT_TRUE(inventory.slots[3].IsEmpty());
    EXPECT_EQ(inventory.slots[3].item, 0xFFFF) << "an emptied slot is cleared";
    EXPECT_EQ(inventory.slots[40].count, 5);
    EXPECT_TRUE(inventory.RemoveOneOf(kStick));
    EXPECT_EQ(inventory.slots[40].count, 4);
    EXPECT_TRUE(inventory.RemoveOneOf(kPlanks));
    EXPECT_EQ(inventory.slots[95].count, 1);

    EXPECT_FALSE(inventory.RemoveOneOf(kGem)) << "none held";
    // 0xFFFF is the id an emptied slot carries, so this request must not match the empty slots.
    EXPECT_FALSE(inventory.RemoveOneOf(0xFFFF));
    // Slot 40 went from 5 to 4; the refused calls took nothing.
    EXPECT_EQ(inventory.CountPlain(kStick), 4u);
}

}  // namespace
