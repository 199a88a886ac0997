#pragma once

#include <cstdint>

#include "session/view/hud/side_panels.h"
#include "session/view/inventory/inventory_layout.h"

// The open container's frame beside the inventory panel (placed by the HUD's side-panel
// rule), its slot grid, and its two buttons: "Guardar todo" (store all) at the frame's top
// right, "Sacar todo" (take all) left of it.

inline constexpr float kContainerButtonWidth = 104.0f;
inline constexpr float kContainerButtonHeight = 22.0f;

struct ContainerFrame {
    PanelRect frame;
    float gridX = 0.0f;  // the slot grid's origin
    float gridY = 0.0f;
    std::uint32_t slots = 0;
};

ContainerFrame PlaceContainerFrame(const InventoryLayout& layout, std::uint32_t slotCount);

PanelRect StoreAllButton(const ContainerFrame& frame);
PanelRect TakeAllButton(const ContainerFrame& frame);
bool StoreAllButtonAt(const ContainerFrame& frame, float x, float y);
bool TakeAllButtonAt(const ContainerFrame& frame, float x, float y);
// The container slot under the point, -1 for none.
std::int32_t ContainerFrameSlotAt(const ContainerFrame& frame, float x, float y);
bool InsideContainerFrame(const ContainerFrame& frame, float x, float y);
// The frame lies over the equipment column, which is then not drawn.
bool FrameCoversEquipment(const ContainerFrame& frame, const InventoryLayout& layout);
// A side panel beside the inventory has room on this layout's screen.
bool InventorySidePanelFits(const InventoryLayout& layout);
