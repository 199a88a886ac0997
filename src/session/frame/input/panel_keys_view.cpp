/*
 * Handles the keys for chat, view, view distance and the local network game. Each function tests
 * its own conditions and writes straight to the session; only the view distance is also saved to
 * the settings. The camera's mode and distance set here are the same values the mouse wheel
 * changes.
 */
#include "session/frame/input/panel_keys_view.h"

#include <algorithm>
#include <string>

#include "core/log.h"
#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "saves/key_bindings.h"
#include "saves/settings.h"
#include "saves/settings_file.h"
#include "session/frame/game_session.h"
#include "session/frame/input/hotbar_keys.h"
#include "session/frame/input/panel_keys.h"
#include "session/frame/input/panel_keys_seams.h"
#include "session/frame/input/play_input.h"
#include "session/frame/opening/network_start.h"

std::int32_t NextViewRadius(std::int32_t radius, bool farther)
{
    // At 16 a step farther stays 16, and a radius from outside the range is pulled in: 20 nearer
    // gives 16.
    return std::clamp(radius + (farther ? 1 : -1), kViewRadiusMin, kViewRadiusMax);
}

void RunChatKey(GameSession& session)
{
    ChatLine& chat = session.menus.chat;
    // TakeKeyPress stands last so that the Enter is taken only when chat can open; in the other
    // cases it is left for other code.
    if (session.window == nullptr || chat.open || IsPanelOpen(session) || session.panels.pauseMenuOpen ||
        session.player.playerDead || session.server.config != nullptr ||
        !session.window->TakeKeyPress(platform::kVkEnter))
        return;
    chat.open = true;
    chat.text.clear();
    session.window->DropTypedTextThroughEnter();
    // Closing the wheel here skips the release in RunDanceWheel, so opening the chat never starts
    // a dance or sends a sticker.
    session.panelKeys.danceWheel.open = false;
    HoldKeyboardForTextEntry(session);
}

void RunViewKeys(GameSession& session)
{
    SessionHud& hud = session.hud;
    if (PanelKeyPressed(session, "guide") && !IsPanelOpen(session))
        hud.guideHidden = !hud.guideHidden;
    if (PanelKeyPressed(session, "fold_errors"))
        hud.problemsFolded = !hud.problemsFolded;
    if (PanelKeyPressed(session, "toggle_view")) {
        SessionView& view = session.view;
        view.thirdPerson = !view.thirdPerson;
        // Both fields must agree, because RouteWheel later derives the mode from the distance: 6.5
        // reads as third person and 0 as first.
        view.cameraDistance = view.thirdPerson ? kThirdPersonDistance : 0.0f;
    }
    // The digits are the conversation's choices while it is open, as letters are an entry's.
    if (TextEntryOpen(session) || ConversationOpen(session))
        return;
    const std::int32_t slot = TakeHotbarKey(session);
    // A negative slot means no hotbar key. While the forge is open the key is still taken but the
    // slot stays.
    if (slot >= 0 && !ForgeOpen(session))
        session.character.hero.inventory.selectedSlot = static_cast<std::uint32_t>(slot);
}

void RunViewDistanceKeys(GameSession& session)
{
    const bool farther = PanelKeyPressed(session, "view_farther");
    const bool nearer = PanelKeyPressed(session, "view_nearer");
    World* world = session.world.world.get();
    if ((!farther && !nearer) || world == nullptr)
        return;
    // With both keys pressed in one frame, farther wins.
    const std::int32_t radius = NextViewRadius(world->GetViewRadius(), farther);
    world->SetViewRadius(radius);
    if (session.settings != nullptr) {
        session.settings->viewDistance = radius;
        std::string error;
        // The world already has the new radius, so a failed save costs only its persistence and
        // shows the reason.
        if (!SaveSettings(*session.settings, error)) {
            session.panels.statusText = kSettingsNotSavedText + error;
            session.panels.statusTimer = kSettingsFailureSeconds;
        }
    }
    session.hud.viewNoticeTimer = kViewNoticeSeconds;
}

void RunLanKeys(GameSession& session)
{
    // Read once before either key, so a game opened to the network in this frame cannot also ask
    // to be left in it.
    const bool networked = session.lanSession.Role() != LanRole::kNone;
    if (PanelKeyPressed(session, "host_lan") && !networked) {
        LogPrintf("%s", kLanOpenLogLine);
        OpenSessionToLan(session);
    }
    if (PanelKeyPressed(session, "disconnect") && networked && !session.menus.dialog.open)
        ConfirmLeaveDialog(session);
}
