/*
 * Draws the open inventory from the session's current state, back to front: panel back, one side
 * panel, panel front, tooltip, carried stack. The layout comes from the same function as the click
 * handling, and the crafting window is drawn only if the input pass has placed it. The tooltip
 * search depends on flags that tell whether a trade or crafting window was really drawn this
 * frame, so the side panel has to be drawn before it. Those flags are cleared once the search has
 * read them.
 */
#include "session/frame/inventory/inventory_view.h"

#include <algorithm>
#include <cmath>

#include "content/stack_values.h"
#include "models/assets/model_assets.h"
#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "render/ui_batch.h"
#include "rules/item_tooltips.h"
#include "saves/key_bindings.h"
#include "session/frame/game_session.h"
#include "session/frame/inventory/inventory_frame.h"
#include "session/view/inventory/inventory_panel_drawing.h"
#include "session/view/inventory/item_tooltip.h"
#include "session/view/trade/session_trade.h"
#include "session/view/trade/trade_side_panel.h"
#include "session/play/progression/evolution_steps.h"
#include "session/play/progression/session_upgrades.h"
#include "session/frame/inventory/board_frame.h"
#include "session/frame/inventory/side_panel_calls.h"
#include "session/state/rules/item_levels.h"
#include "world/container_slots.h"

