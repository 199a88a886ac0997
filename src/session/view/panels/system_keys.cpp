/*
 * Polls the pack-reload key, looked up in the bindings at each call, and answers a press with a
 * timed status line.
 */
#include "session/view/panels/system_keys.h"

#include <string>

#include "platform/app_window.h"
#include "saves/key_bindings.h"
#include "session/state/session_panels.h"

namespace {

void ShowStatus(SessionPanels& panels, std::string text)
{
    // Text and timer are set together, so a new notice gets its full 4 seconds even if an older
    // one was running out.
    panels.statusText = std::move(text);
    panels.statusTimer = kSystemKeyNoticeSeconds;
}

}  // namespace

void RunSystemKeys(platform::AppWindow* window, const Settings* settings, SessionPanels& panels)
{
    if (window == nullptr)
        return;
    const std::uint8_t reloadKey = BoundKey(settings, "reload_mods");
    if (window->TakeKeyPress(reloadKey))
        ShowStatus(panels, "Recargar mods (" + KeyDisplayName(reloadKey) +
                               ") aún no está hecho: llega con el hito de mods");
}
