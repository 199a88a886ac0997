/*
 * Runs the inventory's input for one frame and applies what it causes in the rest of the session.
 * Panels out of reach close first, then stations, coins and the right button are brought up to
 * date, and these happen even with the inventory closed. While it is open, the layout and side
 * panels are placed, one click is resolved against them, and its outcome is turned into drops,
 * messages, sounds, refreshes and craft credit. Wheel input and the evolution prompt follow. The
 * placement results stay in the session, where the drawing reads them.
 */
#include "session/frame/inventory/inventory_frame.h"

#include "audio/audio_engine.h"
#include "core/translation.h"
#include "saves/key_bindings.h"
#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "session/play/block_queries/station_and_vein_queries.h"
#include "session/play/combat/player_experience.h"
#include "session/frame/game_session.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/state/hud/hud_messages.h"
#include "session/frame/input/panel_keys_wheel.h"
#include "session/view/inventory/inventory_clicks.h"
#include "session/view/inventory/panel_reach.h"
#include "session/play/inventory/progression_seams.h"
#include "session/frame/inventory/board_frame.h"
#include "session/frame/inventory/side_panel_calls.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/progression/evolution_steps.h"
#include "session/play/progression/player_refresh.h"
#include "session/play/progression/session_upgrades.h"
#include "session/play/progression/session_goals.h"
#include "session/frame/use/use_seams.h"
#include "world/container_slots.h"
#include "world/world.h"
#include "session/play/world_objects/session_ground_objects.h"
#include "session/state/commands/creative_mode.h"

namespace {

// The stack is added to the drops before sharing, because the sharing call works on the newest
// entry of that same list.
void DropAtFeet(GameSession& session, const game::ItemStack& stack)
{
    SessionGroundObjects& objects = session.world.groundObjects;
    DropItemStack(objects.drops, session.player.playerBody.position, stack);
    ShareNewestDrop(objects.shared, SharedLinkOf(session.lanSession, session.server), objects.drops);
}

void NoteCraft(GameSession& session, const CraftingClickResult& craft)
{
    const game::ItemDefinition* definition = session.items != nullptr ? session.items->Get(craft.item) : nullptr;
    const std::string id = definition != nullptr ? definition->id : std::string{};
    // Goals count single items, not clicks: a craft that yields 4 counts four times as crafted and
    // four times as obtained, while the notice below shows one entry of 4.
    for (std::uint32_t i = 0; i < craft.count; ++i) {
        CountSessionGoal(session.character, "craft", id);
        CountSessionGoal(session.character, "obtain", id);
    }
    session.hud.pickupNotices.push_back(HudPickup{craft.item, craft.count, kPickupNoticeSeconds, 0});
    if (craft.experience > 0 && !CreativeModeOn(session.world.info, session.commands) && !IsCoin(session.rules.files.economy.prices, craft.item) &&
        session.app.xpRules != nullptr) {
        // A negative rule amount is raised to 0 before the unsigned cast, as -1 would otherwise
        // become a huge grant. With an amount of 5 and a craft worth 3, the player gets 15. Coins
        // and creative mode earn nothing here.
        GrantPlayerXp(CombatWorldOf(session),
                      static_cast<std::uint32_t>(std::max(session.app.xpRules->craftAmount, 0)) * craft.experience);
    }
}

// Each part of the outcome is optional and tested separately, so one click can drop a stack, play
// a sound and refresh the equipment together. A null sound name means silence.
void ApplyOutcome(GameSession& session, const InventoryClickOutcome& outcome)
{
    if (!outcome.dropped.IsEmpty()) DropAtFeet(session, outcome.dropped);
    for (const std::string& message : outcome.messages)
        PushHudMessage(session.panels.hudMessages, TranslateString(message));
    if (outcome.sound != nullptr)
        audio::GetAudioEngine().Play(audio::SoundIdByName(outcome.sound), outcome.volume, 1.0f);
    if (outcome.equipmentChanged) RefreshEquipment(session);
    if (outcome.modelChanged) RefreshPlayer(ProgressionOf(session), true, true);
    if (outcome.craft.count > 0) NoteCraft(session, outcome.craft);
}

// The evolution step the character may take, told once per step.
void PromptEvolution(GameSession& session)
{
    std::int32_t neededLevel = 0;
    const std::int32_t step = SessionNextEvolutionStep(session.app, session.character, neededLevel);
    SessionInventory& state = session.inventory;
    // The step last announced is kept in the session, so the message is not repeated each frame; a
    // different step is announced again.
    if (step < 0 || step == state.evolutionStepShown) return;
    state.evolutionStepShown = step;
    const std::string key = KeyDisplayName(BoundKey(session.settings, "skills"));
    // Steps count from 0 but are shown in hundreds: step 0 reads as 100 and step 2 as 300.
    SendLocalReply(CommandsOf(session), TranslateString("¡Puedes evolucionar! Escalón " +
                                                        std::to_string(step * 100 + 100) +
                                                        ": elige rama en las habilidades (" + key + ") o con /evo"));
}

}  // namespace

// Can be called every frame, since an empty cursor returns at once. If 64 items are carried and 50
// fit, the other 14 are dropped; without an item registry nothing can be stacked, so all 64 are
// dropped.
void ReturnCursorStack(GameSession& session)
{
    game::ItemStack& cursor = session.inventory.cursorStack;
    if (cursor.IsEmpty()) return;
    if (session.items != nullptr) {
        const std::uint32_t left = session.character.hero.inventory.AddStack(cursor, *session.items);
        cursor.count = static_cast<std::uint16_t>(left);
    }
    if (cursor.count > 0) DropAtFeet(session, cursor);
    // Clears the whole stack, not just its count, after the remainder has gone to the ground, so
    // the items cannot exist both there and on the cursor.
    cursor.Clear();
}

