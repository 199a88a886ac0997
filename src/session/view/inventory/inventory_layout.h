// Where the inventory panel and the hotbar lie on a screen of W x H UI units, and what
// lies under a point. Recomputed every frame; the panel's drawing, its clicks and the
// tooltips read the same record, so they always agree.
#pragma once

#include <cstdint>

namespace game {
struct Inventory;
}

inline constexpr float kInventorySlotSize = 44.0f;
inline constexpr float kInventorySlotPitch = 48.0f;
inline constexpr float kInventoryGridWidth = 428.0f;
inline constexpr float kInventoryPanelWidth = 578.0f;
inline constexpr float kInventoryButtonWidth = 176.0f;
inline constexpr float kInventoryButtonHeight = 17.0f;
inline constexpr float kArmourEyeSize = 15.0f;
inline constexpr float kBagTabHeight = 24.0f;
inline constexpr float kSortButtonHeight = 22.0f;
inline constexpr std::uint32_t kArmourPieces = 4;

struct InventoryLayout {
    float gridWidth = kInventoryGridWidth;
    float hotbarX = 0.0f;
    float hotbarY = 0.0f;
    float panelX = 0.0f;
    float panelY = 0.0f;
    float panelWidth = kInventoryPanelWidth;
    float panelHeight = 0.0f;
    float gridX = 0.0f;
    float slotsY = 0.0f;      // top of the equipment columns and of the main grid
    float bottomRowY = 0.0f;  // the panel's row of the nine hotbar slots
    float equipX = 0.0f;
    float bagGridY = 0.0f;
    float bagTabsY = 0.0f;
    std::int32_t bagRows = 0;
    std::uint32_t bagFirstSlot = 36;
    std::uint32_t bagSlots = 0;
    std::int32_t bagVisibleRows = 0;
    std::int32_t bagScroll = 0;
    bool twoBags = false;
    bool showingPouch = false;
    float sortX = 0.0f;
    float sortY = 0.0f;
    float sortWidth = 78.0f;
    float buttonsY = 0.0f;
    float sideWidth = 0.0f;  // the room beside the panel, gap included; 0: no side panel
    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
};

// The bag rows a screen of this height has room for, before the bags' own rows bound it.
std::int32_t BagRowsThatFit(float screenHeight);

// `bagTab`: 0 backpack, 1 pouch; `bagScroll`: the session's bag scroll in rows.
InventoryLayout ComputeInventoryLayout(float screenWidth, float screenHeight, const game::Inventory& inventory,
                                       std::uint8_t bagTab, std::int32_t bagScroll);

// The hit tests take UI units; a rectangle holds its left and top edges, not its right and bottom.
bool InsideRect(float x, float y, float left, float top, float width, float height);

// The inventory slot (0-116) under the point: main grid, shown bag rows, hotbar row; -1 for none.
std::int32_t InventorySlotAt(const InventoryLayout& layout, float x, float y);
// The equipment position (0-10) under the point, -1 for none.
std::int32_t EquipmentSlotAt(const InventoryLayout& layout, float x, float y);
// The top-left corner of an equipment position's slot.
void EquipmentSlotPosition(const InventoryLayout& layout, std::uint32_t position, float& x, float& y);
// The armour piece (0-3) whose visibility toggle is under the point, -1 for none.
std::int32_t ArmourEyeAt(const InventoryLayout& layout, float x, float y);
bool TrashSlotAt(const InventoryLayout& layout, float x, float y);
float TrashSlotX(const InventoryLayout& layout);
float TrashSlotY(const InventoryLayout& layout);
bool HideArmourButtonAt(const InventoryLayout& layout, float x, float y);
bool SkinButtonAt(const InventoryLayout& layout, float x, float y);
// The bag tab under the point: 0 backpack, 1 pouch, -1 none (or a single bag).
std::int32_t BagTabAt(const InventoryLayout& layout, float x, float y);
bool SortButtonAt(const InventoryLayout& layout, float x, float y);
bool InsideInventoryPanel(const InventoryLayout& layout, float x, float y);
// Over the bag area whose rows the wheel scrolls (tabs and the shown rows, the scroll bar's margin too).
bool OverBagArea(const InventoryLayout& layout, float x, float y);
