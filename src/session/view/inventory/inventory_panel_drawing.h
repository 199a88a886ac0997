// The open inventory over the world: the dim veil, the panel with its equipment column,
// purse, grids, bags, trash, toggles and stat lines, and beside it at most one side panel.
// Immediate mode into the HUD batch, in UI units; texts translate as they are drawn.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "content/inventory.h"
#include "session/view/hud/item_slot.h"
#include "session/view/inventory/container_panel.h"
#include "session/view/inventory/inventory_layout.h"
#include "session/state/inventory/inventory_state.h"

struct UiBatch;

// What the stat lines show.
struct InventoryPanelStats {
    float armour = 0.0f;
    float maxHealth = 0.0f;
    float damageBonus = 0.0f;  // 0.1 is +10 %
    float maxMana = 0.0f;
    float maxStamina = 0.0f;
    float critChance = 0.0f;  // already within the rules' caps
    float dodge = 0.0f;
};

struct InventoryPanelView {
    InventoryLayout layout;
    const game::Inventory* inventory = nullptr;
    const SessionInventory* state = nullptr;
    ItemSlotLook slotLook;
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    std::uint64_t coinRatio = 100;
    // The open container's frame, its stored stacks and title; null when none is open.
    const ContainerFrame* container = nullptr;
    const std::vector<game::ItemStack>* containerStacks = nullptr;
    std::string_view containerTitle;
    bool evolvedForm = false;  // the evolution path resolves to a form
    InventoryPanelStats stats;
};

// Gold, silver and copper of a purse, with the coin base max(2, ratio).
struct PurseCoins {
    std::uint64_t gold = 0;
    std::uint64_t silver = 0;
    std::uint64_t copper = 0;
};
PurseCoins SplitPurse(std::uint64_t purse, std::uint64_t coinRatio);

// The show-armour button's text: with all four pieces hidden it offers to show them,
// whatever the evolution.
const char* ShowArmourButtonLabel(bool allHidden, bool evolvedForm);

// Everything but the tooltips and the cursor stack, which come after, in two layers for a
// side panel (trade, board or crafting) drawn between them when no container is open: the veil, frame, coins, grids, bags and the open container;
// then the equipment, the toggles, the trash, the stat lines and the small tip.
void DrawInventoryPanelBack(UiBatch& batch, const InventoryPanelView& view);
void DrawInventoryPanelFront(UiBatch& batch, const InventoryPanelView& view);
// The stack on the mouse, marked, centred on the pointer.
void DrawCursorStack(UiBatch& batch, const InventoryPanelView& view);
// The one-line tip of the armour toggles and the trash.
void DrawSmallTip(UiBatch& batch, float screenWidth, float mouseX, float mouseY, const char* text);
