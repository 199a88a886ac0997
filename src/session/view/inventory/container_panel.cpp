/*
 * Applies the container rules of the side panels to an InventoryLayout. PlaceContainerFrame builds
 * a ContainerFrame from the layout and slot count, and the button and slot tests work from that
 * frame alone, so it has to be placed again when either changes.
 */
#include "session/view/inventory/container_panel.h"

namespace {

// These two insets equal kCellsLeft and kCellsTop in side_panels.cpp, which ContainerSlotAt uses;
// changing only one pair would part gridX and gridY from the cells that answer clicks.
constexpr float kGridInset = 18.0f;
constexpr float kGridTop = 48.0f;
constexpr float kButtonsTop = 15.0f;
constexpr float kButtonStep = kContainerButtonWidth + 6.0f;
constexpr float kEquipmentColumnWidth = kInventorySlotPitch + kInventorySlotSize;
// Six slots high: five pitches reach the last slot's top edge, and its own size completes the
// column.
constexpr float kEquipmentColumnHeight = 5.0f * kInventorySlotPitch + kInventorySlotSize;

}  // namespace

ContainerFrame PlaceContainerFrame(const InventoryLayout& layout, std::uint32_t slotCount)
{
    ContainerFrame placed;
    const PanelRect inventory{layout.panelX, layout.panelY, layout.panelWidth, layout.panelHeight};
    placed.frame = ContainerPanelRect(layout.screenWidth, inventory, slotCount);
    placed.gridX = placed.frame.x + kGridInset;
    placed.gridY = placed.frame.y + kGridTop;
    placed.slots = slotCount;
    return placed;
}

PanelRect StoreAllButton(const ContainerFrame& frame)
{
    return {frame.frame.x + frame.frame.w - kGridInset - kContainerButtonWidth, frame.frame.y + kButtonsTop,
            kContainerButtonWidth, kContainerButtonHeight};
}

PanelRect TakeAllButton(const ContainerFrame& frame)
{
    PanelRect button = StoreAllButton(frame);
    // Starting from StoreAllButton keeps both buttons on one row, with 110 - 104 = 6 units between
    // them.
    button.x -= kButtonStep;
    return button;
}

bool StoreAllButtonAt(const ContainerFrame& frame, float x, float y) { return StoreAllButton(frame).Contains(x, y); }
bool TakeAllButtonAt(const ContainerFrame& frame, float x, float y) { return TakeAllButton(frame).Contains(x, y); }

std::int32_t ContainerFrameSlotAt(const ContainerFrame& frame, float x, float y)
{
    return ContainerSlotAt(frame.frame, frame.slots, x, y);
}

bool InsideContainerFrame(const ContainerFrame& frame, float x, float y) { return frame.frame.Contains(x, y); }

bool FrameCoversEquipment(const ContainerFrame& frame, const InventoryLayout& layout)
{
    return ContainerCoversEquipment(frame.frame,
                                    {layout.equipX, layout.slotsY, kEquipmentColumnWidth, kEquipmentColumnHeight});
}

bool InventorySidePanelFits(const InventoryLayout& layout) { return layout.sideWidth > 0.0f; }
