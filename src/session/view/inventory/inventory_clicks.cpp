/*
 * Turns one mouse click on the open inventory into changes to stacks, view state and an outcome
 * for the caller to play, show and apply. RunInventoryClick wraps the context, the pointer and a
 * blank outcome in one record, then hands it to the left or right handler, which finds the target
 * from the layout and runs one action on it. The stacks are edited in place through references,
 * with the cursor stack in the session state as the hand between them. Sounds, messages, thrown
 * items and the equipment and model flags are only recorded in the outcome. Order matters in the
 * left handler, because the first target that claims the point ends the click.
 */
#include "session/view/inventory/inventory_clicks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/item_definition.h"
#include "session/play/inventory/progression_seams.h"
#include "session/view/inventory/crafting_side_panel.h"
#include "session/view/trade/trade_side_panel.h"

const char* const kArmourPieceNames[kArmourPieces] = {"El casco", "La pechera", "Las grebas", "Las botas"};

namespace {

constexpr float kSoundSoft = 0.6f;
constexpr float kSoundClick = 0.7f;
constexpr float kSoundButton = 0.8f;
constexpr float kSoundThrow = 0.5f;
constexpr std::uint32_t kStoreFirstSlot = game::kMainFirstSlot;  // the hotbar never goes into a chest

// An item the registry does not know, or one defined with a limit of 0, counts as stacking to 1.
// Callers can therefore subtract from the result without meeting a zero limit.
std::uint32_t MaxStackOf(const game::ItemRegistry& items, std::uint16_t item)
{
    const game::ItemDefinition* definition = items.Get(item);
    return definition != nullptr ? std::max<std::uint32_t>(definition->maxStack, 1) : 1;
}

// The slot array has room for the largest bags, so a slot may exist without being offered by the
// bag in use. Slots before the backpack range are usable at any time. In each bag range only the
// first backpackSize or pouchSize slots are, capped at the maximum so that an oversized value
// cannot run into the next range.
bool IsUsableSlot(const game::Inventory& inventory, std::uint32_t slot)
{
    if (slot < game::kBackpackFirstSlot) return true;
    if (slot < game::kPouchFirstSlot)
        return slot < game::kBackpackFirstSlot + std::min(inventory.backpackSize, game::kBackpackMaxSlots);
    return slot < game::kPouchFirstSlot + std::min(inventory.pouchSize, game::kPouchMaxSlots);
}

// The working record of a single click. It holds references to the caller's context and pointer,
// so it must not outlive the RunInventoryClick call that builds it. The field order matters, since
// it is filled by position.
struct Click {
    InventoryClickContext& context;
    const InventoryPointer& pointer;
    InventoryClickOutcome outcome;

    game::ItemStack& cursor() { return context.state.cursorStack; }

