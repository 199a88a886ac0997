#pragma once

#include <cstdint>

#include "session/inventory/inventory_layout.h"

// The open container's frame beside the inventory panel, its two buttons and its slot
// grid; and whether a side panel (container, trade, board or crafting) has room at all.

inline constexpr float kContainerPanelWidth = kInventoryGridWidth + 36.0f;
inline constexpr float kContainerButtonWidth = 104.0f;
inline constexpr float kContainerButtonHeight = 22.0f;

struct ContainerPanelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = kContainerPanelWidth;
    float height = 0.0f;
    float gridX = 0.0f;  // the slot grid's origin
    float gridY = 0.0f;
    std::uint32_t slots = 0;
};

// Right of the panel when the screen has room for a side panel; otherwise as far left as the
// screen allows, ending at the main grid, over the equipment column.
ContainerPanelRect ComputeContainerPanelRect(const InventoryLayout& layout, float screenWidth,
                                             std::uint32_t slotCount);

// The "Guardar todo" (store-all) button's left edge; "Sacar todo" (take-all) lies 110 units left of it.
float StoreAllButtonX(const ContainerPanelRect& rect);
float TakeAllButtonX(const ContainerPanelRect& rect);
float ContainerButtonsY(const ContainerPanelRect& rect);
bool HitStoreAllButton(const ContainerPanelRect& rect, float x, float y);
bool HitTakeAllButton(const ContainerPanelRect& rect, float x, float y);
// The container slot under the point, -1 for none.
std::int32_t ContainerSlotAt(const ContainerPanelRect& rect, float x, float y);
bool InsideContainerPanel(const ContainerPanelRect& rect, float x, float y);
// The frame lies over the equipment column, which is then not drawn.
bool ContainerCoversEquipment(const ContainerPanelRect& rect, const InventoryLayout& layout);
// A side panel is shown, and clickable, only with room for it: a screen at least
// 578 + 36 + 420 units wide.
bool SidePanelFits(const InventoryLayout& layout);
bool CraftingPanelFits(const InventoryLayout& layout);
