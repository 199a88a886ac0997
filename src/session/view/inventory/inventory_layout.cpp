/*
 * Computes where the parts of the inventory window go for a given screen size and set of bags, and
 * answers which part lies under a point. ComputeInventoryLayout must run first, as the hit tests
 * work purely from the layout it returns and keep no state. A change of tab, scroll, bag size or
 * screen therefore shows up only once the layout is computed again. Index lookups return -1 for a
 * miss, and the gaps between slots count as misses.
 */
#include "session/view/inventory/inventory_layout.h"

#include <algorithm>
#include <cmath>

#include "content/inventory.h"
#include "session/view/hud/side_panels.h"

namespace {

constexpr float kHotbarBottomMargin = 16.0f;
constexpr float kSideGap = 12.0f;
constexpr float kGridOffsetX = 132.0f;
constexpr float kSlotsOffsetY = 48.0f;
constexpr float kEquipOffsetX = 18.0f;
constexpr float kBagGridOffsetY = 178.0f;
constexpr float kBagTabsOffsetY = 154.0f;
constexpr float kBodyMinHeight = 284.0f;
constexpr float kBodyBelowBags = 198.0f;
constexpr float kPanelAboveAndBelow = 92.0f;
constexpr float kSortOffsetX = 110.0f;
constexpr float kSortOffsetY = 15.0f;
constexpr float kButtonsBelowBody = 7.0f;
constexpr float kBagRowsReserve = 340.0f;
constexpr float kBagRowGap = 4.0f;
constexpr float kBagTabsExtra = 38.0f;
constexpr float kTrashOffsetY = 240.0f;
constexpr float kArmourEyeOffsetX = 28.0f;
constexpr float kSkinButtonOffsetX = 182.0f;
constexpr float kScrollBarMargin = 12.0f;

// The point is first assigned to a pitch-wide cell, then must fall within the slot part of that
// cell, which excludes the gap to its right. The early return for points left of the grid keeps
// the index from going negative.
std::int32_t Column(const InventoryLayout& layout, float x)
{
    if (x < layout.gridX) return -1;
    const std::int32_t c = static_cast<std::int32_t>(std::floor((x - layout.gridX) / kInventorySlotPitch));
    if (c >= static_cast<std::int32_t>(game::kHotbarSlots)) return -1;
    return x < layout.gridX + kInventorySlotPitch * static_cast<float>(c) + kInventorySlotSize ? c : -1;
}

// The row of a slot grid starting at `top`, among `rows`; -1 between rows or outside.
std::int32_t Row(float top, std::int32_t rows, float y)
{
    if (y < top) return -1;
    const std::int32_t r = static_cast<std::int32_t>(std::floor((y - top) / kInventorySlotPitch));
    if (r >= rows) return -1;
    return y < top + kInventorySlotPitch * static_cast<float>(r) + kInventorySlotSize ? r : -1;
}

}  // namespace

// Subtracts the height reserved for the rest of the window and counts whole rows in what remains.
// Screens shorter than the reserve would give a negative number, so the result is held at 1 or
// more.
std::int32_t BagRowsThatFit(float screenHeight)
{
    return std::max(1, static_cast<std::int32_t>(std::floor((screenHeight - kBagRowsReserve) / kInventorySlotPitch)));
}

