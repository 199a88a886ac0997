/*
 * Decides once per frame whether the mouse is captured and who gets its motion. An open dance
 * wheel comes first, then the camera, and an open panel keeps the camera still. Capture is settled
 * before the motion is read, because the camera's turn depends on it.
 */
#include "session/frame/input/mouse_look.h"

#include <algorithm>
#include <cstdint>

#include "platform/app_window.h"
#include "saves/settings.h"
#include "session/frame/input/play_input.h"
#include "session/frame/game_session.h"
#include "session/play/dance/dance_wheel.h"

void CameraLook(Camera& camera, float sensitivity, float dx, float dy)
{
    camera.yaw += sensitivity * dx;
    // The limit lies just under a quarter turn (about 1.571), so the view never points straight up
    // or down.
    camera.pitch = std::clamp(camera.pitch + sensitivity * dy, -kPitchLimit, kPitchLimit);
}

float LookSensitivity(const Camera& camera, const Settings* settings)
{
    if (camera.sensitivity > 0.0f)
        return camera.sensitivity;
    // Without settings the factor is 1, so 100 units of motion turn the camera by 0.25 radians.
    return (settings != nullptr ? settings->mouseSensitivity : 1.0f) * kSensitivityPerSettingUnit;
}

bool WantsMouseCapture(bool captureSetting, bool pauseMenuOpen, bool panelOpen, bool alive, bool dialogOpen)
{
    return captureSetting && !pauseMenuOpen && !panelOpen && alive && !dialogOpen;
}

void RunMouseLook(GameSession& session)
{
    platform::AppWindow* window = session.window;
    if (window == nullptr)
        return;
    const bool panelOpen = IsPanelOpen(session);
    const bool captureSetting = session.settings == nullptr || session.settings->captureMouse;
    window->SetWantCapture(WantsMouseCapture(captureSetting, session.panels.pauseMenuOpen, panelOpen,
                                             !session.player.playerDead, IsDialogOpen(session)));
    window->UpdateCursorCapture();
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    // Taken before the checks below, so motion made over a panel is not left for the camera.
    window->TakeMouseDelta(dx, dy);
    DanceWheel& wheel = session.panelKeys.danceWheel;
    if (wheel.open) {
        MoveWheelPointer(wheel, static_cast<float>(dx), static_cast<float>(dy));
        return;
    }
    if (panelOpen || !(window->IsCaptured() || window->IsRightButtonDown()))
        return;
    Camera& camera = session.player.camera;
    CameraLook(camera, LookSensitivity(camera, session.settings), static_cast<float>(dx), static_cast<float>(dy));
}