    // The outcome has room for one sound, so a later call replaces an earlier one. The pointer is
    // stored as it is, which string literals satisfy because they live as long as the program.
    void Sound(const char* sound, float volume)
    {
        outcome.sound = sound;
        outcome.volume = volume;
    }
    void Say(std::string text) { outcome.messages.push_back(std::move(text)); }
    bool Branch(const game::ItemStack& stack) const
    {
        return IsBranchWeapon(&context.items, stack);
    }
    // The hook is asked only when both stacks hold something and a hook was supplied. It receives
    // both stacks by mutable reference; true means the click is used up and the caller must not
    // also move the stacks.
    bool TryUpgrade(game::ItemStack& target)
    {
        return !cursor().IsEmpty() && !target.IsEmpty() && context.hooks.tryUpgrade &&
               context.hooks.tryUpgrade(target, cursor());
    }
    // A refused branch weapon on the cursor; true when refused.
    bool RefuseBranchCursor()
    {
        if (!Branch(cursor())) return false;
        Say(kBranchWeaponRefusal);
        return true;
    }
};

// Needs containerSlots to be set, which the left handler checks before calling. Each stack is
// offered to the inventory, and what AddStack reports as left over stays in its container slot: if
// 10 of 30 do not fit, the slot keeps 10. One message covers any number of leftovers, and the loop
// goes on after one because a later stack may still fit.
void TakeAll(Click& click)
{
    bool leftover = false;
    for (game::ItemStack& stack : *click.context.containerSlots) {
        if (stack.IsEmpty()) continue;
        const std::uint32_t left = click.context.inventory.AddStack(stack, click.context.items);
        if (left == 0) {
            stack.Clear();
        } else {
            stack.count = static_cast<std::uint16_t>(left);
            leftover = true;
        }
    }
    if (leftover) click.Say(kTakeAllLeftover);
    click.Sound("ui_click", kSoundButton);
}

// Walks the slots from the main rows on and needs containerSlots just as TakeAll does. Branch
// weapons are passed over without a message, so they do not count as leftovers. A stack that fits
// only in part keeps its remainder in its own slot and triggers the message at the end.
void StoreAll(Click& click)
{
    game::Inventory& inventory = click.context.inventory;
    bool leftover = false;
    for (std::uint32_t slot = kStoreFirstSlot; slot < game::kInventorySlots; ++slot) {
        game::ItemStack& stack = inventory.slots[slot];
        if (stack.IsEmpty() || !IsUsableSlot(inventory, slot) || click.Branch(stack)) continue;
        PutStackInContainer(stack, *click.context.containerSlots, click.context.items);
        leftover = leftover || !stack.IsEmpty();
    }
    if (leftover) click.Say(kStoreAllLeftover);
    click.Sound("ui_click", kSoundButton);
}

// The trash remembers one stack. Clicking it with an empty cursor takes that stack back, while
// dropping another stack on it overwrites the remembered one for good. Branch weapons are refused
// before anything moves.
void ClickTrash(Click& click)
{
    SessionInventory& state = click.context.state;
    if (click.RefuseBranchCursor()) return;
    if (click.cursor().IsEmpty()) {
        if (state.trashStack.IsEmpty()) return;
        click.cursor() = std::move(state.trashStack);
        // Moving from a stack does not by itself empty it, as plain numbers such as the count are
        // merely copied. Without the clear, the same items would sit both in the trash and on the
        // cursor.
        state.trashStack.Clear();
        click.Sound("ui_click", kSoundClick);
        return;
    }
    state.trashStack = std::move(click.cursor());
    click.cursor().Clear();
    click.Sound("block_break", kSoundThrow);
}

void ClickEquipmentPosition(Click& click, std::uint32_t position)
{
    game::Inventory& inventory = click.context.inventory;
    const game::ItemRegistry& items = click.context.items;
    // Without shift, the cursor is first tried as upgrade material on the worn piece. A used
    // upgrade ends the click, so the same cursor is not then also equipped or swapped.
    const bool upgraded = !click.pointer.shift && click.TryUpgrade(inventory.equipment[position]);
    if (upgraded) return;
    // Shift removes the piece only when the cursor is empty; with something held, a shift click is
    // handled as an ordinary one, minus the upgrade attempt.
    const bool changed = click.pointer.shift && click.cursor().IsEmpty()
                             ? inventory.Unequip(position, items)
                             : inventory.ClickEquipment(position, click.cursor(), items);
    if (changed) {
        click.outcome.equipmentChanged = true;
        click.Sound("ui_click", kSoundClick);
        return;
    }
    // From here on nothing changed, and a reason is given only for a worn bag. The capacity is
    // what the bag on the cursor would offer, or 0 with an empty cursor or an unknown item. If the
    // cursor holds a bag of 9 slots, only contents from index 9 on stand in the way; when there
    // are none, the refusal had another cause and stays silent.
    const bool bag = position == game::kBackpackPosition || position == game::kPouchPosition;
    if (!bag || inventory.equipment[position].IsEmpty()) return;
    const game::ItemDefinition* carried = click.cursor().IsEmpty() ? nullptr : items.Get(click.cursor().item);
    const std::uint32_t capacity = carried == nullptr                        ? 0
                                   : position == game::kBackpackPosition ? carried->backpack
                                                                         : carried->pouch;
    if (inventory.IsBagEmptyFrom(position, capacity)) return;
    click.Say(position == game::kBackpackPosition ? kBackpackStillFull : kPouchStillFull);
}

// The first empty usable slot of the inventory, or kInventorySlots.
std::uint32_t FirstEmptyUsableSlot(const game::Inventory& inventory)
{
    // The scan starts at slot 0, so the hotbar is filled before the main rows and the bags.
    // kInventorySlots is one past the last slot and must be tested for before indexing.
    for (std::uint32_t slot = 0; slot < game::kInventorySlots; ++slot)
        if (inventory.slots[slot].IsEmpty() && IsUsableSlot(inventory, slot)) return slot;
    return game::kInventorySlots;
}

// The frame may report an index beyond the stacks actually present, hence the bounds check. Shift
// with an empty cursor sends the stack to the inventory; every other click goes through
// ClickContainerSlot, after a branch weapon on the cursor has been refused.
void ClickContainer(Click& click, std::uint32_t index)
{
    std::vector<game::ItemStack>& slots = *click.context.containerSlots;
    if (index >= slots.size()) return;
    game::ItemStack& stack = slots[index];
    game::Inventory& inventory = click.context.inventory;
    if (click.pointer.shift && click.cursor().IsEmpty()) {
        if (stack.IsEmpty()) return;
        // AddItems is given just an item id and a count, so anything more a stack carries would be
        // lost on that path. Stacks that are not plain therefore move whole into an empty usable
        // slot, and stay put without a sound if there is none.
        if (stack.IsPlain()) {
            const std::uint32_t left = inventory.AddItems(stack.item, stack.count, click.context.items);
            stack.count = static_cast<std::uint16_t>(left);
            if (left == 0) stack.Clear();
        } else {
            const std::uint32_t free = FirstEmptyUsableSlot(inventory);
            if (free == game::kInventorySlots) return;
            inventory.slots[free] = std::move(stack);
            stack.Clear();
        }
        click.Sound("ui_click", kSoundClick);
        return;
    }
    if (click.RefuseBranchCursor()) return;
    ClickContainerSlot(slots, index, click.cursor(), click.context.items);
    click.Sound("ui_click", kSoundClick);
}

// Shift with an empty cursor sends the stack to the open container, or tries to equip it when no
// container is open. Otherwise an upgrade gets the first try, even with shift held, and the normal
// slot click follows only if it was not used. The slot must come from InventorySlotAt, since no
// range check is made here.
void ClickInventorySlot(Click& click, std::uint32_t slot)
{
    game::Inventory& inventory = click.context.inventory;
    game::ItemStack& stack = inventory.slots[slot];
    if (click.pointer.shift && click.cursor().IsEmpty()) {
        if (click.context.containerSlots != nullptr) {
            if (stack.IsEmpty()) return;
            if (click.Branch(stack)) {
                click.Say(kBranchWeaponRefusal);
                return;
            }
            PutStackInContainer(stack, *click.context.containerSlots, click.context.items);
        } else if (inventory.EquipFromSlot(slot, click.context.items)) {
            click.outcome.equipmentChanged = true;
        }
        click.Sound("ui_click", kSoundClick);
        return;
    }
    if (!click.TryUpgrade(stack)) inventory.ClickSlot(slot, click.cursor(), click.context.items);
    click.Sound("ui_click", kSoundClick);
}

bool OverContainerFrame(const InventoryClickContext& context, float x, float y)
{
    return context.container != nullptr && InsideContainerFrame(*context.container, x, y);
}

// Tests targets from the most specific to the most general, returning at the first that claims the
// point. The click is marked as taken up front and unmarked only if the end is reached, so a new
// target needs just an early return.
void RunLeftClick(Click& click)
{
    InventoryClickContext& context = click.context;
    const InventoryLayout& layout = context.layout;
    SessionInventory& state = context.state;
    const float x = click.pointer.x;
    const float y = click.pointer.y;
    const bool containerOpen = context.container != nullptr && context.containerSlots != nullptr;
    const std::int32_t containerSlot = containerOpen ? ContainerFrameSlotAt(*context.container, x, y) : -1;
    // A container slot under the mouse takes precedence: the inventory and equipment hits are then
    // forced to -1, so one click cannot act on both where the frames overlap.
    const std::int32_t slot = containerSlot < 0 ? InventorySlotAt(layout, x, y) : -1;
    const std::int32_t position = containerSlot < 0 ? EquipmentSlotAt(layout, x, y) : -1;
    ReleaseCraftingSearchFocus(state.crafting, x, y, context.craftingShown);
    click.outcome.taken = true;

    if (containerOpen && TakeAllButtonAt(*context.container, x, y)) return TakeAll(click);
    if (containerOpen && StoreAllButtonAt(*context.container, x, y)) return StoreAll(click);
    if (const std::int32_t tab = BagTabAt(layout, x, y); tab >= 0) {
        // The scroll restarts only when the tab really changes; clicking the tab already shown
        // keeps the current rows in view.
        if (state.bagTab != tab) state.bagScroll = 0;
        state.bagTab = static_cast<std::uint8_t>(tab);
        return click.Sound("ui_click", kSoundSoft);
    }
    if (SortButtonAt(layout, x, y)) {
        context.inventory.Sort(context.items);
        return click.Sound("ui_click", kSoundClick);
    }
    if (const std::int32_t piece = ArmourEyeAt(layout, x, y); piece >= 0) {
        // Each piece owns one bit, and the exclusive or flips just that one. With bits 0001,
        // clicking piece 2 gives 0101 and the message says hidden; clicking it again restores
        // 0001.
        state.hiddenArmour = static_cast<std::uint8_t>(state.hiddenArmour ^ (1u << piece));
        const bool hidden = (state.hiddenArmour >> piece) & 1u;
        click.Say(std::string(kArmourPieceNames[piece]) + (hidden ? ": oculto (sigue protegiendo)" : ": a la vista"));
        click.outcome.modelChanged = true;
        return click.Sound("ui_click", kSoundClick);
    }
    if (context.hasEvolvedForm && SkinButtonAt(layout, x, y)) {
        state.skinInForm = !state.skinInForm;
        click.Say(state.skinInForm ? kSkinStretched : kSkinLeftOut);
        click.outcome.modelChanged = true;
        return click.Sound("ui_click", kSoundClick);
    }
    if (HideArmourButtonAt(layout, x, y)) {
        // Only when every piece is hidden does the button show them all. With some hidden and some
        // visible it hides the rest, so a mixed state takes two clicks to show everything. The
        // message is picked from the state before the change.
        const bool allHidden = (state.hiddenArmour & kAllArmourHidden) == kAllArmourHidden;
        state.hiddenArmour = static_cast<std::uint8_t>(allHidden ? state.hiddenArmour & ~kAllArmourHidden
                                                                 : state.hiddenArmour | kAllArmourHidden);
        click.Say(allHidden ? kArmourShownAll : kArmourHiddenAll);
        click.outcome.modelChanged = true;
        return click.Sound("ui_click", kSoundClick);
    }
    if (TrashSlotAt(layout, x, y)) return ClickTrash(click);
    if (position >= 0) return ClickEquipmentPosition(click, static_cast<std::uint32_t>(position));
    if (containerSlot >= 0) return ClickContainer(click, static_cast<std::uint32_t>(containerSlot));
    if (context.tradeShown && context.trade != nullptr &&
        ClickSessionTradePanel(*context.trade, x, y, click.pointer.shift))
        return click.Sound("ui_click", kSoundSoft);
    // The board plays the sound of what its buttons did.
    if (context.boardShown && context.hooks.boardClick && context.hooks.boardClick(x, y)) return;
    // The crafting panel gets the click only when no container, board or trade panel is up. A
    // click it takes without making anything still ends here, with a count of 0 and no sound.
    if (context.craftingShown && !containerOpen && !context.boardShown && !context.tradeShown &&
        context.crafting != nullptr) {
        CraftingClickResult craft = ClickCraftingPanel(*context.crafting, x, y, click.pointer.shift);
        if (craft.taken) {
            if (craft.count > 0) click.Sound("craft_success", 0.9f);
            click.outcome.craft = craft;
            return;
        }
    }
    // Reached only after the side panels have declined the click, so this point lies outside
    // everything. A refused branch weapon stays on the cursor. With an empty cursor nothing is
    // thrown, yet the click still counts as taken.
    if (!InsideInventoryPanel(layout, x, y) && !OverContainerFrame(context, x, y)) {
        if (click.cursor().IsEmpty() || click.RefuseBranchCursor()) return;
        click.outcome.dropped = click.cursor();
        click.cursor().Clear();
        return;
    }
    if (slot >= 0) return ClickInventorySlot(click, static_cast<std::uint32_t>(slot));
    click.outcome.taken = false;  // the panel's background between slots
}

// Tries the container's slots first, then the inventory's. Unlike the left handler, it marks the
// click as taken only once a real slot is found, so a right click elsewhere is left for the
// caller. Branch weapons are refused for the container alone.
void RunRightClick(Click& click)
{
    InventoryClickContext& context = click.context;
    const float x = click.pointer.x;
    const float y = click.pointer.y;
    if (context.container != nullptr && context.containerSlots != nullptr) {
        const std::int32_t index = ContainerFrameSlotAt(*context.container, x, y);
        if (index >= 0 && static_cast<std::size_t>(index) < context.containerSlots->size()) {
            click.outcome.taken = true;
            if (click.RefuseBranchCursor()) return;
            game::PlaceOneOrTakeHalf((*context.containerSlots)[static_cast<std::size_t>(index)], click.cursor(),
                                     context.items);
            return click.Sound("ui_click", kSoundSoft);
        }
    }
    const std::int32_t slot = InventorySlotAt(context.layout, x, y);
    if (slot < 0 || !IsUsableSlot(context.inventory, static_cast<std::uint32_t>(slot))) return;
    click.outcome.taken = true;
    game::PlaceOneOrTakeHalf(context.inventory.slots[static_cast<std::size_t>(slot)], click.cursor(), context.items);
    click.Sound("ui_click", kSoundSoft);
}

}  // namespace

