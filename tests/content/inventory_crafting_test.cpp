/*
 * Runs a table of small named scenes over the inventory and crafting code. A scene usually writes
 * slots and equipment directly to reach the state it needs, calls the operation and checks slots,
 * purse, bags and return value; the scenes share only a registry they cannot change. They rely on
 * one slot layout: 0 to 8 is the hotbar, 9 to 35 the main slots, 36 to 89 the backpack, and the
 * pouch starts at 90. The add functions return how many items did not fit, so 0 means that
 * everything went in.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/crafting.h"
#include "content/inventory.h"
#include "content/recipe_book.h"
#include "inventory_test_items.h"

namespace {

using namespace inventory_test;
using game::CraftStatus;
using game::Inventory;
using game::ItemRegistry;
using game::ItemStack;
using game::Recipe;

// A station mask has one bit per station; here all of them are set.
constexpr std::uint32_t kAllStations = 0xFFFFFFFFu;
// Bit 0 is the hand, which needs its bit like any other station: a mask of 0 refuses even a hand
// recipe.
constexpr std::uint32_t kHandOnly = 1u;

// Sets only item and count and leaves the rest at its defaults, which makes the stack plain: it
// may merge, and it counts as crafting material.
ItemStack Stack(std::uint16_t item, std::uint16_t count)
{
    ItemStack stack;
    stack.item = item;
    stack.count = count;
    return stack;
}

// Fills slots [first, end) with full single stacks of a one-per-stack item, so nothing merges.
void FillSlots(Inventory& inventory, std::uint32_t first, std::uint32_t end)
{
    // The end is exclusive: 0 and 36 fill the hotbar and the main slots and leave the backpack
    // alone.
    for (std::uint32_t i = first; i < end; ++i) {
        inventory.slots[i] = Stack(kPickaxe, 1);
    }
}

// An empty ingredient list is allowed, and one scene uses it to show that such a recipe cannot be
// crafted.
Recipe MakeRecipe(std::uint16_t result, std::uint16_t count, std::vector<game::RecipeIngredient> ingredients,
                  game::CraftStation station = game::CraftStation::kHand)
{
    Recipe recipe;
    recipe.id = "test_recipe";
    recipe.result = result;
    recipe.count = count;
    recipe.station = station;
    recipe.ingredients = std::move(ingredients);
    return recipe;
}

Inventory WithBackpack(const ItemRegistry& registry, std::uint16_t backpack)
{
    Inventory inventory;
    inventory.equipment[game::kBackpackPosition] = Stack(backpack, 1);
    // Writing to the equipment does not change the bag size by itself; without this call the
    // backpack slots would stay unusable.
    inventory.UpdateBagCapacity(registry);
    return inventory;
}

struct Case {
    const char* name;
    // Gets the registry as const, so no scene can change what the next one sees.
    std::function<void(const ItemRegistry&)> run;
};

// The edge cases of the inventory and of crafting, each a small scene with its checks.
const Case kCases[] = {
    {"250 copper coins go to the purse and no slot changes",
     [](const ItemRegistry& registry) {
         Inventory inventory;
         // From here on these three items are money; the purse counts in copper, at 100 to the
         // next coin.
         inventory.SetCoinItems(kCopper, kSilver, kGold, 100);
         EXPECT_EQ(inventory.AddItems(kCopper, 250, registry), 0u);
         EXPECT_EQ(inventory.purse, 250u);
         for (const ItemStack& slot : inventory.slots) {
             EXPECT_TRUE(slot.IsEmpty());
         }
     }},
    {"without coin items coins stay in slots, also through ConvertCoins",
     [](const ItemRegistry& registry) {
         Inventory inventory;
         EXPECT_EQ(inventory.AddItems(kCopper, 250, registry), 0u);
         EXPECT_FALSE(inventory.ConvertCoins());
         EXPECT_EQ(inventory.purse, 0u);
         // Without coin items copper is an ordinary item, and one slot takes all 250.
         EXPECT_EQ(inventory.slots[0].count, 250);
     }},
    {"ConvertCoins counts silver and gold at the ratio, rare coins too",
     [](const ItemRegistry& registry) {
         Inventory inventory;
         inventory.slots[5] = Stack(kSilver, 3);
         // Slot 100 lies in the pouch area although no pouch is worn; the conversion looks there
         // as well.
         inventory.slots[100] = Stack(kGold, 2);
         inventory.slots[100].rarity = 2;
         inventory.slots[7] = Stack(kStone, 5);
         inventory.SetCoinItems(kCopper, kSilver, kGold, 100);
         EXPECT_TRUE(inventory.ConvertCoins());
         // Three silver at 100 and two gold at 100 times 100 make 20300.
         EXPECT_EQ(inventory.purse, 3u * 100u + 2u * 10000u);
         EXPECT_TRUE(inventory.slots[5].IsEmpty());
         EXPECT_TRUE(inventory.slots[100].IsEmpty());
         EXPECT_EQ(inventory.slots[7].count, 5);
         // Returns whether anything was converted, and a second call finds no coin left.
         EXPECT_FALSE(inventory.ConvertCoins());
         // A ratio below 2 still makes silver worth 2 and gold 4.
         inventory.SetCoinItems(kCopper, kSilver, kGold, 0);
         EXPECT_EQ(inventory.coinValues[1], 2u);
         EXPECT_EQ(inventory.coinValues[2], 4u);
         inventory.SetCoinItems(kCopper, game::kNoItem, kGold, 100);
         EXPECT_EQ(inventory.coinValues[1], 0u);
         (void)registry;
     }},
    {"a pouch item fills the pouch first, then the main slots and the backpack",
     [](const ItemRegistry& registry) {
         Inventory inventory = WithBackpack(registry, kBackpack10);
         inventory.equipment[game::kPouchPosition] = Stack(kPouch9, 1);
         // Needed again, because the pouch was put on after WithBackpack had measured the bags.
         inventory.UpdateBagCapacity(registry);
         ASSERT_EQ(inventory.pouchSize, 9u);
         // Gives the set one bit per registered item before the one for iron ore is set.
         inventory.pouchItems.bits.assign(registry.Count(), false);
         inventory.pouchItems.Set(kIronOre);
         FillSlots(inventory, 0, 36);
         inventory.slots[3] = Stack(kIronOre, 10);  // room for 89 more, but the pouch comes first
         // 891 fill the nine pouch slots, 89 top up slot 3, and the last 150 go to the backpack as
         // 99 and 51.
         const std::uint32_t total = 9 * 99 + 89 + 150;
         EXPECT_EQ(inventory.AddItems(kIronOre, total, registry), 0u);
         for (std::uint32_t i = 90; i < 99; ++i) {
             EXPECT_EQ(inventory.slots[i].count, 99) << i;
         }
         // The nine-slot pouch ends at 98, so this slot is past its end.
         EXPECT_TRUE(inventory.slots[99].IsEmpty());
         EXPECT_EQ(inventory.slots[3].count, 99);
         EXPECT_EQ(inventory.slots[36].count, 99);
         EXPECT_EQ(inventory.slots[37].count, 51);
     }},
    {"no merging into a rare, levelled, affixed, sculpted or worn stack",
     [](const ItemRegistry& registry) {
         // Each pass makes the stack differ from a plain one in a single property. That alone must
         // send the five new stones to slot 1 as a plain stack of their own.
         for (int property = 0; property < 5; ++property) {
             Inventory inventory;
             ItemStack special = Stack(kStone, 10);
             switch (property) {
             case 0: special.rarity = 1; break;
             case 1: special.level = 2; break;
             case 2: special.affixes[0] = 3; break;
             case 3: special.sculpt = "0a0b0c0d"; break;
             default: special.wear = 1; break;
             }
             inventory.slots[0] = special;
             EXPECT_EQ(inventory.AddItems(kStone, 5, registry), 0u);
             EXPECT_EQ(inventory.slots[0].count, 10) << property;
             EXPECT_EQ(inventory.slots[1].count, 5) << property;
             EXPECT_TRUE(inventory.slots[1].IsPlain()) << property;
         }
     }},
    {"an unknown id comes back whole; a count of 0 adds nothing; new items land in slot 0",
     [](const ItemRegistry& registry) {
         Inventory inventory;
         // kItemCount serves as an id without a definition; the whole amount comes back and no
         // slot is touched.
         EXPECT_EQ(inventory.AddItems(kItemCount, 7, registry), 7u);
         EXPECT_EQ(inventory.AddItems(game::kNoItem, 7, registry), 7u);
         EXPECT_EQ(inventory.AddStack(Stack(kItemCount, 3), registry), 3u);
         EXPECT_EQ(inventory.AddItems(kStone, 0, registry), 0u);
         EXPECT_TRUE(inventory.slots[0].IsEmpty());
         EXPECT_EQ(inventory.AddItems(kStone, 5, registry), 0u);
         EXPECT_EQ(inventory.slots[0].item, kStone);
         EXPECT_EQ(inventory.slots[0].count, 5);
     }},
    {"a slot above the largest stack keeps its count through add and sort",
     [](const ItemRegistry& registry) {
         Inventory inventory;
         // 150 is over the limit of 99 for stone. The room left in such a slot must count as none:
         // a plain 99 - 150 would wrap around in unsigned numbers.
         inventory.slots[0] = Stack(kStone, 150);
         inventory.slots[9] = Stack(kStone, 150);
         EXPECT_EQ(inventory.AddItems(kStone, 5, registry), 0u);
         EXPECT_EQ(inventory.slots[0].count, 150);
         EXPECT_EQ(inventory.slots[1].count, 5);
         inventory.Sort(registry);
         // Sorting starts at slot 9 and must not cut the stack to 99. The five stones in slot 1
         // belong to the hotbar and stay out of it.
         EXPECT_EQ(inventory.slots[9].count, 150);
     }},
    {"AddStack of a non-plain stack into a full inventory returns its count; it merges with its equal",
     [](const ItemRegistry& registry) {
         Inventory inventory;
         FillSlots(inventory, 0, 36);
         ItemStack rare = Stack(kStone, 4);
         rare.rarity = 3;
         EXPECT_EQ(inventory.AddStack(rare, registry), 4u);
         // The amount left over is told by the return value only; the caller's stack is unchanged.
         EXPECT_EQ(rare.count, 4);
         inventory.slots[20] = rare;
         inventory.slots[20].count = 97;
         // 97 and 4 make 101: two fit, and two come back.
         EXPECT_EQ(inventory.AddStack(rare, registry), 2u);
         EXPECT_EQ(inventory.slots[20].count, 99);
         // A plain stack behaves as AddItems, coins into the purse.
         Inventory other;
         other.SetCoinItems(kCopper, kSilver, kGold, 100);
         EXPECT_EQ(other.AddStack(Stack(kSilver, 2), registry), 0u);
         EXPECT_EQ(other.purse, 200u);
     }},
    {"TakeFromSelectedSlot: zero items, an empty slot, a short slot and a selected slot past the hotbar",
     [](const ItemRegistry&) {
         Inventory inventory;
         inventory.slots[2] = Stack(kStone, 3);
         inventory.selectedSlot = 2;
         EXPECT_TRUE(inventory.TakeFromSelectedSlot(0));
         EXPECT_EQ(inventory.slots[2].count, 3);
         // All or nothing: a slot of 3 asked for 4 gives none, so the next call can still take all
         // 3.
         EXPECT_FALSE(inventory.TakeFromSelectedSlot(4));
         EXPECT_TRUE(inventory.TakeFromSelectedSlot(3));
         EXPECT_TRUE(inventory.slots[2].IsEmpty());
         // Asking for zero items succeeds only while the slot holds something; it is empty now.
         EXPECT_FALSE(inventory.TakeFromSelectedSlot(0));
         // 9 and more name no hotbar slot: nothing is taken, also from the slot with that index.
         for (const std::uint32_t selected : {9u, 35u, 200u, 0xFFFFFFFFu}) {
             // Slot 9 is the first main slot. It is filled so that using the selected index
             // directly as a slot index would show as a missing stone.
             inventory.slots[9] = Stack(kStone, 3);
             inventory.selectedSlot = selected;
             EXPECT_FALSE(inventory.TakeFromSelectedSlot(1)) << selected;
             EXPECT_EQ(inventory.slots[9].count, 3) << selected;
         }
     }},
    {"ClickSlot picks up, places, swaps and tops up; an unusable backpack slot does nothing",
     [](const ItemRegistry& registry) {
         Inventory inventory = WithBackpack(registry, kBackpack20);
         ItemStack carried = Stack(kStone, 5);
         // A backpack of 20 makes slots 36 to 55 usable, so a click on 60 must leave the carried
         // stack alone.
         inventory.ClickSlot(60, carried, registry);
         EXPECT_EQ(carried.count, 5);
         EXPECT_TRUE(inventory.slots[60].IsEmpty());
         inventory.ClickSlot(95, carried, registry);  // no pouch
         EXPECT_EQ(carried.count, 5);
         inventory.ClickSlot(55, carried, registry);  // the last usable backpack slot
         EXPECT_TRUE(carried.IsEmpty());
         EXPECT_EQ(inventory.slots[55].count, 5);
         inventory.slots[4] = Stack(kStone, 97);
         carried = Stack(kStone, 5);
         // 97 and 5 make 102: the slot is topped up to 99 and 3 stay in hand.
         inventory.ClickSlot(4, carried, registry);
         EXPECT_EQ(inventory.slots[4].count, 99);
         EXPECT_EQ(carried.count, 3);
         carried = Stack(kStick, 2);
         // Different items swap whole stacks instead of merging.
         inventory.ClickSlot(4, carried, registry);
         EXPECT_EQ(inventory.slots[4].item, kStick);
         EXPECT_EQ(carried.item, kStone);
         EXPECT_EQ(carried.count, 99);
         ItemStack empty;
         // An empty hand picks up the whole stack.
         inventory.ClickSlot(4, empty, registry);
         EXPECT_EQ(empty.item, kStick);
         EXPECT_TRUE(inventory.slots[4].IsEmpty());
     }},
    {"half-take of 5 leaves 2 and carries 3; of 1 leaves the slot empty; placing one",
     [](const ItemRegistry& registry) {
         ItemStack slot = Stack(kStone, 5);
         ItemStack carried;
         // The odd item goes to the hand: of 5, 3 are taken and 2 stay. With 1 this takes the only
         // one, so the slot must end up empty and not as a stack of 0.
         game::PlaceOneOrTakeHalf(slot, carried, registry);
         EXPECT_EQ(slot.count, 2);
         EXPECT_EQ(carried.count, 3);
         ItemStack single = Stack(kStone, 1);
         ItemStack carriedOne;
         game::PlaceOneOrTakeHalf(single, carriedOne, registry);
         EXPECT_TRUE(single.IsEmpty());
         EXPECT_EQ(carriedOne.count, 1);
         ItemStack target;
         // With a stack in hand the same call places one item instead of taking half.
         game::PlaceOneOrTakeHalf(target, carried, registry);
         EXPECT_EQ(target.count, 1);
         EXPECT_EQ(carried.count, 2);
         ItemStack full = Stack(kStone, 99);
         game::PlaceOneOrTakeHalf(full, carried, registry);
         EXPECT_EQ(full.count, 99);
         EXPECT_EQ(carried.count, 2);
         ItemStack other = Stack(kStick, 4);
         // On a different item it swaps the whole stacks, as a normal click does.
         game::PlaceOneOrTakeHalf(other, carried, registry);
         EXPECT_EQ(other.item, kStone);
         EXPECT_EQ(carried.item, kStick);
     }},
    {"a 20 to 10 backpack swap is refused while slot 46 is used; taking it off needs 36 to 89 empty",
     [](const ItemRegistry& registry) {
         Inventory inventory = WithBackpack(registry, kBackpack20);
         ASSERT_EQ(inventory.backpackSize, 20u);
         // The bag of 20 reaches slot 55 and the one of 10 only slot 45, so 46 is the first slot
         // the smaller bag would lose.
         inventory.slots[46] = Stack(kStone, 1);
         ItemStack smaller = Stack(kBackpack10, 1);
         EXPECT_FALSE(inventory.ClickEquipment(game::kBackpackPosition, smaller, registry));
         EXPECT_EQ(smaller.item, kBackpack10);
         EXPECT_EQ(inventory.backpackSize, 20u);
         inventory.slots[8] = Stack(kBackpack10, 1);
         // The same rule holds when the bag comes out of a slot and not from the hand.
         EXPECT_FALSE(inventory.EquipFromSlot(8, registry));
         inventory.slots[46].Clear();
         // Slot 45 is the last one both bags cover, so an item there does not block the swap.
         inventory.slots[45] = Stack(kStone, 1);
         EXPECT_TRUE(inventory.ClickEquipment(game::kBackpackPosition, smaller, registry));
         EXPECT_EQ(smaller.item, kBackpack20);
         EXPECT_EQ(inventory.backpackSize, 10u);
         ItemStack nothing;
         // An empty hand means taking the bag off, which leaves no backpack slot at all; now the
         // item in 45 does block it.
         EXPECT_FALSE(inventory.ClickEquipment(game::kBackpackPosition, nothing, registry));
         EXPECT_FALSE(inventory.Unequip(game::kBackpackPosition, registry));
         inventory.slots[45].Clear();
         EXPECT_TRUE(inventory.ClickEquipment(game::kBackpackPosition, nothing, registry));
         EXPECT_EQ(nothing.item, kBackpack10);
         EXPECT_EQ(inventory.backpackSize, 0u);
     }},
    {"a bag is never equipped from inside the area that it changes",
     [](const ItemRegistry& registry) {
         Inventory inventory = WithBackpack(registry, kBackpack10);
         inventory.slots[40] = Stack(kBackpack20, 1);
         // Slot 40 is part of the worn bag's own space. The old bag would have to go back into the
         // very area being resized, so this is refused even though the new bag is larger.
         EXPECT_FALSE(inventory.EquipFromSlot(40, registry));
         inventory.slots[12] = std::move(inventory.slots[40]);
         // Moving from a stack can leave its plain numbers behind, so the slot is cleared
         // explicitly.
         inventory.slots[40].Clear();
         EXPECT_TRUE(inventory.EquipFromSlot(12, registry));
         // The bag that was worn takes the slot the new one came from.
         EXPECT_EQ(inventory.slots[12].item, kBackpack10);
         EXPECT_EQ(inventory.backpackSize, 20u);
     }},
    {"two carried backpacks are never equipped; two carried helmets put one on",
     [](const ItemRegistry& registry) {
         Inventory inventory;
         ItemStack bags = Stack(kBackpack20, 2);
         // A position holds a single item, and a refusal leaves both bags in hand.
         EXPECT_FALSE(inventory.ClickEquipment(game::kBackpackPosition, bags, registry));
         EXPECT_EQ(bags.count, 2);
         ItemStack helmets = Stack(kHelmet, 2);
         EXPECT_FALSE(inventory.ClickEquipment(1, helmets, registry));  // chest position
         // With the position free, one helmet is put on and the other stays in the hand.
         EXPECT_TRUE(inventory.ClickEquipment(0, helmets, registry));
         EXPECT_EQ(inventory.equipment[0].count, 1);
         EXPECT_EQ(helmets.count, 1);
         ItemStack more = Stack(kHelmet, 2);
         // A helmet is worn now. Swapping would have to put it into a hand that still holds the
         // second helmet, so two carried ones are refused.
         EXPECT_FALSE(inventory.ClickEquipment(0, more, registry));
         EXPECT_FALSE(inventory.ClickEquipment(11, helmets, registry));
         // A null definition fits nowhere, so the result of a failed registry lookup can be passed
         // in.
         EXPECT_FALSE(game::FitsEquipmentSlot(0, nullptr));
         EXPECT_FALSE(game::FitsEquipmentSlot(11, registry.Get(kHelmet)));
         EXPECT_FALSE(game::FitsEquipmentSlot(0, registry.Get(kStone)));
     }},
    {"two rings go to positions 5 and 6; a third swaps with position 5",
     [](const ItemRegistry& registry) {
         Inventory inventory;
         for (std::uint32_t i = 0; i < 3; ++i) {
             inventory.slots[i] = Stack(kRing, 1);
             // The levels 1, 2 and 3 tell the otherwise equal rings apart.
             inventory.slots[i].level = static_cast<std::uint8_t>(i + 1);
         }
         EXPECT_TRUE(inventory.EquipFromSlot(0, registry));
         EXPECT_TRUE(inventory.EquipFromSlot(1, registry));
         EXPECT_TRUE(inventory.EquipFromSlot(2, registry));
         // The third ring took position 5, and the ring of level 1 that was there went back to
         // slot 2.
         EXPECT_EQ(inventory.equipment[5].level, 3);
         EXPECT_EQ(inventory.equipment[6].level, 2);
         EXPECT_EQ(inventory.slots[2].level, 1);
         // Slot 3 is empty, and after that it holds stone, which fits no position; both are
         // refused.
         EXPECT_FALSE(inventory.EquipFromSlot(3, registry));
         inventory.slots[3] = Stack(kStone, 1);
         EXPECT_FALSE(inventory.EquipFromSlot(3, registry));
     }},
    {"Unequip takes main slots, then the hotbar, never the backpack",
     [](const ItemRegistry& registry) {
         Inventory inventory = WithBackpack(registry, kBackpack20);
         inventory.equipment[0] = Stack(kHelmet, 1);
         FillSlots(inventory, 0, 36);
         inventory.slots[4].Clear();
         // Slot 4 in the hotbar is the only free one outside the backpack.
         EXPECT_TRUE(inventory.Unequip(0, registry));
         EXPECT_EQ(inventory.slots[4].item, kHelmet);
         inventory.equipment[0] = Stack(kHelmet, 1);
         // Slots 0 to 35 are full again. The helmet stays on although the backpack has room from
         // slot 36 on.
         EXPECT_FALSE(inventory.Unequip(0, registry));
         EXPECT_EQ(inventory.equipment[0].item, kHelmet);
         EXPECT_TRUE(inventory.slots[36].IsEmpty());
         inventory.slots[30].Clear();
         EXPECT_TRUE(inventory.Unequip(0, registry));
         EXPECT_EQ(inventory.slots[30].item, kHelmet);
         // Fails because nothing is worn there any more.
         EXPECT_FALSE(inventory.Unequip(0, registry));
     }},
    {"three stacks of 60 sort to 99 and 81 in slots 9 and 10; the hotbar stays",
     [](const ItemRegistry& registry) {
         Inventory inventory;
         inventory.slots[0] = Stack(kStick, 1);
         inventory.slots[2] = Stack(kStone, 3);
         inventory.slots[12] = Stack(kStone, 60);
         inventory.slots[20] = Stack(kStone, 60);
         inventory.slots[35] = Stack(kStone, 60);
         inventory.Sort(registry);
         EXPECT_EQ(inventory.slots[9].item, kStone);
         // 180 stones make one full stack of 99 and one of 81. The 3 in hotbar slot 2 are not
         // drawn in.
         EXPECT_EQ(inventory.slots[9].count, 99);
         EXPECT_EQ(inventory.slots[10].count, 81);
         for (std::uint32_t i = 11; i < 36; ++i) {
             EXPECT_TRUE(inventory.slots[i].IsEmpty()) << i;
         }
         EXPECT_EQ(inventory.slots[0].item, kStick);
         EXPECT_EQ(inventory.slots[2].count, 3);
     }},
    {"sorting orders by category, id, then rarity, level and count descending; the pouch apart",
     [](const ItemRegistry& registry) {
         Inventory inventory = WithBackpack(registry, kBackpack10);
         inventory.equipment[game::kPouchPosition] = Stack(kPouch9, 1);
         inventory.UpdateBagCapacity(registry);
         inventory.slots[9] = Stack(kPickaxe, 1);   // tool
         inventory.slots[10] = Stack(kStone, 5);    // block
         // Backpack and main slots are sorted as one run, so this stack moves forward to slot 11
         // and leaves the backpack empty.
         inventory.slots[40] = Stack(kStick, 7);    // material, in the backpack
         inventory.slots[11] = Stack(kStick, 2);
         inventory.slots[11].rarity = 1;
         inventory.slots[12] = Stack(kItemCount, 1);  // unknown: last
         inventory.slots[13] = Stack(kIronOre, 2);
         inventory.slots[95] = Stack(kStone, 2);
         inventory.Sort(registry);
         // The order in slots 9 to 14: materials by id, then the block, the tool and the unknown
         // item.
         const std::uint16_t expected[] = {kIronOre, kStick, kStick, kStone, kPickaxe, kItemCount};
         for (std::uint32_t k = 0; k < 6; ++k) {
             EXPECT_EQ(inventory.slots[9 + k].item, expected[k]) << k;
         }
         // Of the two stick stacks the rare one comes first with 2 items, ahead of the plain one
         // with 7: rarity is compared before count.
         EXPECT_EQ(inventory.slots[10].rarity, 1);
         EXPECT_TRUE(inventory.slots[40].IsEmpty());
         // The pouch is sorted within its own area, so its stone moves from 95 to 90 and does not
         // join the stone in the main slots.
         EXPECT_EQ(inventory.slots[90].count, 2);
         EXPECT_TRUE(inventory.slots[95].IsEmpty());
     }},
    {"7 plain items in three slots pay for 3 crafts of 2; special copies never count",
     [](const ItemRegistry& registry) {
         Inventory inventory;
         inventory.slots[0] = Stack(kStick, 3);
         inventory.slots[20] = Stack(kStick, 2);
         inventory.slots[100] = Stack(kStick, 2);
         inventory.slots[50] = Stack(kStick, 50);
         inventory.slots[50].wear = 2;
         const Recipe recipe = MakeRecipe(kPlanks, 1, {{kStick, 2}});
         // 3, 2 and 2 give 7 sticks, and 7 / 2 rounds down to 3. The 50 worn sticks in slot 50
         // would have made it 28.
         EXPECT_EQ(game::TimesCraftable(recipe, inventory), 3u);
         Inventory tools;
         tools.slots[0] = Stack(kPickaxe, 1);
         tools.slots[0].level = 2;
         EXPECT_EQ(game::TimesCraftable(MakeRecipe(kPlanks, 1, {{kPickaxe, 1}}), tools), 0u);
         EXPECT_EQ(game::CheckCraft(MakeRecipe(kPlanks, 1, {{kPickaxe, 1}}), tools, registry, kAllStations, false),
                   CraftStatus::kNoMaterials);
         // A recipe without ingredients counts as 0 crafts and not as an unlimited number.
         EXPECT_EQ(game::TimesCraftable(MakeRecipe(kPlanks, 1, {}), inventory), 0u);
     }},
    {"crafting takes from the highest slot first and leaves special copies",
     [](const ItemRegistry& registry) {
         Inventory inventory;
         inventory.slots[0] = Stack(kStick, 5);
         inventory.slots[100] = Stack(kStick, 3);
         inventory.slots[110] = Stack(kStick, 9);
         inventory.slots[110].rarity = 1;
         // Two crafts need 4 sticks: slot 100 gives its 3, and slot 0 gives the last one. Slot 110
         // is higher still, but its sticks are rare and are passed over.
         ASSERT_TRUE(game::Craft(MakeRecipe(kPlanks, 4, {{kStick, 2}}), 2, inventory, registry, {}));
         EXPECT_TRUE(inventory.slots[100].IsEmpty());
         EXPECT_EQ(inventory.slots[0].count, 4);
         EXPECT_EQ(inventory.slots[110].count, 9);
         EXPECT_EQ(inventory.CountPlain(kPlanks), 8u);
         // Three crafts need 6 sticks and 4 are left, so nothing is taken, not even for the two
         // crafts that could be paid.
         EXPECT_FALSE(game::Craft(MakeRecipe(kPlanks, 4, {{kStick, 2}}), 3, inventory, registry, {}));
         EXPECT_EQ(inventory.slots[0].count, 4);
         // Zero crafts is refused and does not count as an empty success.
         EXPECT_FALSE(game::Craft(MakeRecipe(kPlanks, 4, {{kStick, 1}}), 0, inventory, registry, {}));
     }},
    {"nothing is consumed when the result does not fit; the status says no room",
     [](const ItemRegistry& registry) {
         Inventory inventory;
         FillSlots(inventory, 0, 35);
         inventory.slots[35] = Stack(kStick, 4);
         const Recipe recipe = MakeRecipe(kPlanks, 1, {{kStick, 1}});
         // The stick stack leaves only when its last stick goes: room for planks only then.
         EXPECT_FALSE(game::Craft(recipe, 1, inventory, registry, {}));
         // Room is judged as it would be once the ingredients are gone. One craft leaves 3 sticks
         // in the slot, so the planks find no place and the stick must still be there afterwards.
         EXPECT_EQ(inventory.slots[35].count, 4);
         EXPECT_EQ(game::CheckCraft(recipe, inventory, registry, kAllStations, false), CraftStatus::kNoRoom);
         // Four crafts use up the stack, and the slot it frees takes the 4 planks.
         ASSERT_TRUE(game::Craft(recipe, 4, inventory, registry, {}));
         EXPECT_EQ(inventory.slots[35].item, kPlanks);
         EXPECT_EQ(inventory.slots[35].count, 4);
     }},
    {"materials for 10 crafts with room for 6 give a batch of 6",
     [](const ItemRegistry& registry) {
         Inventory inventory;
         FillSlots(inventory, 0, 36);
         // Gems stack to 1, so each craft needs a free slot; six are free.
         for (std::uint32_t i = 30; i < 36; ++i) {
             inventory.slots[i].Clear();
         }
         inventory.slots[29] = Stack(kStick, 20);
         const Recipe recipe = MakeRecipe(kGem, 1, {{kStick, 2}});
         EXPECT_EQ(game::TimesCraftable(recipe, inventory), 10u);
         // Materials allow 10 and the free slots 6, and the smaller number wins. Working out the
         // batch must leave the sticks untouched, as the next check shows.
         EXPECT_EQ(game::MaxCraftBatch(recipe, inventory, registry, kAllStations, false), 6u);
         EXPECT_EQ(inventory.slots[29].count, 20);
         ASSERT_TRUE(game::Craft(recipe, 6, inventory, registry, {}));
         // Six crafts at 2 sticks each take 12 of the 20.
         EXPECT_EQ(inventory.slots[29].count, 8);
     }},
    {"creative batches make one full stack; without materials nothing is consumed",
     [](const ItemRegistry& registry) {
         Inventory inventory;
         // 99 / 4 rounds down to 24 crafts, or 96 planks. The station mask is 0 and there are no
         // sticks, and neither matters in creative mode.
         EXPECT_EQ(game::MaxCraftBatch(MakeRecipe(kPlanks, 4, {{kStick, 1}}), inventory, registry, 0, true), 24u);
         // Four gems are more than a gem stack of 1 holds, so the division gives 0; the batch is
         // still at least 1.
         EXPECT_EQ(game::MaxCraftBatch(MakeRecipe(kGem, 4, {{kStick, 1}}), inventory, registry, 0, true), 1u);
         EXPECT_EQ(game::CheckCraft(MakeRecipe(kPlanks, 4, {{kStick, 1}}), inventory, registry, 0, true),
                   CraftStatus::kCanCraft);
         ASSERT_TRUE(game::CraftWithoutMaterials(MakeRecipe(kPlanks, 4, {{kStick, 1}}), 24, inventory, registry, {}));
         EXPECT_EQ(inventory.CountPlain(kPlanks), 96u);
         Inventory full;
         FillSlots(full, 0, 36);
         // Creative mode waives station and materials but not the room for the result.
         EXPECT_EQ(game::CheckCraft(MakeRecipe(kPlanks, 4, {{kStick, 1}}), full, registry, 0, true),
                   CraftStatus::kNoRoom);
     }},
    {"without the station the batch is 0 and the status 1; with it and no materials 0 and 2",
     [](const ItemRegistry& registry) {
         Inventory inventory;
         inventory.slots[0] = Stack(kStick, 50);
         const Recipe forge = MakeRecipe(kPlanks, 1, {{kStick, 1}}, game::CraftStation::kForge);
         // The mask has the hand's bit but not the forge's, so the 50 sticks in the slot do not
         // help.
         EXPECT_EQ(game::MaxCraftBatch(forge, inventory, registry, kHandOnly, false), 0u);
         EXPECT_EQ(game::CheckCraft(forge, inventory, registry, kHandOnly, false), CraftStatus::kNoStation);
         const Recipe hand = MakeRecipe(kPlanks, 1, {{kStick, 1}});
         EXPECT_EQ(game::CheckCraft(hand, inventory, registry, 0, false), CraftStatus::kNoStation);
         Inventory empty;
         EXPECT_EQ(game::MaxCraftBatch(forge, empty, registry, kAllStations, false), 0u);
         EXPECT_EQ(game::CheckCraft(forge, empty, registry, kAllStations, false), CraftStatus::kNoMaterials);
         EXPECT_EQ(game::CheckCraft(forge, inventory, registry, kAllStations, false), CraftStatus::kCanCraft);
     }},
    {"a finisher makes every result a stack of one; a failed finished craft changes nothing",
     [](const ItemRegistry& registry) {
         Inventory inventory;
         inventory.slots[0] = Stack(kStick, 3);
         int calls = 0;
         const game::CraftFinisher rare = [&calls](ItemStack& stack) {
             ++calls;
             stack.rarity = 1;
         };
         ASSERT_TRUE(game::Craft(MakeRecipe(kPlanks, 2, {{kStick, 1}}), 1, inventory, registry, rare));
         // The finisher runs once for each result item, not once per craft or stack: one craft of
         // 2 planks gives 2 calls.
         EXPECT_EQ(calls, 2);
         EXPECT_EQ(inventory.CountPlain(kPlanks), 0u);
         // Both planks got the same rarity, so they are equal and merge again. They land in slot 1
         // because slot 0 still holds 2 sticks.
         EXPECT_EQ(inventory.slots[1].count, 2);
         EXPECT_EQ(inventory.slots[1].rarity, 1);
         // Copies of different levels never merge: the second plank finds no room.
         std::uint8_t level = 0;
         const game::CraftFinisher levelled = [&level](ItemStack& stack) { stack.level = ++level; };
         Inventory full;
         FillSlots(full, 0, 36);
         // The only stick: using it frees slot 35 for the first plank, of level 1, and the second,
         // of level 2, has nowhere to go.
         full.slots[35] = Stack(kStick, 1);
         EXPECT_FALSE(game::Craft(MakeRecipe(kPlanks, 2, {{kStick, 1}}), 1, full, registry, levelled));
         // Both planks were finished before the craft failed, so a finisher's own side effects
         // stay even when the inventory is put back.
         EXPECT_EQ(level, 2);
         EXPECT_EQ(full.slots[35].item, kStick);
     }},
};

TEST(InventoryAndCrafting, EdgeCases)
{
    ItemRegistry registry;
    // Fatal, since without the items nearly every scene would fail for the same reason.
    ASSERT_TRUE(FillTestRegistry(registry));
    for (const Case& c : kCases) {
        // Adds the scene's name to each failure. A fatal check inside a scene leaves only its
        // lambda, so the scenes after it still run.
        SCOPED_TRACE(c.name);
        c.run(registry);
    }
}

}  // namespace
