/*
 * Opens the wheel while its key is held and turns the release into one use: a dance, a sticker, a
 * stop or a replay. RunDanceWheel times the hold and passes the selection to UseRelease, which
 * asks DanceWheelRelease for the case and acts on it. What is running lives in the shared
 * DanceState, where a time of zero or more means dancing. RunDanceEnd advances that time and ends
 * the dance, while RunDanceProbe can start one without the wheel.
 */
#include "session/frame/input/panel_keys_dance.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/log.h"
#include "models/pose/emote_table.h"
#include "platform/app_window.h"
#include "saves/key_bindings.h"
#include "session/frame/game_session.h"
#include "session/play/input/action_queries.h"
#include "session/state/hud/hud_messages.h"
#include "session/play/commands/session_commands.h"
#include "session/frame/input/panel_keys.h"
#include "session/frame/input/panel_keys_seams.h"
#include "session/play/dance/dance_wheel.h"
#include "session/view/posing/emote_wiring.h"
#include "session/frame/input/play_input.h"
#include "session/frame/step/room_worlds.h"

namespace {

// Every start, whether picked, replayed by a tap or by the probe; the first of the session
// also tells how to stop and how to see oneself.
void StartDance(GameSession& session, std::int32_t dance)
{
    SessionPanelKeys& keys = session.panelKeys;
    keys.dance.current = dance;
    // Unlike current, last survives StopDance, so a later tap can replay it.
    keys.dance.last = dance;
    // Zero marks the dance as running; it must be set before ShowDanceOnPose, which copies this
    // state.
    keys.dance.time = 0.0f;
    ++keys.dance.starts;
    ShowDanceOnPose(session, dance);
    if (keys.dance.hintShown)
        return;
    keys.dance.hintShown = true;
    const std::string wheelKey = KeyDisplayName(BoundKey(session.settings, "stickers"));
    const std::string viewKey = KeyDisplayName(BoundKey(session.settings, "toggle_view"));
    PushHudMessage(session.panels.hudMessages, "¡A bailar! Muévete o vuelve a tocar " + wheelKey +
                                                   " para parar (con " + viewKey + " te ves)");
}

// A negative time is what RunDanceEnd and UseRelease read as not dancing, so both fields go back
// to -1 together.
void StopDance(DanceState& dance)
{
    dance.current = -1;
    dance.time = -1.0f;
}

void UseRelease(GameSession& session, std::int32_t selection, std::int32_t danceCount)
{
    SessionPanelKeys& keys = session.panelKeys;
    switch (DanceWheelRelease(selection, danceCount, keys.danceWheelTime, keys.dance.time >= 0.0f)) {
    case DanceWheelUse::kStartDance: StartDance(session, selection); break;
    case DanceWheelUse::kSendSticker:
        // A sticker picked during the cooldown is dropped, not queued.
        if (keys.stickerCooldown <= 0.0f) {
            // Stickers follow the dances on the wheel: with 6 dances, selection 8 is sticker 2.
            SendLocalSticker(CommandsOf(session), selection - danceCount);
            keys.stickerCooldown = kStickerCooldownSeconds;
        }
        break;
    case DanceWheelUse::kStopDance: StopDance(keys.dance); break;
    // DanceWheelRelease returns a replay only with at least one dance, so the upper bound cannot
    // fall below 0. The clamp keeps last among the dances offered now.
    case DanceWheelUse::kReplayLast: StartDance(session, std::clamp(keys.dance.last, 0, danceCount - 1)); break;
    case DanceWheelUse::kNothing: break;
    }
}

}  // namespace

DanceWheelUse DanceWheelRelease(std::int32_t selection, std::int32_t danceCount, float openSeconds, bool dancing)
{
    // A selection counts however short the hold was; the tap time matters only without one.
    if (selection >= 0)
        return selection < danceCount ? DanceWheelUse::kStartDance : DanceWheelUse::kSendSticker;
    if (openSeconds >= kDanceTapSeconds || danceCount < 1)
        return DanceWheelUse::kNothing;
    return dancing ? DanceWheelUse::kStopDance : DanceWheelUse::kReplayLast;
}