// A left click wins if both buttons are reported in the same frame, and with neither the outcome
// comes back blank with taken false.
InventoryClickOutcome RunInventoryClick(InventoryClickContext& context, const InventoryPointer& pointer)
{
    Click click{context, pointer, {}};
    if (pointer.leftClick) {
        RunLeftClick(click);
    } else if (pointer.rightPressed) {
        RunRightClick(click);
    }
    // A member of a local is not moved implicitly on return, so without std::move the messages and
    // stacks would be copied.
    return std::move(click.outcome);
}

// Starts from the layout's scroll, which is already clamped, rather than from the stored one. With
// 6 rows, 4 visible and a scroll of 1, three notches down would give 4 and are held at 2. Amounts
// that round to 0 and non-finite values are not used, but a whole notch at the end of the range
// is, even though nothing moves.
bool ScrollBagRows(const InventoryLayout& layout, SessionInventory& state, float x, float y, float wheelNotches)
{
    if (layout.bagRows <= layout.bagVisibleRows || !OverBagArea(layout, x, y)) return false;
    const std::int32_t notches = std::isfinite(wheelNotches) ? static_cast<std::int32_t>(std::lround(wheelNotches)) : 0;
    if (notches == 0) return false;
    state.bagScroll = std::clamp(layout.bagScroll - notches, 0, layout.bagRows - layout.bagVisibleRows);
    return true;
}

