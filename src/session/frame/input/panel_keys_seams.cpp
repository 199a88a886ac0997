/*
 * Forwards requests from the panel keys to the conversation, dance, codex, network, weather and
 * horde code, picking out the parts of the session each one needs. Most are single calls;
 * ShowDanceOnPose also allows for missing models, and ConfirmLeaveDialog for a missing window.
 */
#include "session/frame/input/panel_keys_seams.h"

#include "scene/weather_state.h"
#include "models/assets/model_assets.h"
#include "platform/app_window.h"
#include "session/frame/game_session.h"
#include "session/frame/loop/session_surface_phase.h"
#include "session/frame/use/guide_talk.h"
#include "session/play/creatures/horde_keys.h"
#include "session/view/panels/lan_notices.h"
#include "session/view/posing/emote_wiring.h"

bool ConversationOpen(const GameSession& session) { return IsConversationOpen(session.guide); }

// The index is unused: the pose is copied from the session's dance state, so StartDance must fill
// that state before calling.
void ShowDanceOnPose(GameSession& session, std::int32_t /*dance*/)
{
    if (session.app.models != nullptr) CopyEmoteState(session.panelKeys.dance, session.app.models->characters);
}
std::string CodexTitleAt(GameSession& session, float mouseX, float mouseY)
{
    return ClickSessionCodex(session, mouseX, mouseY);
}

void ConfirmLeaveDialog(GameSession& session)
{
    // Neither the press that asked nor the mouse resting at the centre may choose an entry.
    platform::AppWindow* window = session.window;
    // The dialog is told whether this side hosts and where the mouse rests now; without a window
    // the position is 0, 0.
    OpenLanLeaveDialog(session.menus.dialog, session.lanSession.Role() == LanRole::kHost,
                       window != nullptr ? platform::UiMouseX(*window) : 0.0f,
                       window != nullptr ? platform::UiMouseY(*window) : 0.0f);
    // Comes after the dialog has taken the mouse position, so the reset cannot disturb that
    // reading.
    if (window != nullptr) window->ResetInput();
}

void NextSessionWeatherMode(GameSession& session) { NextWeatherMode(session.world.sky.weather.mode); }
std::int32_t HordeEntryCount(const GameSession& session) { return PlainHordeCount(session.world); }
void ClearHordes(GameSession& session) { ClearSessionHordes(session.world); }
std::string SpawnHorde(GameSession& session, std::int32_t turn, bool levelThreeHundred)
{
    return ThrowSessionHorde({session.world, session.app, session.player.playerBody.position, session.player.camera.yaw},
                             turn, levelThreeHundred);
}
