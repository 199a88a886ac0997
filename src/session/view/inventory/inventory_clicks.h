#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/inventory.h"
#include "content/item_registry.h"
#include "content/item_stack.h"
#include "session/view/inventory/container_panel.h"
#include "session/view/inventory/inventory_layout.h"
#include "session/state/inventory/inventory_state.h"

// What a left or right click on the open inventory does, target by target in a fixed
// order: the container's buttons, the bag tabs, sorting, the armour toggles, the trash,
// the equipment, the container's slots, the trade and crafting panels, a drop outside
// every panel, and last the inventory's own slots. Every refusal is a message that
// leaves the stacks as they were.

inline constexpr char kBranchWeaponRefusal[] = "Es un arma de tu rama: va ligada a ti";
inline constexpr char kTakeAllLeftover[] = "No te cabe todo: lo que falta sigue en el cofre";
inline constexpr char kStoreAllLeftover[] = "El cofre está lleno: no cabe todo";
inline constexpr char kBackpackStillFull[] =
    "Vacía la mochila antes de quitártela (o cámbiala por una que quepa todo)";
inline constexpr char kPouchStillFull[] = "Vacía la bolsa antes de quitártela (o cámbiala por una más grande)";
inline constexpr char kArmourHiddenAll[] = "Armadura oculta: se ve tu cuerpo (sigue protegiendo)";
inline constexpr char kArmourShownAll[] = "Armadura a la vista";
inline constexpr char kSkinStretched[] = "Tu skin, estirada a tu forma (o la de tu forma, si la tienes)";
inline constexpr char kSkinLeftOut[] = "Tu forma, tal cual, sin tu skin";

struct CraftingSession;
struct TradeWorld;

// The armour piece names by position, for the toggles' messages.
extern const char* const kArmourPieceNames[kArmourPieces];

// What a click on the crafting panel made: `taken` when the panel was under the mouse.
struct CraftingClickResult {
    bool taken = false;
    bool searchFocused = false;
    std::uint16_t item = game::kNoItem;
    std::uint32_t count = 0;
    std::uint32_t experience = 0;
};

// The upgrade, which the frame hands in with the progression and chat records it needs; an
// empty one upgrades nothing.
struct InventoryClickHooks {
    // Tries an upgrade of `target` with the cursor's material; true when the click was used.
    std::function<bool(game::ItemStack& target, game::ItemStack& cursor)> tryUpgrade;
    // The notice board's action under the mouse; true when the click fell on the board.
    std::function<bool(float x, float y)> boardClick;
};

struct InventoryClickContext {
    game::Inventory& inventory;
    const game::ItemRegistry& items;
    SessionInventory& state;
    InventoryLayout layout;
    // The open container's frame and its stacks (sized to its slot count); null when none is open.
    const ContainerFrame* container = nullptr;
    std::vector<game::ItemStack>* containerSlots = nullptr;
    bool tradeShown = false;
    bool boardShown = false;
    bool craftingShown = false;
    bool hasEvolvedForm = false;
    InventoryClickHooks hooks;
    // The side panels' records while they are shown; null: that panel takes no click.
    const TradeWorld* trade = nullptr;
    const CraftingSession* crafting = nullptr;
};

struct InventoryPointer {
    float x = 0.0f;
    float y = 0.0f;
    bool leftClick = false;
    bool rightPressed = false;  // the right button went down this frame
    bool shift = false;
};

struct InventoryClickOutcome {
    bool taken = false;  // a target took the click
    std::vector<std::string> messages;  // Spanish; translated when shown
    const char* sound = nullptr;
    float volume = 0.0f;
    bool equipmentChanged = false;
    bool modelChanged = false;
    CraftingClickResult craft;  // a craft, when craft.count > 0
    game::ItemStack dropped;    // thrown out of every panel, for the player's feet; empty for none
};

InventoryClickOutcome RunInventoryClick(InventoryClickContext& context, const InventoryPointer& pointer);

// The wheel over the bag rows: each notch moves the scroll one row (up: back), within
// the hidden rows. True when the notches were used.
bool ScrollBagRows(const InventoryLayout& layout, SessionInventory& state, float x, float y, float wheelNotches);

// A container slot clicked with the cursor: take, put, merge or swap.
void ClickContainerSlot(std::vector<game::ItemStack>& slots, std::size_t index, game::ItemStack& cursor,
                        const game::ItemRegistry& items);
// A whole stack into a container: onto stacks of the same item first, then into the first
// empty slot. What does not fit stays in `stack`.
void PutStackInContainer(game::ItemStack& stack, std::vector<game::ItemStack>& slots,
                         const game::ItemRegistry& items);
