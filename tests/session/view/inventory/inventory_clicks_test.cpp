/*
 * Drives RunInventoryClick through a rig that owns the inventory, item registry, panel state,
 * chest and dropped stacks, then checks both the returned outcome and the state the click left
 * behind. The rig's helpers turn a slot, button or equipment position into a screen point on a
 * 1280 x 720 layout, and Click builds a context and pointer from that point. The layout is
 * computed again for each click, because bag size, tab and scroll feed into it and an earlier
 * click may have changed them. The upgrade hook and the mouse wheel are tested without going
 * through Click.
 */
#include "session/view/inventory/inventory_clicks.h"

#include <gtest/gtest.h>

#include "content/item_definition.h"

namespace {

// An inventory with a stone block, a sword bound to its owner, a small and a large
// backpack, and an open chest of 27 slots beside the panel.
struct ClickRig {
    game::ItemRegistry items;
    game::Inventory inventory;
    SessionInventory state;
    // A default member initialiser cannot use parentheses, so the vector is built on the right of
    // the =, with 27 as its size. The stacks start out empty.
    std::vector<game::ItemStack> chest = std::vector<game::ItemStack>(27);
    // A member and not a local, because Click hands its address to the context and the button
    // helpers read it before the click.
    ContainerFrame rect;
    std::uint16_t stone = 0;
    std::uint16_t sword = 0;
    std::uint16_t smallBag = 0;
    std::uint16_t bigBag = 0;
    // Gathers what was dropped over all clicks of the rig, so a test can also see that a later
    // click dropped nothing more.
    std::vector<game::ItemStack> dropped;

    ClickRig()
    {
        stone = Add("stone", 99);
        sword = Add("branch_sword", 1, true);
        game::ItemDefinition small;
        small.id = "small_bag";
        small.slot = game::EquipSlot::kBack;
        small.backpack = 9;
        small.maxStack = 1;
        smallBag = Register(small);
        // The copy keeps the back slot and the stack limit of 1, so the two bags differ only in id
        // and capacity and compete for the same equipment position.
        game::ItemDefinition big = small;
        big.id = "big_bag";
        big.backpack = 27;
        bigBag = Register(big);
        // The bag has to be worn before UpdateBagCapacity runs, since the capacity comes from the
        // worn item. Here that is 27, which opens slots 36 to 62.
        inventory.equipment[game::kBackpackPosition] = Stack(bigBag, 1);
        inventory.UpdateBagCapacity(items);
    }
    std::uint16_t Register(game::ItemDefinition definition)
    {
        std::string message;
        return items.Register(definition, message);
    }
    std::uint16_t Add(const std::string& id, std::uint16_t maxStack, bool bound = false)
    {
        game::ItemDefinition definition;
        definition.id = id;
        definition.maxStack = maxStack;
        definition.bound = bound;
        return Register(definition);
    }
    static game::ItemStack Stack(std::uint16_t item, std::uint16_t count)
    {
        game::ItemStack stack;
        stack.item = item;
        stack.count = count;
        return stack;
    }
    InventoryLayout Layout() const { return ComputeInventoryLayout(1280.0f, 720.0f, inventory, state.bagTab, state.bagScroll); }

