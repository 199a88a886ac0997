/*
 * Checks the form of EquipDeveloperItem that is handed the inventory and the registry directly,
 * without a session. It either replaces the whole stack at a position or returns false and changes
 * nothing.
 */
#include "session/rules/developer_items.h"

#include <gtest/gtest.h>

#include <string>

#include "content/inventory.h"
#include "content/item_registry.h"

namespace {

TEST(DeveloperItems, ANewStackReplacesThePositionsPiece)
{
    game::ItemRegistry items;
    game::ItemDefinition helmet;
    helmet.id = "dragon_helmet";
    std::string message;
    const std::uint16_t id = items.Register(helmet, message);
    game::Inventory inventory;
    // The old piece differs from a fresh stack in wear and rarity, so a call that only swapped the
    // item number would be caught.
    inventory.equipment[0].item = 7;
    inventory.equipment[0].count = 1;
    inventory.equipment[0].wear = 5;
    inventory.equipment[0].rarity = 2;
    ASSERT_TRUE(EquipDeveloperItem(inventory, items, "dragon_helmet", 0, 15));
    EXPECT_EQ(inventory.equipment[0].item, id);
    EXPECT_EQ(inventory.equipment[0].count, 1);
    EXPECT_EQ(inventory.equipment[0].level, 15);
    EXPECT_EQ(inventory.equipment[0].wear, 0);
    EXPECT_EQ(inventory.equipment[0].rarity, 0);

    // Copied before the two refused calls, to show that an unknown id does not clear position 3 on
    // its way out.
    const game::ItemStack before = inventory.equipment[3];
    EXPECT_FALSE(EquipDeveloperItem(inventory, items, "dragon_boots", 3, 15));  // not in the registry
    EXPECT_FALSE(EquipDeveloperItem(inventory, items, "dragon_helmet", 11, 15));  // past the equipment
    EXPECT_TRUE(inventory.equipment[3].SameItemAs(before));
}

}  // namespace