namespace {

// The stack under the mouse and where it lies.
struct PointedStack {
    // An empty stack is the answer for a mouse over nothing, so callers test the stack and not a
    // separate flag.
    game::ItemStack stack = game::EmptyItemStack();
    TooltipSource source = TooltipSource::kOther;
};

// Null when no container is open, and callers also allow for a null from the search itself. The
// key is built from the cell's coordinates just as in the click handling, so both reach the same
// contents.
const std::vector<game::ItemStack>* OpenContainerStacks(GameSession& session)
{
    const UsePanels& panels = session.use.panels;
    if (!panels.containerOpen) return nullptr;
    const Vector3i& cell = panels.containerCell;
    return FindContainer(session.world.sideFiles.furniture.containers, MakeBlockPosKey(cell.x, cell.y, cell.z));
}

// Tries the areas in a fixed order and stops at the first hit: container, inventory slots,
// equipment, then the trade or crafting window. A hit on an empty slot also ends the search, with
// an empty stack.
PointedStack FindPointedStack(GameSession& session, const InventoryLayout& layout, const ContainerFrame* frame,
                              float x, float y)
{
    PointedStack pointed;
    const game::Inventory& inventory = session.character.hero.inventory;
    const std::int32_t containerSlot = frame != nullptr ? ContainerFrameSlotAt(*frame, x, y) : -1;
    if (containerSlot >= 0) {
        const std::vector<game::ItemStack>* stacks = OpenContainerStacks(session);
        // The frame can have more slots than the stored list has entries. With 10 stored stacks,
        // slot 12 gives an empty stack instead of a read past the end.
        if (stacks != nullptr && static_cast<std::size_t>(containerSlot) < stacks->size())
            pointed.stack = (*stacks)[static_cast<std::size_t>(containerSlot)];
        // The source stays at its default here, so an item in a container is not described as one
        // the player holds or wears.
        return pointed;
    }
    if (const std::int32_t slot = InventorySlotAt(layout, x, y); slot >= 0) {
        pointed.stack = inventory.slots[static_cast<std::size_t>(slot)];
        pointed.source = TooltipSource::kPlayerSlot;
        return pointed;
    }
    if (const std::int32_t position = EquipmentSlotAt(layout, x, y); position >= 0) {
        pointed.stack = inventory.equipment[static_cast<std::size_t>(position)];
        pointed.source = TooltipSource::kEquipmentSlot;
        return pointed;
    }
    if (session.inventory.tradeDrawn) {
        if (const std::optional<game::ItemStack> offered = TradeOfferUnderMouse(session.trade, session.use.panels, session.character.hero.inventory, x, y)) pointed.stack = *offered;
        // A drawn trade window ends the search even with no offer under the mouse, so crafting
        // rows are not tested behind it.
        return pointed;
    }
    if (session.inventory.craftingDrawn) {
        const std::uint16_t output = CraftingOutputAt(CraftingSessionOf(session), x, y);
        if (output != game::kNoItem) {
            pointed.stack.item = output;
            // The recipe gives only an item, so a single one stands in as the stack to describe,
            // whatever number the recipe makes.
            pointed.stack.count = 1;
            pointed.source = TooltipSource::kRecipeOutput;
        }
    }
    return pointed;
}

void DrawTooltips(GameSession& session, UiBatch& batch, const InventoryLayout& layout, const ContainerFrame* frame,
                  float x, float y)
{
    const PointedStack pointed = FindPointedStack(session, layout, frame, x, y);
    // Cleared only after the search above has used them and before the early returns below. A
    // window that is not drawn next frame then cannot supply a tooltip from its old position.
    session.inventory.craftingDrawn = false;
    session.inventory.tradeDrawn = false;
    if (pointed.stack.IsEmpty() || session.items == nullptr) return;
    // A carried stack replaces the normal tooltip with the upgrade lines of the stack under the
    // mouse. Over an empty slot nothing appears, because that case has already returned.
    if (!session.inventory.cursorStack.IsEmpty()) {
        DrawUpgradePreview(batch, UpgradeLinesInSession(session.app, session.items, session.rules, session.inventory, pointed.stack), x, y, layout.screenWidth,
                           layout.screenHeight);
        return;
    }
    const game::ItemDefinition* definition = session.items->Get(pointed.stack.item);
    if (definition == nullptr) return;
    const game::RarityRules& rarity = RarityRulesInForce(session.rules, session.items);
    TooltipFacts facts;
    // The facts hold addresses of session data, not copies, so they serve only for building the
    // tooltip below.
    facts.rarity = &rarity;
    facts.merchants = &session.rules.files.economy.merchants;
    facts.mining = &session.rules.files.world.mining;
    facts.sets = &session.rules.files.equipmentSets;
    facts.equipment = &session.character.hero.inventory.equipment;
    facts.items = session.items;
    facts.itemZone = game::ItemZone(session.rules.priceBook, pointed.stack.item);
    facts.playerLevel = session.player.playerCombat.level;
    facts.branchMatches = SessionBranchMatches(session.items, session.character, pointed.stack);
    facts.useKeyName = game::UseKeyLabel();
    facts.source = pointed.source;
    const ItemTooltip tooltip = BuildItemTooltip(*definition, pointed.stack, facts);
    if (pointed.source == TooltipSource::kRecipeOutput) {
        // Over the crafting window's other column, whole: the row or recipe pointed at stays in view.
        const screens::CraftingPanel& crafting = session.inventory.crafting;
        const screens::CraftingColumn list = screens::CraftingListColumn(crafting);
        const bool onList = x >= list.x && x < list.x + list.width && y >= list.y && y < list.y + list.height;
        // The tooltip covers the column the mouse is not on: the details when pointing at the
        // list, the list in every other case.
        const screens::CraftingColumn other = onList ? screens::CraftingDetailColumn(crafting) : list;
        DrawItemTooltipOver(batch, tooltip, &rarity, {other.x, other.y, other.width, other.height});
        return;
    }
    DrawItemTooltip(batch, tooltip, &rarity, x, y, layout.screenWidth, layout.screenHeight);
}

// The food and shield lines of the tooltips name the key of the secondary action, kept
// current every frame: none while it is the right mouse button.
void UpdateUseKeyLabel(const Settings* settings)
{
    const std::uint8_t key = BoundKey(settings, "use_item");
    game::SetUseKeyLabel(key == platform::kVkRightButton ? std::string() : KeyDisplayName(key));
}

// Shows crit chance and dodge as capped by the combat rules: a crit chance of 0.9 under a maximum
// of 0.75 shows 0.75. Without loaded rules the raw values are shown.
InventoryPanelStats StatsOf(const GameSession& session)
{
    const game::CombatStats& combat = session.player.playerCombat;
    InventoryPanelStats stats;
    stats.armour = combat.armor;
    stats.maxHealth = combat.maxHealth;
    stats.maxMana = session.player.step.stamina.manaMax;
    stats.maxStamina = session.player.step.stamina.staminaMax;
    const game::CombatRules* rules = session.app.combatRules;
    stats.critChance = rules != nullptr ? std::min(combat.critChance, rules->critChanceMax) : combat.critChance;
    stats.dodge = rules != nullptr ? std::min(combat.dodge, rules->dodgeMax) : combat.dodge;
    return stats;
}

// Beside the panel while no container is open: the trade window of a counter or a stall,
// else the crafting window where it found room.
void DrawSidePanel(GameSession& session, UiBatch& batch, float mouseX, float mouseY)
{
    const UsePanels& panels = session.use.panels;
    // At most one panel is drawn, with trade before board and board before crafting. An open shop
    // also holds crafting back when no trade mode is active, which leaves the space empty.
    if (SessionTradeMode(panels, session.trade) != TradeMode::kNone)
        DrawTradePanel(session, batch, mouseX, mouseY);
    else if (panels.boardOpen)
        DrawBoardPanel(session, batch, mouseX, mouseY);
    else if (!panels.shopOpen && session.inventory.craftingPlaced)
        DrawCraftingPanel(CraftingSessionOf(session), batch, mouseX, mouseY);
}

}  // namespace