// Does not look for branch weapons, so callers must refuse them first. Different items trade
// places whole; equal ones merge up to the limit and the rest stays on the cursor.
void ClickContainerSlot(std::vector<game::ItemStack>& slots, std::size_t index, game::ItemStack& cursor,
                        const game::ItemRegistry& items)
{
    if (index >= slots.size()) return;
    game::ItemStack& slot = slots[index];
    if (cursor.IsEmpty()) {
        cursor = std::move(slot);
        slot.Clear();
        return;
    }
    if (slot.IsEmpty()) {
        slot = std::move(cursor);
        cursor.Clear();
        return;
    }
    if (!slot.SameItemAs(cursor)) {
        std::swap(slot, cursor);
        return;
    }
    const std::uint32_t maxStack = MaxStackOf(items, slot.item);
    // With a limit of 64, a slot of 50 and a cursor of 20, 14 move, leaving 64 and 6. The test for
    // a full slot comes first because the unsigned subtraction would wrap on an overfull one.
    const std::uint32_t moved = std::min<std::uint32_t>(cursor.count, slot.count >= maxStack ? 0 : maxStack - slot.count);
    slot.count = static_cast<std::uint16_t>(slot.count + moved);
    cursor.count = static_cast<std::uint16_t>(cursor.count - moved);
    if (cursor.count == 0) cursor.Clear();
}

