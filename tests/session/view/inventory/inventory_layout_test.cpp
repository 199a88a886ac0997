/*
 * Pins the measures of the inventory panel and the chest frame and checks that the hit tests agree
 * with them. A layout comes from the screen size, both bag sizes, the chosen tab and the scroll;
 * the hit tests and the chest frame then work from that layout. Slots are 44 units wide on a step
 * of 48, and the slot and tab hit tests answer -1 for a miss.
 */
#include "session/view/inventory/inventory_layout.h"

#include <gtest/gtest.h>

#include "content/inventory.h"
#include "session/view/inventory/container_panel.h"

namespace {

// Sets the sizes directly with no bag worn, which is enough because the layout goes by the sizes.
game::Inventory WithBags(std::uint32_t backpack, std::uint32_t pouch)
{
    game::Inventory inventory;
    inventory.backpackSize = backpack;
    inventory.pouchSize = pouch;
    return inventory;
}

TEST(InventoryLayout, ThePanelAndItsFieldsAt1280By720)
{
    const InventoryLayout layout = ComputeInventoryLayout(1280.0f, 720.0f, WithBags(27, 0), 0, 0);
    // side = min(560, 1280 - 614) = 560, plus the gap: 572.
    EXPECT_FLOAT_EQ(layout.panelX, (1280.0f - (572.0f + 578.0f)) / 2.0f);
    // 426 is half of 1280 - 428, where 428 is nine slots of 44 with eight gaps of 4.
    EXPECT_FLOAT_EQ(layout.hotbarX, 426.0f);
    EXPECT_FLOAT_EQ(layout.hotbarY, 660.0f);
    EXPECT_EQ(layout.bagRows, 3);
    EXPECT_EQ(layout.bagVisibleRows, 3);
    // bagHeight = 2 x 4 + 3 x 44 + 38 = 178; body = 376.
    EXPECT_FLOAT_EQ(layout.panelHeight, 376.0f + 92.0f);
    EXPECT_FLOAT_EQ(layout.panelY, (720.0f - 468.0f) / 2.0f);
    // Counted from slotsY, the main rows end at 140, the bag rows run from 178 to 318, and the
    // hotbar row takes the last 44 units of the body, from 332 to 376.
    EXPECT_FLOAT_EQ(layout.bottomRowY, layout.slotsY + 376.0f - 44.0f);
    EXPECT_FLOAT_EQ(layout.buttonsY, layout.slotsY + 376.0f + 7.0f);
    EXPECT_FLOAT_EQ(layout.gridX, layout.panelX + 132.0f);
    EXPECT_FLOAT_EQ(layout.sortX, layout.gridX + 110.0f);
    EXPECT_FALSE(layout.showingPouch);
    EXPECT_EQ(layout.bagFirstSlot, 36u);
}

TEST(InventoryLayout, NoSidePanelBelow1034UnitsOfWidth)
{
    struct Case {
        float width;
        bool side;
    };
    // The side panel gets the width less 614, which is 420 at 1034 and 419 at 1033, so 420 is the
    // least it may have. Without it the main panel is centred alone: at 800, (800 - 578) / 2 =
    // 111.
    for (const Case c : {Case{1033.0f, false}, Case{1034.0f, true}, Case{800.0f, false}, Case{1920.0f, true}}) {
        const InventoryLayout layout = ComputeInventoryLayout(c.width, 720.0f, WithBags(0, 0), 0, 0);
        EXPECT_EQ(InventorySidePanelFits(layout), c.side) << c.width;
        if (!c.side) {
            EXPECT_FLOAT_EQ(layout.panelX, (c.width - 578.0f) / 2.0f) << c.width;
        }
    }
}

TEST(InventoryLayout, BagRowsFitTheHeightAndTheTallestBag)
{
    EXPECT_EQ(BagRowsThatFit(700.0f), 7);
    EXPECT_EQ(BagRowsThatFit(300.0f), 1);
    // A backpack of 54 slots has 6 rows: all shown at height 700, so no scroll.
    const InventoryLayout tall = ComputeInventoryLayout(1280.0f, 700.0f, WithBags(54, 0), 0, 5);
    EXPECT_EQ(tall.bagRows, 6);
    EXPECT_EQ(tall.bagVisibleRows, 6);
    EXPECT_EQ(tall.bagScroll, 0);
    // At 480 only two rows fit; the scroll stops at the last hidden row.
    const InventoryLayout low = ComputeInventoryLayout(1280.0f, 480.0f, WithBags(54, 0), 0, 9);
    EXPECT_EQ(low.bagVisibleRows, 2);
    // 6 rows less 2 visible leaves 4, so the 9 asked for is cut to 4.
    EXPECT_EQ(low.bagScroll, 4);
    // Without bags there is no bag area and the body keeps its least height.
    const InventoryLayout none = ComputeInventoryLayout(1280.0f, 720.0f, WithBags(0, 0), 0, 0);
    EXPECT_EQ(none.bagRows, 0);
    // 284 is 5 x 48 + 44, the height of six slot rows.
    EXPECT_FLOAT_EQ(none.panelHeight, 284.0f + 92.0f);
}

TEST(InventoryLayout, ThePouchAloneShowsWithoutTabsAndTwoBagsSwitchByTab)
{
    // Tab 0 is asked for, yet the pouch shows because it is the only bag. Its slots start at 90 =
    // 36 + 54 even with no backpack, so the backpack's range stays reserved.
    const InventoryLayout pouchOnly = ComputeInventoryLayout(1280.0f, 720.0f, WithBags(0, 27), 0, 0);
    EXPECT_TRUE(pouchOnly.showingPouch);
    EXPECT_FALSE(pouchOnly.twoBags);
    EXPECT_EQ(pouchOnly.bagFirstSlot, 90u);
    EXPECT_EQ(BagTabAt(pouchOnly, pouchOnly.gridX + 10.0f, pouchOnly.bagTabsY + 5.0f), -1);
    const InventoryLayout both = ComputeInventoryLayout(1280.0f, 720.0f, WithBags(18, 27), 1, 0);
    EXPECT_TRUE(both.showingPouch);
    EXPECT_EQ(both.bagSlots, 27u);
    EXPECT_EQ(BagTabAt(both, both.gridX + 10.0f, both.bagTabsY + 5.0f), 0);
    EXPECT_EQ(BagTabAt(both, both.gridX + 300.0f, both.bagTabsY + 5.0f), 1);
}

TEST(InventoryLayout, HitTestsFindSlotsAndMissTheGapsBetweenThem)
{
    const InventoryLayout layout = ComputeInventoryLayout(1280.0f, 720.0f, WithBags(20, 0), 0, 0);
    struct Case {
        float dx, dy;  // from (gridX, slotsY)
        std::int32_t slot;
    };
    // Rows and columns count in steps of 48, with the bag rows starting at 178. For the offset
    // (48, 274) that is column 1 and row (274 - 178) / 48 = 2, so 36 + 2 x 9 + 1 = 55, the last of
    // 20 slots; one column further would be 56.
    const Case cases[] = {
        {0.0f, 0.0f, 9},           {43.9f, 43.9f, 9},        {44.0f, 0.0f, -1},  // the gap after the slot
        {48.0f, 48.0f, 19},        {8 * 48.0f + 1, 96.0f, 35}, {-1.0f, 0.0f, -1},
        {0.0f, 178.0f, 36},        {96.0f, 178.0f + 96.0f, -1},  // past the backpack's 20 slots
        {48.0f, 178.0f + 96.0f, 55},
        {48.0f, 178.0f + 48.0f, 46},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InventorySlotAt(layout, layout.gridX + c.dx, layout.slotsY + c.dy), c.slot) << c.dx << "," << c.dy;
    EXPECT_EQ(InventorySlotAt(layout, layout.gridX + 4 * 48.0f + 2, layout.bottomRowY + 2), 4);

    float x = 0.0f;
    float y = 0.0f;
    // Placing and hit testing must be inverse to each other for all 11 positions.
    for (std::uint32_t position = 0; position < 11; ++position) {
        EquipmentSlotPosition(layout, position, x, y);
        EXPECT_EQ(EquipmentSlotAt(layout, x + 1, y + 1), static_cast<std::int32_t>(position));
    }
    // Position 9 is in the left column and 8 to its right, so the positions do not simply run left
    // to right.
    EquipmentSlotPosition(layout, 9, x, y);
    EXPECT_FLOAT_EQ(x, layout.equipX);
    EXPECT_FLOAT_EQ(y, layout.slotsY + 4 * 48.0f);
    EquipmentSlotPosition(layout, 8, x, y);
    EXPECT_FLOAT_EQ(x, layout.equipX + 48.0f);
    EXPECT_FLOAT_EQ(y, layout.slotsY + 4 * 48.0f);
    EXPECT_EQ(ArmourEyeAt(layout, layout.equipX + 28, layout.slotsY + 48 * 2 + 1), 2);
    EXPECT_TRUE(TrashSlotAt(layout, layout.equipX + 48, layout.slotsY + 240));
    EXPECT_TRUE(SkinButtonAt(layout, layout.equipX + 182, layout.buttonsY));
    EXPECT_FALSE(HideArmourButtonAt(layout, layout.equipX + 176, layout.buttonsY));
}

TEST(ContainerFrame, StoreAllSitsTopRightTakeAllLeftOfItAndTheGridBelow)
{
    const InventoryLayout layout = ComputeInventoryLayout(1280.0f, 720.0f, WithBags(0, 0), 0, 0);
    // With panelX = 65 the frame starts at 65 + 578 + 12 = 655. Its width of 464 is a 428-unit row
    // of nine slots with 18 on each side.
    const ContainerFrame frame = PlaceContainerFrame(layout, 27);
    const PanelRect& f = frame.frame;
    EXPECT_FLOAT_EQ(f.w, 464.0f);
    EXPECT_FLOAT_EQ(f.h, 3 * 48.0f + 62.0f);
    EXPECT_FLOAT_EQ(f.x, layout.panelX + 578.0f + 12.0f);
    EXPECT_FALSE(FrameCoversEquipment(frame, layout));
    // The button is 104 wide and its left edge counts as inside, while the right edge on the next
    // line does not.
    EXPECT_TRUE(StoreAllButtonAt(frame, f.x + f.w - 18 - 104, f.y + 15));
    EXPECT_FALSE(StoreAllButtonAt(frame, f.x + f.w - 18, f.y + 15));
    EXPECT_TRUE(TakeAllButtonAt(frame, f.x + f.w - 18 - 104 - 110, f.y + 15));
    EXPECT_FLOAT_EQ(frame.gridX, f.x + 18);
    EXPECT_FLOAT_EQ(frame.gridY, f.y + 48);
    EXPECT_EQ(ContainerFrameSlotAt(frame, frame.gridX + 48 * 8 + 1, frame.gridY + 48 * 2 + 1), 26);
    // 27 slots fill 3 rows of 9, so a fourth row is a miss.
    EXPECT_EQ(ContainerFrameSlotAt(frame, frame.gridX + 1, frame.gridY + 48 * 3 + 1), -1);
}

}  // namespace