    InventoryClickOutcome Click(float x, float y, bool shift = false, bool withChest = true, bool right = false)
    {
        // The context refers to the rig's own inventory and state, so the effects of a click are
        // read from the rig afterwards. The null pointers stand for no open chest until they are
        // set below, and the empty hooks leave upgrades out.
        InventoryClickContext context{inventory, items, state, Layout(), nullptr, nullptr, false, false, false, false, {}};
        // Placed from the same layout that the click uses, so a point derived from the frame and
        // the hit test agree.
        rect = PlaceContainerFrame(context.layout, 27);
        if (withChest) {
            context.container = &rect;
            context.containerSlots = &chest;
        }
        // One button is down at a time: asking for the right one releases the left.
        InventoryPointer pointer{x, y, !right, right, shift};
        InventoryClickOutcome outcome = RunInventoryClick(context, pointer);
        if (!outcome.dropped.IsEmpty()) dropped.push_back(outcome.dropped);
        return outcome;
    }
    // The point inside an inventory slot of the main grid or the hotbar row.
    void SlotPoint(std::uint32_t slot, float& x, float& y) const
    {
        const InventoryLayout layout = Layout();
        if (slot < 9) {
            x = layout.gridX + 48.0f * static_cast<float>(slot) + 2.0f;
            y = layout.bottomRowY + 2.0f;
        } else {
            x = layout.gridX + 48.0f * static_cast<float>((slot - 9) % 9) + 2.0f;
            y = layout.slotsY + 48.0f * static_cast<float>((slot - 9) / 9) + 2.0f;
        }
    }
    InventoryClickOutcome ClickSlot(std::uint32_t slot, bool shift = false, bool withChest = true, bool right = false)
    {
        float x = 0.0f;
        float y = 0.0f;
        SlotPoint(slot, x, y);
        return Click(x, y, shift, withChest, right);
    }
    InventoryClickOutcome ClickTrash()
    {
        const InventoryLayout layout = Layout();
        return Click(TrashSlotX(layout) + 2, TrashSlotY(layout) + 2);
    }
    InventoryClickOutcome ClickEquipment(std::uint32_t position, bool shift = false)
    {
        float x = 0.0f;
        float y = 0.0f;
        EquipmentSlotPosition(Layout(), position, x, y);
        // The chest is left closed here, so Shift on an equipment slot is tried with the inventory
        // alone.
        return Click(x + 2, y + 2, shift, false);
    }
    InventoryClickOutcome ClickStoreAll()
    {
        // The frame must be fresh before the next line: the button's coordinates are worked out
        // from it as arguments, before Click gets to place it again.
        ComputeContainerPanelRectNow();
        return Click(StoreAllButton(rect).x + 2, StoreAllButton(rect).y + 2);
    }
    InventoryClickOutcome ClickTakeAll()
    {
        ComputeContainerPanelRectNow();
        return Click(TakeAllButton(rect).x + 2, TakeAllButton(rect).y + 2);
    }
    void ComputeContainerPanelRectNow() { rect = PlaceContainerFrame(Layout(), 27); }
};

TEST(InventoryClicks, StoreAllNeverMovesTheHotbarNorABranchWeapon)
{
    ClickRig rig;
    rig.inventory.slots[0] = ClickRig::Stack(rig.stone, 10);  // hotbar
    rig.inventory.slots[9] = ClickRig::Stack(rig.stone, 5);
    rig.inventory.slots[12] = ClickRig::Stack(rig.sword, 1);
    rig.inventory.slots[40] = ClickRig::Stack(rig.stone, 7);  // backpack
    // Slots 9 and 40 end up as one chest stack, 5 + 7 = 12; with the hotbar's 10 it would be 22.
    // The sword is passed over in silence, whereas a Shift click on it gives a refusal message.
    const InventoryClickOutcome outcome = rig.ClickStoreAll();
    EXPECT_EQ(rig.inventory.slots[0].count, 10);
    EXPECT_EQ(rig.inventory.slots[12].item, rig.sword);
    EXPECT_TRUE(rig.inventory.slots[9].IsEmpty());
    EXPECT_TRUE(rig.inventory.slots[40].IsEmpty());
    EXPECT_EQ(rig.chest[0].item, rig.stone);
    EXPECT_EQ(rig.chest[0].count, 12);
    EXPECT_TRUE(rig.chest[1].IsEmpty());
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_FLOAT_EQ(outcome.volume, 0.8f);
}

TEST(InventoryClicks, StoreAllIntoAFullChestKeepsTheRestAndSaysSo)
{
    ClickRig rig;
    // Swords stack to 1, so these slots have no room at all. Only the last one, at 95 of 99, can
    // take 4 stones, and 10 - 4 = 6 stay in the inventory.
    for (game::ItemStack& slot : rig.chest) slot = ClickRig::Stack(rig.sword + 0, 1);
    rig.chest[26] = ClickRig::Stack(rig.stone, 95);
    rig.inventory.slots[9] = ClickRig::Stack(rig.stone, 10);
    const InventoryClickOutcome outcome = rig.ClickStoreAll();
    EXPECT_EQ(rig.chest[26].count, 99);
    EXPECT_EQ(rig.inventory.slots[9].count, 6);
    EXPECT_EQ(outcome.messages, (std::vector<std::string>{kStoreAllLeftover}));
}

TEST(InventoryClicks, TakeAllLeavesWhatDoesNotFitInTheChest)
{
    ClickRig rig;
    // With the bag gone only slots 0 to 35 are left; an empty bag slot would swallow the whole
    // chest stack. Each of the 36 stacks holds 98 of 99 and takes one stone, hotbar included, so
    // 50 - 36 = 14 remain.
    rig.inventory.equipment[game::kBackpackPosition].Clear();
    rig.inventory.UpdateBagCapacity(rig.items);
    for (std::uint32_t slot = 0; slot < 36; ++slot) rig.inventory.slots[slot] = ClickRig::Stack(rig.stone, 98);
    rig.chest[3] = ClickRig::Stack(rig.stone, 50);
    const InventoryClickOutcome outcome = rig.ClickTakeAll();
    EXPECT_EQ(rig.chest[3].count, 50 - 36);
    EXPECT_EQ(outcome.messages, (std::vector<std::string>{kTakeAllLeftover}));
}

TEST(InventoryClicks, TheTrashKeepsOnlyTheLastStack)
{
    ClickRig rig;
    rig.state.cursorStack = ClickRig::Stack(rig.stone, 3);
    // The click happens inside the expectation, here and below, so removing or repeating a check
    // changes the state that the next one starts from.
    EXPECT_STREQ(rig.ClickTrash().sound, "block_break");
    rig.state.cursorStack = ClickRig::Stack(rig.stone, 8);
    // The new stack replaces the old one and does not join it: the count becomes 8, not 3 + 8 =
    // 11.
    rig.ClickTrash();
    EXPECT_TRUE(rig.state.cursorStack.IsEmpty());
    EXPECT_EQ(rig.state.trashStack.count, 8);
    // An empty cursor takes back only the last; then the trash is empty.
    EXPECT_FLOAT_EQ(rig.ClickTrash().volume, 0.7f);
    EXPECT_EQ(rig.state.cursorStack.count, 8);
    EXPECT_TRUE(rig.state.trashStack.IsEmpty());
    rig.state.cursorStack.Clear();
    // With both cursor and trash empty there is nothing to move, and the null sound shows that the
    // click had no effect.
    EXPECT_EQ(rig.ClickTrash().sound, nullptr);
    EXPECT_TRUE(rig.state.cursorStack.IsEmpty());
    // A branch weapon is refused and stays on the cursor.
    rig.state.cursorStack = ClickRig::Stack(rig.sword, 1);
    EXPECT_EQ(rig.ClickTrash().messages, (std::vector<std::string>{kBranchWeaponRefusal}));
    EXPECT_EQ(rig.state.cursorStack.item, rig.sword);
    EXPECT_TRUE(rig.state.trashStack.IsEmpty());
}

TEST(InventoryClicks, ABagSwapIsRefusedWhileTheLostSlotsHoldItems)
{
    ClickRig rig;
    // Slot 56 is inside the big bag's range, 36 to 62, but outside the small bag's, 36 to 44.
    rig.inventory.slots[36 + 20] = ClickRig::Stack(rig.stone, 1);  // beyond the small bag's 9 slots
    rig.state.cursorStack = ClickRig::Stack(rig.smallBag, 1);
    const InventoryClickOutcome swap = rig.ClickEquipment(game::kBackpackPosition);
    EXPECT_EQ(swap.messages, (std::vector<std::string>{kBackpackStillFull}));
    EXPECT_FALSE(swap.equipmentChanged);
    EXPECT_EQ(rig.inventory.equipment[game::kBackpackPosition].item, rig.bigBag);
    EXPECT_EQ(rig.state.cursorStack.item, rig.smallBag);
    // Taking it off with Shift is refused alike; emptied, the swap goes through.
    rig.state.cursorStack.Clear();
    EXPECT_EQ(rig.ClickEquipment(game::kBackpackPosition, true).messages,
              (std::vector<std::string>{kBackpackStillFull}));
    rig.inventory.slots[36 + 20].Clear();
    rig.state.cursorStack = ClickRig::Stack(rig.smallBag, 1);
    const InventoryClickOutcome done = rig.ClickEquipment(game::kBackpackPosition);
    EXPECT_TRUE(done.equipmentChanged);
    EXPECT_TRUE(done.messages.empty());
    // The test never calls UpdateBagCapacity after the swap, so the click itself has to bring the
    // capacity in line with the new bag.
    EXPECT_EQ(rig.inventory.backpackSize, 9u);
    EXPECT_EQ(rig.state.cursorStack.item, rig.bigBag);
}

TEST(InventoryClicks, OutsideEveryPanelTheCursorDropsButABranchWeaponStays)
{
    ClickRig rig;
    rig.state.cursorStack = ClickRig::Stack(rig.stone, 4);
    // The panel starts at x = 65 and y = 126 in this layout and the chest lies to its right, so
    // this point is outside both.
    rig.Click(2.0f, 2.0f);
    // Must stop the test on failure, as the next line reads the first element.
    ASSERT_EQ(rig.dropped.size(), 1u);
    EXPECT_EQ(rig.dropped[0].count, 4);
    EXPECT_TRUE(rig.state.cursorStack.IsEmpty());
    rig.state.cursorStack = ClickRig::Stack(rig.sword, 1);
    EXPECT_EQ(rig.Click(2.0f, 2.0f).messages, (std::vector<std::string>{kBranchWeaponRefusal}));
    EXPECT_EQ(rig.dropped.size(), 1u);
    // The panel's background between slots does nothing.
    const InventoryLayout layout = rig.Layout();
    // Slots are 44 wide on a step of 48, so an offset of 45 falls into the 4 units between two of
    // them.
    const InventoryClickOutcome gap = rig.Click(layout.gridX + 45.0f, layout.slotsY + 2.0f);
    EXPECT_FALSE(gap.taken);
    EXPECT_EQ(rig.state.cursorStack.item, rig.sword);
}

TEST(InventoryClicks, ShiftClicksMoveStacksBetweenChestAndInventory)
{
    ClickRig rig;
    rig.inventory.slots[10] = ClickRig::Stack(rig.stone, 20);
    rig.ClickSlot(10, true);
    EXPECT_TRUE(rig.inventory.slots[10].IsEmpty());
    EXPECT_EQ(rig.chest[0].count, 20);
    // Back from the chest: a plain stack is added as items.
    rig.ComputeContainerPanelRectNow();
    // The point is in chest slot 0. The stones land in slot 0 of the hotbar and not back in slot
    // 10, since this move starts looking at the hotbar.
    rig.Click(rig.rect.gridX + 2, rig.rect.gridY + 2, true);
    EXPECT_TRUE(rig.chest[0].IsEmpty());
    EXPECT_EQ(rig.inventory.slots[0].count, 20);
    // A branch weapon does not go into the chest.
    rig.inventory.slots[11] = ClickRig::Stack(rig.sword, 1);
    EXPECT_EQ(rig.ClickSlot(11, true).messages, (std::vector<std::string>{kBranchWeaponRefusal}));
    EXPECT_EQ(rig.inventory.slots[11].item, rig.sword);
}

TEST(InventoryClicks, ShiftClickWithoutAChestEquipsAndOnTheEquipmentTakesOff)
{
    ClickRig rig;
    game::ItemDefinition ring;
    ring.id = "ring";
    ring.slot = game::EquipSlot::kRing;
    ring.maxStack = 1;
    const std::uint16_t ringId = rig.Register(ring);
    rig.inventory.slots[9] = ClickRig::Stack(ringId, 1);
    EXPECT_TRUE(rig.ClickSlot(9, true, false).equipmentChanged);
    EXPECT_EQ(rig.inventory.equipment[5].item, ringId);
    EXPECT_TRUE(rig.inventory.slots[9].IsEmpty());
    EXPECT_TRUE(rig.ClickEquipment(5, true).equipmentChanged);
    EXPECT_TRUE(rig.inventory.equipment[5].IsEmpty());
    // Slot 0 is free as well, but taking off equipment passes over the hotbar, unlike a Shift
    // click in the chest.
    EXPECT_EQ(rig.inventory.slots[9].item, ringId);  // the first free main slot
}

TEST(InventoryClicks, AnUpgradeTakesTheClickBeforeThePickUp)
{
    ClickRig rig;
    rig.inventory.slots[9] = ClickRig::Stack(rig.stone, 5);
    rig.state.cursorStack = ClickRig::Stack(rig.stone, 1);
    int upgrades = 0;
    // Built by hand because Click leaves the hooks empty.
    InventoryClickContext context{rig.inventory, rig.items, rig.state, rig.Layout(), nullptr, nullptr,
                                  false,         false,     false,     false,        {}};
    // Returning true ends the click, so the two stone stacks do not merge into 6. The target is
    // the stack in the slot itself, which is why the level set here shows up in the inventory.
    context.hooks.tryUpgrade = [&upgrades](game::ItemStack& target, game::ItemStack& cursor) {
        ++upgrades;
        target.level = 1;
        cursor.Clear();
        return true;
    };
    float x = 0.0f;
    float y = 0.0f;
    rig.SlotPoint(9, x, y);
    RunInventoryClick(context, InventoryPointer{x, y, true, false, false});
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(rig.inventory.slots[9].count, 5);  // not merged with the cursor
    EXPECT_EQ(rig.inventory.slots[9].level, 1);
}

TEST(InventoryClicks, RightClicksSplitAndPlaceOne)
{
    ClickRig rig;
    rig.inventory.slots[9] = ClickRig::Stack(rig.stone, 9);
    // An odd stack gives its larger half to the cursor: 9 splits into 5 held and 4 left.
    rig.ClickSlot(9, false, true, true);
    EXPECT_EQ(rig.state.cursorStack.count, 5);
    EXPECT_EQ(rig.inventory.slots[9].count, 4);
    // With a stack in hand the same button puts one item into the empty slot, leaving 5 - 1 = 4.
    rig.ClickSlot(20, false, true, true);
    EXPECT_EQ(rig.inventory.slots[20].count, 1);
    EXPECT_EQ(rig.state.cursorStack.count, 4);
}

TEST(InventoryClicks, ArmourTogglesAndTheHideAllButton)
{
    ClickRig rig;
    const InventoryLayout layout = rig.Layout();
    // The offset 48 + 3 lies in row 1, counted from 0, so the click flips bit 1 of the mask: 1 <<
    // 1 = 2.
    const InventoryClickOutcome eye = rig.Click(layout.equipX + 30, layout.slotsY + 48 + 3);
    EXPECT_EQ(rig.state.hiddenArmour, 2);
    EXPECT_EQ(eye.messages, (std::vector<std::string>{"La pechera: oculto (sigue protegiendo)"}));
    // One hidden piece is not all of them, so the button first fills the mask from 2 to 0x0F, a
    // bit for each of four pieces. Only from there does the next press clear it.
    EXPECT_EQ(rig.Click(layout.equipX + 2, layout.buttonsY + 2).messages,
              (std::vector<std::string>{kArmourHiddenAll}));
    EXPECT_EQ(rig.state.hiddenArmour, 0x0F);
    EXPECT_EQ(rig.Click(layout.equipX + 2, layout.buttonsY + 2).messages,
              (std::vector<std::string>{kArmourShownAll}));
    EXPECT_EQ(rig.state.hiddenArmour, 0);
    // Without an evolved form the skin button is not there.
    EXPECT_TRUE(rig.Click(layout.equipX + 184, layout.buttonsY + 2).messages.empty());
}

TEST(InventoryClicks, TheTabsSwitchBagsAndTheWheelScrollsTheHiddenRows)
{
    ClickRig rig;
    // A pouch beside the worn backpack makes two bags, and only then are there tabs to click. The
    // scroll starts at 2 so that its reset by the tab can be seen.
    rig.inventory.pouchSize = 27;
    rig.state.bagScroll = 2;
    const InventoryLayout layout = rig.Layout();
    rig.Click(layout.gridX + 300, layout.bagTabsY + 4);
    EXPECT_EQ(rig.state.bagTab, 1);
    EXPECT_EQ(rig.state.bagScroll, 0);

    game::Inventory big;
    big.backpackSize = 54;
    SessionInventory state;
    // 54 slots make 6 rows of 9 and 2 are visible, so the scroll can run from 0 to 4. A negative
    // wheel value moves down.
    const InventoryLayout low = ComputeInventoryLayout(1280.0f, 480.0f, big, 0, 0);
    ASSERT_EQ(low.bagVisibleRows, 2);
    EXPECT_TRUE(ScrollBagRows(low, state, low.gridX + 5, low.bagGridY + 5, -3.0f));
    EXPECT_EQ(state.bagScroll, 3);
    // The layout is computed again with the scroll of 3 reached above; 3 + 9 = 12 is held at 4.
    EXPECT_TRUE(ScrollBagRows(ComputeInventoryLayout(1280.0f, 480.0f, big, 0, 3), state, low.gridX + 5,
                              low.bagGridY + 5, -9.0f));
    EXPECT_EQ(state.bagScroll, 4);
    // Left of the grid the wheel is not taken, even though a step up from row 4 would be possible.
    EXPECT_FALSE(ScrollBagRows(low, state, low.gridX - 50, low.bagGridY + 5, 1.0f));
}

}  // namespace
