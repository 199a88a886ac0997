/*
 * Answers the two bound keys, reload_mods and switch_backend, with a notice in the status text;
 * neither key does more here.
 */
#include "session/frame/panels/system_keys.h"

#include <string>

#include "platform/app_window.h"
#include "saves/key_bindings.h"
#include "session/frame/game_session.h"

namespace {

// There is one notice at a time: a new one replaces the text and restarts its time, so with both
// keys in one frame the second notice stays.
void ShowStatus(GameSession& session, std::string text)
{
    session.panels.statusText = std::move(text);
    session.panels.statusTimer = kSystemKeyNoticeSeconds;
}

}  // namespace

void RunSystemKeys(GameSession& session)
{
    if (session.window == nullptr)
        return;
    const std::uint8_t reloadKey = BoundKey(session.settings, "reload_mods");
    if (session.window->TakeKeyPress(reloadKey))
        ShowStatus(session, "Recargar mods (" + KeyDisplayName(reloadKey) +
                                ") aún no está hecho: llega con el hito de mods");
    if (session.window->TakeKeyPress(BoundKey(session.settings, "switch_backend")))
        ShowStatus(session, kBackendStaysText);
}
