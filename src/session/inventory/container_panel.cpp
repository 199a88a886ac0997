/*
 * Lays out the open container's frame and maps points on it to buttons and slots.
 * ComputeContainerPanelRect derives everything from the inventory layout, and the other rect
 * functions work from its result, so drawing and clicking agree as long as both use the same rect.
 */
#include "session/inventory/container_panel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kGridInset = 18.0f;
constexpr float kGridTop = 48.0f;
constexpr float kFrameBelowRows = 62.0f;
constexpr float kButtonsTop = 15.0f;
constexpr float kButtonStep = kContainerButtonWidth + 6.0f;
constexpr float kScreenMargin = 4.0f;
constexpr float kMainGridGap = 4.0f;
constexpr float kEquipmentColumnWidth = 2.0f * kInventorySlotPitch;
constexpr std::uint32_t kColumns = 9;

}  // namespace

ContainerPanelRect ComputeContainerPanelRect(const InventoryLayout& layout, float /*screenWidth*/,
                                             std::uint32_t slotCount)
{
    ContainerPanelRect rect;
    rect.slots = slotCount;
    // Rounds up to whole rows of nine: 27 slots give 35 / 9 = 3 rows, 28 give 36 / 9 = 4.
    rect.height = static_cast<float>((slotCount + 8) / kColumns) * kInventorySlotPitch + kFrameBelowRows;
    if (SidePanelFits(layout)) {
        rect.x = layout.panelX + layout.panelWidth + kSidePanelGap;
    } else {
        // The screen margin wins over the gap, so in a narrow layout the frame can reach over the
        // main grid.
        rect.x = std::max(kScreenMargin, layout.gridX - kMainGridGap - rect.width);
    }
    rect.y = std::max(12.0f, layout.panelY + (layout.panelHeight - rect.height) / 2.0f);
    rect.gridX = rect.x + kGridInset;
    rect.gridY = rect.y + kGridTop;
    return rect;
}

float StoreAllButtonX(const ContainerPanelRect& rect) { return rect.x + rect.width - kGridInset - kContainerButtonWidth; }
float TakeAllButtonX(const ContainerPanelRect& rect) { return StoreAllButtonX(rect) - kButtonStep; }
float ContainerButtonsY(const ContainerPanelRect& rect) { return rect.y + kButtonsTop; }

bool HitStoreAllButton(const ContainerPanelRect& rect, float x, float y)
{
    return InsideRect(x, y, StoreAllButtonX(rect), ContainerButtonsY(rect), kContainerButtonWidth,
                      kContainerButtonHeight);
}

bool HitTakeAllButton(const ContainerPanelRect& rect, float x, float y)
{
    return InsideRect(x, y, TakeAllButtonX(rect), ContainerButtonsY(rect), kContainerButtonWidth,
                      kContainerButtonHeight);
}

std::int32_t ContainerSlotAt(const ContainerPanelRect& rect, float x, float y)
{
    // Converting a negative float to an unsigned integer is undefined, so points left of or above
    // the grid must leave first.
    if (x < rect.gridX || y < rect.gridY) return -1;
    const auto c = static_cast<std::uint32_t>(std::floor((x - rect.gridX) / kInventorySlotPitch));
    const auto r = static_cast<std::uint32_t>(std::floor((y - rect.gridY) / kInventorySlotPitch));
    // Without this check a tenth column in row 0 would give index 9, the first slot of row 1.
    if (c >= kColumns) return -1;
    // Each pitch is a slot followed by a gap, and the gap belongs to no slot.
    if (x >= rect.gridX + kInventorySlotPitch * static_cast<float>(c) + kInventorySlotSize) return -1;
    if (y >= rect.gridY + kInventorySlotPitch * static_cast<float>(r) + kInventorySlotSize) return -1;
    const std::uint32_t index = r * kColumns + c;
    // The last row may be partial: with 28 slots its second cell has index 28 and yields -1.
    return index < rect.slots ? static_cast<std::int32_t>(index) : -1;
}

bool InsideContainerPanel(const ContainerPanelRect& rect, float x, float y)
{
    return InsideRect(x, y, rect.x, rect.y, rect.width, rect.height);
}

bool ContainerCoversEquipment(const ContainerPanelRect& rect, const InventoryLayout& layout)
{
    // Compares the horizontal extents only; edges that merely touch do not count as covering.
    return rect.x < layout.equipX + kEquipmentColumnWidth && rect.x + rect.width > layout.equipX;
}

bool SidePanelFits(const InventoryLayout& layout) { return layout.sideWidth > 0.0f; }
bool CraftingPanelFits(const InventoryLayout& layout) { return layout.sideWidth > 0.0f; }
