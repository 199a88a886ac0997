/*
 * Checks the form of EquipDeveloperItem that takes a session: it looks the item's id up in the
 * registry the session points to and writes a new stack into the hero's equipment. A refused call
 * must leave the equipment as it was.
 */
#include "session/frame/input/panel_keys_developer.h"

#include <gtest/gtest.h>

#include <string>

#include "content/item_registry.h"
#include "session/frame/game_session.h"

namespace {

TEST(DeveloperGear, ANewStackReplacesThePositionsPiece)
{
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    game::ItemRegistry items;
    game::ItemDefinition helmet;
    helmet.id = "dragon_helmet";
    std::string message;
    const std::uint16_t id = items.Register(helmet, message);
    // The session only points to the registry, so this must be set before the first call.
    session.items = &items;
    game::Inventory& inventory = session.character.hero.inventory;
    // Wear 5 and rarity 2 are there to be lost: had the old stack been reused, they would show
    // below instead of 0.
    inventory.equipment[0].item = 7;
    inventory.equipment[0].count = 1;
    inventory.equipment[0].wear = 5;
    inventory.equipment[0].rarity = 2;
    ASSERT_TRUE(EquipDeveloperItem(session, "dragon_helmet", 0, 15));
    EXPECT_EQ(inventory.equipment[0].item, id);
    EXPECT_EQ(inventory.equipment[0].count, 1);
    EXPECT_EQ(inventory.equipment[0].level, 15);
    EXPECT_EQ(inventory.equipment[0].wear, 0);
    EXPECT_EQ(inventory.equipment[0].rarity, 0);

    const game::ItemStack before = inventory.equipment[3];
    EXPECT_FALSE(EquipDeveloperItem(session, "dragon_boots", 3, 15));   // not in the registry
    EXPECT_FALSE(EquipDeveloperItem(session, "dragon_helmet", 11, 15));  // past the equipment
    EXPECT_TRUE(inventory.equipment[3].SameItemAs(before));
}

}  // namespace