// The stored tab and scroll are treated as requests: the scroll is clamped to the rows there are,
// and the tab counts only when both bags are present.
InventoryLayout ComputeInventoryLayout(float screenWidth, float screenHeight, const game::Inventory& inventory,
                                       std::uint8_t bagTab, std::int32_t bagScroll)
{
    InventoryLayout layout;
    const float W = screenWidth;
    const float H = screenHeight;
    layout.hotbarX = (W - kInventoryGridWidth) / 2.0f;
    layout.hotbarY = H - kInventorySlotSize - kHotbarBottomMargin;

    // The side panel's width includes the gap, and stays 0 when the screen has no room for one. It
    // enters panelX below, so that the window and its neighbour are centred as a pair.
    const float side = SidePanelFits(W, kInventoryPanelWidth) ? SidePanelWidth(W, kInventoryPanelWidth) + kSideGap : 0.0f;
    layout.sideWidth = side;
    layout.screenWidth = W;
    layout.screenHeight = H;

    const std::uint32_t backpack = std::min(inventory.backpackSize, game::kBackpackMaxSlots);
    const std::uint32_t pouch = std::min(inventory.pouchSize, game::kPouchMaxSlots);
    // Rounds up to rows of nine, so 20 slots give 3 rows. The larger bag sets the number for both
    // tabs, which keeps the window's height the same when switching between them.
    layout.bagRows = static_cast<std::int32_t>((std::max(backpack, pouch) + 8) / 9);
    layout.twoBags = backpack > 0 && pouch > 0;
    layout.showingPouch = layout.twoBags ? bagTab == 1 : (pouch > 0 && backpack == 0);
    layout.bagFirstSlot = layout.showingPouch ? game::kPouchFirstSlot : game::kBackpackFirstSlot;
    layout.bagSlots = layout.showingPouch ? pouch : backpack;
    if (layout.bagRows > 0) {
        // The lower bound needs bagRows to be at least 1, since std::clamp requires its limits in
        // order; that is why this sits inside the check.
        layout.bagVisibleRows = std::clamp(BagRowsThatFit(H), 1, layout.bagRows);
        layout.bagScroll = std::clamp(bagScroll, 0, layout.bagRows - layout.bagVisibleRows);
    }
    const float rows = static_cast<float>(layout.bagVisibleRows);
    const float bagHeight =
        layout.bagRows > 0 ? (rows - 1.0f) * kBagRowGap + rows * kInventorySlotSize + kBagTabsExtra : 0.0f;
    // The body grows only once the bag area is taller than 86, the difference between 284 and 198.
    // Without bags it is 284, so the panel is 376 high and starts at 172 on a screen 720 high.
    const float body = std::max(bagHeight + kBodyBelowBags, kBodyMinHeight);

    layout.panelX = (W - (side + kInventoryPanelWidth)) / 2.0f;
    layout.panelHeight = body + kPanelAboveAndBelow;
    layout.panelY = (H - layout.panelHeight) / 2.0f;
    layout.gridX = layout.panelX + kGridOffsetX;
    layout.slotsY = layout.panelY + kSlotsOffsetY;
    // The hotbar row is anchored to the bottom of the body, so it moves down as the bag area
    // grows.
    layout.bottomRowY = layout.slotsY + body - kInventorySlotSize;
    layout.equipX = layout.panelX + kEquipOffsetX;
    layout.bagGridY = layout.slotsY + kBagGridOffsetY;
    layout.bagTabsY = layout.slotsY + kBagTabsOffsetY;
    layout.sortX = layout.gridX + kSortOffsetX;
    layout.sortY = layout.panelY + kSortOffsetY;
    layout.buttonsY = layout.slotsY + body + kButtonsBelowBody;
    return layout;
}

// The left and top edges belong to the rectangle and the right and bottom ones do not, so
// rectangles sharing an edge never both claim a point.
bool InsideRect(float x, float y, float left, float top, float width, float height)
{
    return x >= left && x < left + width && y >= top && y < top + height;
}

// Checks the three main rows, then the visible bag rows, then the bottom row, whose column is
// itself the hotbar slot number. The nine used here has to agree with kHotbarSlots, the column
// limit in Column.
std::int32_t InventorySlotAt(const InventoryLayout& layout, float x, float y)
{
    const std::int32_t c = Column(layout, x);
    if (c < 0) return -1;
    const std::int32_t mainRow = Row(layout.slotsY, 3, y);
    if (mainRow >= 0) return static_cast<std::int32_t>(game::kMainFirstSlot) + 9 * mainRow + c;
    if (layout.bagRows > 0) {
        const std::int32_t bagRow = Row(layout.bagGridY, layout.bagVisibleRows, y);
        if (bagRow >= 0) {
            // The scroll turns a visible row into a bag row: visible row 1, scroll 2 and column 4
            // give index 31. In a bag of 30 slots that is a miss, which happens on a partly filled
            // last row or when the other bag is the larger.
            const std::int32_t index = 9 * (bagRow + layout.bagScroll) + c;
            if (index < static_cast<std::int32_t>(layout.bagSlots))
                return static_cast<std::int32_t>(layout.bagFirstSlot) + index;
            return -1;
        }
    }
    return Row(layout.bottomRowY, 1, y) == 0 ? c : -1;
}

