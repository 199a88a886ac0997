#pragma once

#include <cstdint>

// Where the panels beside the open inventory go: the side panel (crafting, trade, board) to
// its right when the screen is wide enough, and the grid of an open container to the right,
// the left or above it, with its slot and button hit tests. UI units, y downwards.

struct PanelRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

inline constexpr float kSidePanelMinWidth = 420.0f;
inline constexpr float kSidePanelMaxWidth = 560.0f;
inline constexpr float kSidePanelShortHeight = 380.0f;
inline constexpr float kCraftingPanelHeight = 460.0f;
inline constexpr float kContainerGridWidth = 428.0f;  // nine 44-unit cells 48 apart

// The width a side panel would get beside an inventory of that width.
float SidePanelWidth(float screenWidth, float inventoryWidth);
// True when that width is at least 420.
bool SidePanelFits(float screenWidth, float inventoryWidth);
// Right of the inventory, centred on it vertically, at least 12 from the top.
PanelRect SidePanelRect(float screenWidth, const PanelRect& inventory, float panelHeight);

// The grid of `slots` cells beside the inventory.
PanelRect ContainerPanelRect(float screenWidth, const PanelRect& inventory, std::uint32_t slots);
// The cell whose 44 x 44 box holds the point; -1 for none.
std::int32_t ContainerSlotAt(const PanelRect& panel, std::uint32_t slots, float x, float y);
// True when the container's frame overlaps the inventory's equipment column.
bool ContainerCoversEquipment(const PanelRect& panel, const PanelRect& equipmentColumn);
