/*
 * Gives one frame's wheel movement to a single taker. RunWheel takes the notches from the window,
 * copies the session into a WheelContext and a WheelState, lets RouteWheel decide and change the
 * copy, then writes the copy back. RouteWheel touches only its arguments. Notches for the
 * inventory lists are parked in SessionPanelKeys until TakePanelListNotches collects them.
 */
#include "session/frame/input/panel_keys_wheel.h"

#include <algorithm>
#include <cmath>

#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "saves/settings.h"
#include "session/frame/forge/sculpt_forge.h"
#include "session/frame/game_session.h"
#include "session/play/dance/dance_wheel.h"
#include "session/frame/input/panel_keys_seams.h"
#include "session/frame/input/hotbar_keys.h"
#include "session/frame/input/play_input.h"
#include "session/state/input/panel_keys_state.h"

WheelTaker RouteWheel(float notches, const WheelContext& context, WheelState& state)
{
    // A value that is not finite would stay in the accumulated scroll and hotbar fraction, so it
    // is refused before any state changes.
    if (notches == 0.0f || !std::isfinite(notches))
        return WheelTaker::kNone;
    // The order of these tests is the priority: an open dance wheel wins over the forge, the forge
    // over the codex, and so on down to the camera.
    if (context.danceWheelOpen) {
        // Each whole notch towards the user is the next page.
        const auto pages = static_cast<std::int32_t>(std::lround(std::clamp(-notches, -kMaxPageTurns, kMaxPageTurns)));
        state.dancePage = TurnedWheelPage(state.dancePage, context.danceWheelPages, pages);
        return WheelTaker::kDanceWheel;
    }
    if (context.forgeOpen)
        return WheelTaker::kForge;
    if (context.codexOpen) {
        state.codexScroll += notches;
        return WheelTaker::kCodex;
    }
    if (context.mapOpen) {
        // Zoom multiplies per notch, so equal turns feel equal at any scale: two notches from 3.0
        // give 3.0 * 1.25 * 1.25 = 4.6875 before the clamp.
        state.mapZoom = std::clamp(state.mapZoom * std::pow(kMapZoomPerNotch, notches), kMapZoomMin, kMapZoomMax);
        return WheelTaker::kMap;
    }
    if (context.panelListsOpen)
        return WheelTaker::kPanelList;
    if (context.wheelHotbar && !context.ctrlHeld) {
        // The notches are used up even when the hotbar may not move.
        if (context.hotbarMayMove) {
            // Fine wheels send parts of a notch, which add up here until a whole one moves the
            // slot. A leftover of 0.6 and notches of -0.7 make 1.3: one step is taken and 0.3 is
            // kept.
            state.hotbarWheel -= notches;
            const float whole = std::trunc(state.hotbarWheel);
            state.hotbarWheel -= whole;
            state.selectedSlot = NextHotbarSlot(state.selectedSlot, -1, -whole);
        }
        return WheelTaker::kHotbar;
    }
    // Notches away from the user bring the camera in: from 1.0 one notch clamps to 0 and gives
    // first person, while one notch back from 0 gives 1.5 and third person.
    state.cameraDistance =
        std::clamp(state.cameraDistance - kCameraDistancePerNotch * notches, 0.0f, kCameraDistanceMax);
    state.thirdPerson = state.cameraDistance > kThirdPersonFrom;
    return WheelTaker::kCamera;
}

void RunWheel(GameSession& session)
{
    platform::AppWindow& window = *session.window;
    const float notches = window.TakeWheel();
    SessionPanelKeys& keys = session.panelKeys;
    WheelContext context;
    context.danceWheelOpen = keys.danceWheel.open;
    context.danceWheelPages = keys.danceWheel.pages.size();
    context.forgeOpen = session.forge.forgeOpen;
    context.codexOpen = keys.codexOpen;
    context.mapOpen = keys.worldMapOpen;
    context.panelListsOpen = session.use.panels.inventoryOpen;
    // Without settings the wheel moves the hotbar.
    context.wheelHotbar = session.settings == nullptr || session.settings->wheelHotbar;
    context.ctrlHeld = window.IsKeyDown(platform::kVkControl);
    context.hotbarMayMove = !IsPanelOpen(session) && !context.forgeOpen && !session.player.playerDead;

    game::Inventory& inventory = session.character.hero.inventory;
    WheelState state;
    state.hotbarWheel = keys.hotbarWheel;
    state.selectedSlot = inventory.selectedSlot;
    state.cameraDistance = session.view.cameraDistance;
    state.thirdPerson = session.view.thirdPerson;
    state.mapZoom = keys.mapZoom;
    state.codexScroll = keys.codexScroll;
    state.dancePage = keys.danceWheel.page;
    const WheelTaker taker = RouteWheel(notches, context, state);
    // Written every frame before the early return, so notches the lists did not collect never
    // carry over into a later frame.
    keys.panelListNotches = taker == WheelTaker::kPanelList ? notches : 0.0f;
    if (taker == WheelTaker::kNone)
        return;
    // The forge's zoom is not part of WheelState, so RouteWheel only names the taker and the
    // change happens here.
    if (taker == WheelTaker::kForge)
        ZoomSculptForge(session.forge, notches);
    // Fields the taker did not touch go back with the values they were read with.
    keys.hotbarWheel = state.hotbarWheel;
    inventory.selectedSlot = state.selectedSlot;
    session.view.cameraDistance = state.cameraDistance;
    session.view.thirdPerson = state.thirdPerson;
    keys.mapZoom = state.mapZoom;
    keys.codexScroll = state.codexScroll;
    keys.danceWheel.page = state.dancePage;
}

float TakePanelListNotches(GameSession& session)
{
    const float notches = session.panelKeys.panelListNotches;
    // Cleared on reading, so a second call in the same frame gets 0 and the lists cannot scroll
    // twice.
    session.panelKeys.panelListNotches = 0.0f;
    return notches;
}