// Positions 0 to 3 fill the first column from the top and 4 to 8 the second. From 9 on they
// continue the first column, so 9 lands on row 4 and 10 on row 5.
void EquipmentSlotPosition(const InventoryLayout& layout, std::uint32_t position, float& x, float& y)
{
    const bool second = position >= 4 && position <= 8;
    const std::uint32_t row = position >= 9 ? position - 5 : second ? position - 4 : position;
    x = layout.equipX + (second ? kInventorySlotPitch : 0.0f);
    y = layout.slotsY + kInventorySlotPitch * static_cast<float>(row);
}

std::int32_t EquipmentSlotAt(const InventoryLayout& layout, float x, float y)
{
    for (std::uint32_t position = 0; position < game::kEquipmentPositions; ++position) {
        float left = 0.0f;
        float top = 0.0f;
        EquipmentSlotPosition(layout, position, left, top);
        if (InsideRect(x, y, left, top, kInventorySlotSize, kInventorySlotSize))
            return static_cast<std::int32_t>(position);
    }
    return -1;
}

// The eyes follow the first four equipment rows, so piece numbers and equipment positions 0 to 3
// share a row. The left click handler asks here before acting on an equipment slot, so an eye wins
// wherever the two areas meet.
std::int32_t ArmourEyeAt(const InventoryLayout& layout, float x, float y)
{
    for (std::uint32_t piece = 0; piece < kArmourPieces; ++piece) {
        const float top = layout.slotsY + kInventorySlotPitch * static_cast<float>(piece) + 1.0f;
        if (InsideRect(x, y, layout.equipX + kArmourEyeOffsetX, top, kArmourEyeSize, kArmourEyeSize))
            return static_cast<std::int32_t>(piece);
    }
    return -1;
}

float TrashSlotX(const InventoryLayout& layout) { return layout.equipX + kInventorySlotPitch; }
float TrashSlotY(const InventoryLayout& layout) { return layout.slotsY + kTrashOffsetY; }

bool TrashSlotAt(const InventoryLayout& layout, float x, float y)
{
    return InsideRect(x, y, TrashSlotX(layout), TrashSlotY(layout), kInventorySlotSize, kInventorySlotSize);
}

bool HideArmourButtonAt(const InventoryLayout& layout, float x, float y)
{
    return InsideRect(x, y, layout.equipX, layout.buttonsY, kInventoryButtonWidth, kInventoryButtonHeight);
}

bool SkinButtonAt(const InventoryLayout& layout, float x, float y)
{
    return InsideRect(x, y, layout.equipX + kSkinButtonOffsetX, layout.buttonsY, kInventoryButtonWidth,
                      kInventoryButtonHeight);
}

// With fewer than two bags there are no tabs to hit. The strip is split at the middle of the grid:
// the left half is 0, the backpack, and the right half is 1, the pouch.
std::int32_t BagTabAt(const InventoryLayout& layout, float x, float y)
{
    if (!layout.twoBags || !InsideRect(x, y, layout.gridX, layout.bagTabsY, kInventoryGridWidth, kBagTabHeight))
        return -1;
    return x < layout.gridX + kInventoryGridWidth / 2.0f ? 0 : 1;
}

bool SortButtonAt(const InventoryLayout& layout, float x, float y)
{
    return InsideRect(x, y, layout.sortX, layout.sortY, layout.sortWidth, kSortButtonHeight);
}

bool InsideInventoryPanel(const InventoryLayout& layout, float x, float y)
{
    return InsideRect(x, y, layout.panelX, layout.panelY, layout.panelWidth, layout.panelHeight);
}

// Covers the tabs, the visible rows and a margin to the right for the scroll bar, including the
// gaps between slots, so the wheel works without pointing at a slot. Its right and bottom edges
// are inclusive, unlike those of InsideRect.
bool OverBagArea(const InventoryLayout& layout, float x, float y)
{
    const float bottom = layout.bagGridY + kInventorySlotPitch * static_cast<float>(layout.bagVisibleRows);
    return layout.bagRows > 0 && x >= layout.gridX && x <= layout.gridX + layout.gridWidth + kScrollBarMargin &&
           y >= layout.bagTabsY && y <= bottom;
}
