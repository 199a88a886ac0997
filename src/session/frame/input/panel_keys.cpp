/*
 * Runs the keys that open, close and steer the panels, and keeps those panels from overlapping.
 * The handlers share the open flags in panelKeys and the use panels, and each handler checks the
 * flags of the others before it opens its own. Keys pass through PanelKeyPressed, which ignores
 * them during typing or a conversation. The two run functions fix the order of the handlers, so a
 * panel opened by an earlier one already blocks the later ones in the same frame.
 */
#include "session/frame/input/panel_keys.h"

#include <algorithm>
#include <string>

#include "content/item_definition.h"
#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "rules/difficulty.h"
#include "rules/merchant_rules.h"
#include "saves/key_bindings.h"
#include "session/frame/game_session.h"
#include "session/play/input/action_queries.h"
#include "session/state/hud/hud_messages.h"
#include "session/play/inventory/item_queries.h"
#include "session/frame/input/held_item.h"
#include "session/frame/input/panel_keys_ceremony.h"
#include "session/frame/panels/skill_tree_frame.h"
#include "session/frame/input/panel_keys_seams.h"
#include "session/frame/input/panel_keys_dance.h"
#include "session/frame/input/panel_keys_developer.h"
#include "session/frame/input/panel_keys_view.h"
#include "session/frame/input/panel_keys_wheel.h"
#include "session/frame/input/mouse_look.h"
#include "session/frame/input/play_input.h"
#include "session/play/progression/equipment_recompute.h"
#include "session/view/panels/world_map_screen.h"
#include "session/frame/use/use_target.h"
#include "session/frame/step/room_worlds.h"

namespace {

// While open, a click on a title row makes that title the worn one.
void RunCodex(GameSession& session)
{
    SessionPanelKeys& keys = session.panelKeys;
    const bool inventoryOpen = session.use.panels.inventoryOpen;
    // The key is tested first, so its press is taken even when another open panel refuses it and
    // does not act later.
    if (PanelKeyPressed(session, "codex") && !inventoryOpen && !keys.skillTreeOpen && !TextEntryOpen(session) &&
        !keys.worldMapOpen && !session.panels.pauseMenuOpen && !ForgeOpen(session))
        keys.codexOpen = !keys.codexOpen;
    // The click is taken only while the codex is open; otherwise it stays for other readers.
    if (!keys.codexOpen || !session.window->TakeLeftClick())
        return;
    const std::string title =
        CodexTitleAt(session, platform::UiMouseX(*session.window), platform::UiMouseY(*session.window));
    // An empty title means the click hit no title row, and the worn title stays.
    if (title.empty())
        return;
    session.character.hero.title = title;
    PushHudMessage(session.panels.hudMessages, "Llevas el título «" + title + "»");
}

void RunWorldMap(GameSession& session)
{
    SessionPanelKeys& keys = session.panelKeys;
    platform::AppWindow& window = *session.window;
    const Vector3 feet = session.player.playerBody.position;
    if (PanelKeyPressed(session, "map") && !session.use.panels.inventoryOpen && !keys.skillTreeOpen &&
        !TextEntryOpen(session) && !session.panels.pauseMenuOpen && !keys.codexOpen && !ForgeOpen(session)) {
        // Closing needs no permission. Opening asks MinimapAllowed, which weighs the challenge and
        // the held item, and a refusal is told to the player.
        if (keys.worldMapOpen)
            keys.worldMapOpen = false;
        else if (MinimapAllowed(session.rules.challenge, HeldItem(session)))
            keys.worldMapOpen = true;
        else
            PushHudMessage(session.panels.hudMessages, kDarkVelkMapRefusal);
        // The view starts again centred on the player, with no drag carried over from the last
        // time the map was open.
        keys.mapCentreX = feet.x;
        keys.mapCentreZ = feet.z;
        keys.mapDragging = false;
    }
    // Checked on each pass as well as on opening, so switching to another item can close a map
    // that is already open.
    if (keys.worldMapOpen && !MinimapAllowed(session.rules.challenge, HeldItem(session)))
        keys.worldMapOpen = false;
    if (!keys.worldMapOpen)
        return;
    const float mouseX = platform::UiMouseX(window);
    const float mouseY = platform::UiMouseY(window);
    const MapPanel panel = WorldMapPanel(platform::UiWidthOf(window), platform::UiHeightOf(window));
    // A drag must begin inside the panel but goes on when the pointer leaves it, until the button
    // is released.
    if (window.IsLeftButtonDown() && (keys.mapDragging || panel.Contains(mouseX, mouseY))) {
        // The first frame of a drag just records the pointer, since there is no earlier position
        // to compare. After that the centre moves by the difference: from x 100 to x 112 passes
        // 12.
        if (keys.mapDragging)
            DragMapCentre(keys, mouseX - keys.mapLastMouseX, mouseY - keys.mapLastMouseY);
        keys.mapDragging = true;
        keys.mapLastMouseX = mouseX;
        keys.mapLastMouseY = mouseY;
    } else {
        keys.mapDragging = false;
    }
    if (!TextEntryOpen(session) && window.TakeKeyPress(platform::kVkSpace)) {
        keys.mapCentreX = feet.x;
        keys.mapCentreZ = feet.z;
    }
}

void RunInventoryAndSkillTree(GameSession& session)
{
    SessionPanelKeys& keys = session.panelKeys;
    UsePanels& panels = session.use.panels;
    const bool alive = !session.player.playerDead;
    // While dead the death screen has the pointer: no panel opens over it.
    if (PanelKeyPressed(session, "inventory") && !keys.worldMapOpen && !ForgeOpen(session) && !keys.codexOpen) {
        // An open inventory can be closed even while dead; only opening needs a living player.
        if (panels.inventoryOpen)
            CloseInventoryPanel(session);
        else if (alive)
            panels.inventoryOpen = true;
    }
    if (PanelKeyPressed(session, "skills") && alive && !keys.worldMapOpen && !keys.codexOpen && !ForgeOpen(session)) {
        keys.skillTreeOpen = !keys.skillTreeOpen;
        // The tree and the inventory exclude each other, so opening the tree closes the inventory.
        if (keys.skillTreeOpen)
            CloseInventoryPanel(session);
    }
    // Covers the other direction: with the tree open, the inventory key opens the inventory above
    // and the tree closes here.
    if (panels.inventoryOpen)
        keys.skillTreeOpen = false;
    if (!alive) {
        keys.worldMapOpen = false;
        keys.codexOpen = false;
        keys.skillTreeOpen = false;
    }
}

// The price book's zone follows the level; the equipment is refreshed when it changes.
void RunFrameChores(GameSession& session)
{
    SessionPanelKeys& keys = session.panelKeys;
    const std::uint32_t zone =
        game::ZoneForLevel(session.rules.files.economy.merchants, session.character.hero.level);
    // Comparing with the stored zone limits the recompute to real changes instead of one per
    // frame.
    if (zone != keys.priceZone) {
        keys.priceZone = zone;
        RecomputeEquipment(ProgressionOf(session));
    }
    if (!keys.queuedHudText.empty()) {
        PushHudMessage(session.panels.hudMessages, std::move(keys.queuedHudText));
        // A moved-from string has no guaranteed content, so it is cleared; otherwise the same text
        // could be pushed again next frame.
        keys.queuedHudText.clear();
    }
}

}  // namespace