// Two passes, so that partial stacks fill up before an empty slot is spent. With a limit of 64,
// storing 50 against slots of 60 and 30 moves 4 and then 34, and the last 12 go whole into the
// first empty slot.
void PutStackInContainer(game::ItemStack& stack, std::vector<game::ItemStack>& slots, const game::ItemRegistry& items)
{
    if (stack.IsEmpty()) return;
    const std::uint32_t maxStack = MaxStackOf(items, stack.item);
    for (game::ItemStack& slot : slots) {
        if (stack.count == 0) break;
        if (slot.IsEmpty() || !slot.SameItemAs(stack) || slot.count >= maxStack) continue;
        const std::uint32_t moved = std::min<std::uint32_t>(stack.count, maxStack - slot.count);
        slot.count = static_cast<std::uint16_t>(slot.count + moved);
        stack.count = static_cast<std::uint16_t>(stack.count - moved);
    }
    if (stack.count > 0) {
        for (game::ItemStack& slot : slots) {
            if (!slot.IsEmpty()) continue;
            slot = stack;
            stack.Clear();
            break;
        }
    }
    // Merging can bring the count to 0 while the item id remains, so the stack is cleared to leave
    // a properly empty slot behind.
    if (stack.count == 0 || stack.item == game::kNoItem) stack.Clear();
}
