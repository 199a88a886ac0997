/*
 * Computes, from plain rectangles and without stored state, where panels go around the inventory
 * and which container cell lies under a point. The side panel stretches into the width the
 * inventory leaves; SidePanelRect does not check that width, so SidePanelFits has to be asked
 * separately. The container panel has a fixed width and changes place instead, and its hit test
 * shares the column count and cell pitch that give its height.
 */
#include "session/view/hud/side_panels.h"

#include <algorithm>

namespace {

constexpr float kPanelGap = 12.0f;
constexpr float kScreenMargin = 12.0f;
constexpr float kAboveMinY = 8.0f;
constexpr float kSideWidthSlack = 36.0f;
constexpr float kGridFrame = 36.0f;
constexpr float kGridExtraHeight = 62.0f;
constexpr float kCellPitch = 48.0f;
constexpr float kCellBox = 44.0f;
constexpr float kCellsLeft = 18.0f;
constexpr float kCellsTop = 48.0f;
constexpr std::uint32_t kGridColumns = 9;

float CentredY(const PanelRect& inventory, float height, float least)
{
    return std::max(least, inventory.y + (inventory.h - height) * 0.5f);
}

}  // namespace

float SidePanelWidth(float screenWidth, float inventoryWidth)
{
    // A screen of 1280 with an inventory of 700 leaves 544; a narrow screen can give a negative
    // width, which SidePanelFits rejects.
    return std::min(kSidePanelMaxWidth, screenWidth - inventoryWidth - kSideWidthSlack);
}

bool SidePanelFits(float screenWidth, float inventoryWidth)
{
    return SidePanelWidth(screenWidth, inventoryWidth) >= kSidePanelMinWidth;
}

PanelRect SidePanelRect(float screenWidth, const PanelRect& inventory, float panelHeight)
{
    return {inventory.x + inventory.w + kPanelGap, CentredY(inventory, panelHeight, kScreenMargin),
            SidePanelWidth(screenWidth, inventory.w), panelHeight};
}

PanelRect ContainerPanelRect(float screenWidth, const PanelRect& inventory, std::uint32_t slots)
{
    // Rounds up to whole rows: 27 slots give 35 / 9 = 3 rows and a height of 3 * 48 + 62 = 206,
    // while 28 slots give 4 rows.
    const float rows = static_cast<float>((slots + kGridColumns - 1) / kGridColumns);
    PanelRect panel{0.0f, 0.0f, kContainerGridWidth + kGridFrame, rows * kCellPitch + kGridExtraHeight};
    const float right = inventory.x + inventory.w + kPanelGap;
    const float left = inventory.x - panel.w - kPanelGap;
    if (right + panel.w <= screenWidth - kScreenMargin) {
        panel.x = right;
        panel.y = CentredY(inventory, panel.h, kScreenMargin);
    } else if (left >= kScreenMargin) {
        panel.x = left;
        panel.y = CentredY(inventory, panel.h, kScreenMargin);
    } else {
        panel.x = inventory.x + (inventory.w - panel.w) * 0.5f;
        // With little space above, the limit of 8 pushes the panel down over the inventory, an
        // overlap ContainerCoversEquipment can detect.
        panel.y = std::max(kAboveMinY, inventory.y - panel.h - kPanelGap);
    }
    return panel;
}

std::int32_t ContainerSlotAt(const PanelRect& panel, std::uint32_t slots, float x, float y)
{
    const float cellsX = panel.x + kCellsLeft;
    const float cellsY = panel.y + kCellsTop;
    // Points left of or above the grid leave here, because converting a quotient of -1 or lower to
    // an unsigned type is undefined.
    if (slots == 0 || x < cellsX || y < cellsY)
        return -1;
    const auto column = static_cast<std::uint32_t>((x - cellsX) / kCellPitch);
    const auto row = static_cast<std::uint32_t>((y - cellsY) / kCellPitch);
    // Without this test a point in a tenth column of row 0 would pass as slot 9, the first cell of
    // row 1.
    if (column >= kGridColumns)
        return -1;
    const PanelRect box{cellsX + static_cast<float>(column) * kCellPitch, cellsY + static_cast<float>(row) * kCellPitch,
                        kCellBox, kCellBox};
    const std::uint32_t slot = row * kGridColumns + column;
    // The pitch leaves 4 units between boxes: a point 46 units into the grid falls in column 0 but
    // outside its 44-unit box, giving -1.
    return slot < slots && box.Contains(x, y) ? static_cast<std::int32_t>(slot) : -1;
}

bool ContainerCoversEquipment(const PanelRect& panel, const PanelRect& equipmentColumn)
{
    return panel.x < equipmentColumn.x + equipmentColumn.w && equipmentColumn.x < panel.x + panel.w &&
           panel.y < equipmentColumn.y + equipmentColumn.h && equipmentColumn.y < panel.y + panel.h;
}
