// The graphics backend switch in a running session: every device object the session and the
// program's models hold is released on the old device, the device owner shared with `main`
// takes the new device, and everything is made again on it. When the new backend does not
// start the session goes back to the one it ran on; when that fails too, the world is saved
// and the session ends as a quit on the null device, so nothing draws on a dead device.
#pragma once

#include <cstdint>
#include <string>

#include "render/render_device_factory.h"

struct GameSession;

inline constexpr char kNoBackendStartsText[] = "Gráficos: ningún motor arranca; se guarda y se cierra";

enum class BackendSwitchOutcome {
    Unchanged,   // no device, or the target is the backend in use
    Switched,    // the target backend runs
    FellBack,    // the target did not start; the backend the session ran on runs again
    NoneStarts,  // neither started: the world was saved and the session ends
};

// The key's target: OpenGL when Direct3D 11 runs, Direct3D 11 otherwise.
std::uint8_t BackendSwitchTarget(std::uint8_t running);

// "Gráficos: no se pudo pasar a <OpenGL | otro motor>; se vuelve a <the backend run before>".
std::string BackendFallbackText(std::uint8_t target, std::uint8_t running);

// Releases, replaces and makes again as the header says; the log and the status line get the
// fallback's line or kNoBackendStartsText. The backend setting is not changed.
BackendSwitchOutcome SwitchGraphicsBackend(GameSession& session, std::uint8_t target,
                                           const RenderDeviceMaker& makeDevice = CreateRenderDevice);

// The switch_backend key pressed this frame switches to BackendSwitchTarget of the device's kind.
void RunBackendSwitchKey(GameSession& session);