bool TextEntryOpen(const GameSession& session)
{
    return session.menus.chat.open || session.menus.naming.open || session.inventory.crafting.searchFocused;
}

void HoldKeyboardForTextEntry(GameSession& session)
{
    if (session.window != nullptr)
        session.window->SetKeysBlocked(TextEntryOpen(session));
}

bool PanelKeyPressed(GameSession& session, const char* action)
{
    // The typing and conversation checks come first, so in those states the press is not taken
    // here and ActionPressed is not called.
    return !TextEntryOpen(session) && !ConversationOpen(session) &&
           ActionPressed(session.settings, *session.window, action);
}

bool ForgeOpen(const GameSession& session)
{
    return session.forge.forgeOpen;
}

void CloseInventoryPanel(GameSession& session) { CloseInventoryPanels(session.use.panels); }

void RunPanelKeys(GameSession& session)
{
    if (session.window == nullptr)
        return;
    // The skill tree's clicks come after its key, so they see whether the tree was opened or
    // closed this frame.
    RunCodex(session);
    RunWorldMap(session);
    RunInventoryAndSkillTree(session);
    RunSkillTreeClicks(session);
    RunFrameChores(session);
}

void RunViewWheelAndDeveloperKeys(GameSession& session)
{
    if (session.window == nullptr)
        return;
    RunDanceWheel(session);
    RunDanceEnd(session);
    RunDanceProbe(session);
    // Follows the dance wheel's handler because the look reads the wheel's open flag to choose
    // between aiming the wheel and turning the camera.
    RunMouseLook(session);
    RunWheel(session);
    RunViewKeys(session);
    RunViewDistanceKeys(session);
    RunEvolutionCeremony(session);
    RunBranchWeaponCheck(session);
    RunLanKeys(session);
    RunDeveloperKeys(session);
}