// Click handling and drawing both take their layout from here, which keeps the slot under the
// mouse the same as the slot on screen. Without a window it assumes 1280 by 720.
InventoryLayout SessionInventoryLayout(const GameSession& session)
{
    const float width = session.window != nullptr ? platform::UiWidthOf(*session.window) : 1280.0f;
    const float height = session.window != nullptr ? platform::UiHeightOf(*session.window) : 720.0f;
    return ComputeInventoryLayout(width, height, session.character.hero.inventory, session.inventory.bagTab,
                                  session.inventory.bagScroll);
}

void RunInventoryPanel(GameSession& session)
{
    UsePanels& panels = session.use.panels;
    SessionInventory& state = session.inventory;
    const Vector3 eye = EyePosition(session.player.playerBody);
    // Comes before the open flags are read below, so a container or board that has just gone out
    // of reach takes no click this frame.
    CloseOutOfReachPanels(panels, session.world.world.get(), session.rules.vehicles, session.network.others,
                          session.player.playerBody.position, eye);
    // A closed inventory or a missing world leaves only hand crafting, so a station seen earlier
    // does not stay usable.
    state.nearStations = panels.inventoryOpen && session.world.world != nullptr
                             ? NearbyStationsMask(*session.world.world, eye, kCraftingStationRadius)
                             : kHandCraftingBit;
    SetUpCoins(session.character.hero.inventory, session.rules.files.economy.prices);
    platform::AppWindow* window = session.window;
    const bool rightHeld = window != nullptr && window->IsRightButtonDown();
    const bool rightPressed = rightHeld && !state.rightWasHeld;
    // Stored before the early returns, so a button already held when the inventory opens is not
    // taken for a new press.
    state.rightWasHeld = rightHeld;
    if (!panels.inventoryOpen) {
        // Runs on each closed frame; after the first the cursor is empty and the call does
        // nothing.
        ReturnCursorStack(session);  // however the panel closed
        state.bagScroll = 0;
        state.crafting.searchFocused = false;
        state.craftingPlaced = false;
        return;
    }
    // Checked only after the closed case, so a carried stack still goes back when there is no
    // window.
    if (window == nullptr || session.items == nullptr) return;

    const InventoryLayout layout = SessionInventoryLayout(session);
    InventoryPointer pointer;
    pointer.x = platform::UiMouseX(*window);
    pointer.y = platform::UiMouseY(*window);
    pointer.leftClick = window->TakeLeftClick();
    // A left click in the same frame wins. The right press is then lost, not postponed, because
    // its held state has already been recorded.
    pointer.rightPressed = rightPressed && !pointer.leftClick;
    pointer.shift = window->IsKeyDown(platform::kVkShift);

    game::Inventory& inventory = session.character.hero.inventory;
    InventoryClickContext context{inventory, *session.items, state, layout, nullptr, nullptr, false, false, false,
                                  HasEvolutionPath(session.app, session.character), {}};
    // Declared outside the branch because the context keeps a pointer to it until the click has
    // been resolved.
    ContainerFrame rect;
    if (panels.containerOpen) {
        const Vector3i& cell = panels.containerCell;
        rect = PlaceContainerFrame(layout, panels.containerKind);
        context.container = &rect;
        context.containerSlots = &GetContainerSlots(session.world.sideFiles.furniture.containers,
                                                    MakeBlockPosKey(cell.x, cell.y, cell.z), panels.containerKind);
    }
    context.tradeShown = PlaceTradePanel(session, layout);
    context.boardShown = PlaceBoardPanel(session, layout);
    const CraftingSession crafting = CraftingSessionOf(session);
    // Crafting is the last choice for the space beside the panel. The placement call comes last in
    // the condition, so it is not even tried while a container, a trade, a shop or a board holds
    // that space.
    context.craftingShown = !panels.containerOpen && !context.tradeShown && !panels.shopOpen && !panels.boardOpen &&
                            PlaceCraftingPanel(crafting, layout);
    state.craftingPlaced = context.craftingShown;
    // The search box may keep the focus only while its window is placed.
    if (!context.craftingShown) state.crafting.searchFocused = false;
    // The hooks hold the session by reference and live in this frame's context, so they must not
    // be kept beyond this call.
    context.hooks.tryUpgrade = [&session](game::ItemStack& target, game::ItemStack& cursor) {
        return TryUpgradeInSession(ProgressionOf(session), CommandsOf(session), target, cursor,
                                   session.inventory.nearStations);
    };
    context.hooks.boardClick = [&session](float x, float y) { return BoardPanelClick(session, x, y); };
    const TradeWorld trade = TradeOf(session);
    context.trade = &trade;
    context.crafting = &crafting;
    ApplyOutcome(session, RunInventoryClick(context, pointer));
    if (context.craftingShown) FeedCraftingPanel(session, pointer.x, pointer.y);

    // The wheel goes to one taker. Over a bag with 12 rows of which 6 are visible it scrolls the
    // bag; if all rows fit, the turn is left for the trade window even with the mouse over the
    // bag.
    if (OverBagArea(layout, pointer.x, pointer.y) && layout.bagRows > layout.bagVisibleRows)
        ScrollBagRows(layout, state, pointer.x, pointer.y, TakePanelListNotches(session));
    else if (context.tradeShown)
        FeedTradePanel(session, pointer.x, pointer.y);
    // Reached only with the inventory open, so the prompt waits until the player opens it.
    PromptEvolution(session);
}