void RunDanceWheel(GameSession& session)
{
    SessionPanelKeys& keys = session.panelKeys;
    const auto frameSeconds = static_cast<float>(session.timing.frameDt);
    const std::int32_t danceCount = DancesOffered();
    DanceWheel& wheel = keys.danceWheel;
    // An open text entry counts as letting go, so it closes an open wheel through the release
    // below.
    const bool held = !TextEntryOpen(session) && ActionHeld(session.settings, *session.window, "stickers");
    // These conditions limit opening and timing only. If a panel opens while the key stays down,
    // the wheel remains open until the release, but its time stops growing.
    const bool mayOpen = held && !wheel.pages.empty() && !IsPanelOpen(session) && !session.panels.pauseMenuOpen &&
                         !session.player.playerDead && session.server.config == nullptr;
    if (mayOpen && !wheel.open) {
        OpenWheel(wheel);
        keys.danceWheelTime = 0.0f;
    } else if (mayOpen) {
        keys.danceWheelTime += frameSeconds;
    }
    if (!held && wheel.open) {
        const std::int32_t selection = WheelSelection(wheel);
        CloseWheel(wheel);
        UseRelease(session, selection, danceCount);
    }
    // Runs after the release, so a sticker sent this frame already has one frame taken off its 1.5
    // s.
    keys.stickerCooldown = std::max(0.0f, keys.stickerCooldown - frameSeconds);
}

void RunDanceEnd(GameSession& session)
{
    DanceState& dance = session.panelKeys.dance;
    if (dance.time < 0.0f)
        return;
    dance.time += static_cast<float>(session.timing.frameDt);
    const PhysicsBody& body = session.player.playerBody;
    // Only ground speed counts, and squared to spare the root: the limit 0.25 is a speed of 0.5,
    // so x 0.3 with z 0.4 sits on the limit and does not yet stop the dance.
    const float speedSquared = body.velocity.x * body.velocity.x + body.velocity.z * body.velocity.z;
    const bool attackHeld = ActionHeldWithMouse(session.settings, *session.window, "attack");
    if (session.player.playerDead || body.onGround == 0 || body.flying != 0 ||
        speedSquared > kDanceStopSpeedSquared || attackHeld || EmoteFinished(dance.current, dance.time))
        StopDance(dance);
}

void RunDanceProbe(GameSession& session)
{
    SessionPanelKeys& keys = session.panelKeys;
    if (keys.danceProbeSpent)
        return;
    // The variable is read once: either the name is filled or the probe is spent, and both keep
    // this branch from running again.
    if (keys.danceProbeCountdown < 0.0f && keys.danceProbeName.empty()) {
        const char* name = std::getenv(kDanceProbeVariable);
        keys.danceProbeName = name != nullptr ? name : "";
        keys.danceProbeSpent = keys.danceProbeName.empty();
    }
    // Frames off the ground pause the countdown; they do not restart it.
    if (keys.danceProbeSpent || session.player.playerBody.onGround == 0)
        return;
    // A negative countdown means it has not begun, so the first frame on the ground sets the full
    // wait.
    keys.danceProbeCountdown = keys.danceProbeCountdown < 0.0f ? kDanceProbeWaitSeconds : keys.danceProbeCountdown;
    keys.danceProbeCountdown -= static_cast<float>(session.timing.frameDt);
    if (keys.danceProbeCountdown > 0.0f)
        return;
    const std::int32_t dance = FindDance(keys.danceProbeName);
    if (dance >= 0)
        StartDance(session, dance);
    LogPrintf("Sonda: baile %s (%s)", keys.danceProbeName.c_str(), keys.dance.time >= 0.0f ? "empieza" : "no está");
    keys.danceProbeSpent = true;
}