void DrawSessionInventory(GameSession& session)
{
    // Done before the closed check, so the key name stays current even while no inventory is
    // drawn.
    UpdateUseKeyLabel(session.settings);
    const UsePanels& panels = session.use.panels;
    if (!panels.inventoryOpen || session.app.uiBatch == nullptr || session.window == nullptr) return;
    UiBatch& batch = *session.app.uiBatch;
    InventoryPanelView view;
    view.layout = SessionInventoryLayout(session);
    view.inventory = &session.character.hero.inventory;
    view.state = &session.inventory;
    view.slotLook.items = session.items;
    view.slotLook.rarity = &RarityRulesInForce(session.rules, session.items);
    // Without loaded models the icons are null, and the rest of the view is still filled in.
    view.slotLook.icons = session.app.models != nullptr ? &session.app.models->itemIcons : nullptr;
    view.slotLook.clockSeconds = static_cast<float>(session.world.worldPlaySeconds);
    view.mouseX = platform::UiMouseX(*session.window);
    view.mouseY = platform::UiMouseY(*session.window);
    // A negative ratio becomes 0 before the unsigned cast; -1 would otherwise turn into the
    // largest 64-bit value.
    view.coinRatio = static_cast<std::uint64_t>(std::max(session.rules.files.economy.prices.coinRatio, 0));
    view.evolvedForm = HasEvolutionPath(session.app, session.character);
    view.stats = StatsOf(session);

    // Lives for the whole function because the view points to it. With no container open that
    // pointer stays null, which the tooltip search takes to mean there are no container slots.
    ContainerFrame frame;
    if (panels.containerOpen) {
        frame = PlaceContainerFrame(view.layout, panels.containerKind);
        view.container = &frame;
        view.containerStacks = OpenContainerStacks(session);
        view.containerTitle = panels.containerName;
    }
    // Later calls paint over earlier ones, so the side panel lies between the panel's back and
    // front, the tooltip covers both, and the carried stack comes on top of everything.
    DrawInventoryPanelBack(batch, view);
    if (!panels.containerOpen) DrawSidePanel(session, batch, view.mouseX, view.mouseY);
    DrawInventoryPanelFront(batch, view);
    DrawTooltips(session, batch, view.layout, view.container, view.mouseX, view.mouseY);
    DrawCursorStack(batch, view);
}
