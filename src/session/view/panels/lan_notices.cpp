/*
 * Speaks to the player about the LAN game in two ways: a HUD message once it is open, and a leave
 * question on the shared session dialog. Host and guest get different wording, but entry 0 leaves
 * and entry 1 stays for both.
 */
#include "session/view/panels/lan_notices.h"

#include <algorithm>
#include <vector>

#include "core/log.h"
#include "render/menu_list.h"
#include "session/view/panels/session_dialog.h"

namespace {

constexpr std::int32_t kKeepPlayingEntry = 1;

}  // namespace

void AnnounceLanOpen(HudMessageList& messages, const std::string& address)
{
    if (address.empty()) {
        PushHudMessage(messages, kLanOpenNoAddressNotice);
        return;
    }
    PushHudMessage(messages, "Partida abierta en tu red · tu IP: " + address + " (quien se una puede escribirla en «Unirse»)");
    LogPrintf("LAN: abierta; la IP de este equipo es %s", address.c_str());
}

void OpenLanLeaveDialog(SessionDialog& dialog, bool host, float mouseX, float mouseY)
{
    std::vector<MenuEntry> entries;
    if (host)
        entries.push_back({"Sí, cerrar la LAN", "Los demás saldrán de tu partida", true});
    else
        entries.push_back({"Sí, salir al menú", "Tu personaje se guarda", true});
    entries.push_back({"No, seguir jugando", "", true});
    // Counted before std::move hands the entries over, since the vector's size can't be relied on
    // afterwards.
    const auto count = static_cast<std::int32_t>(entries.size());
    OpenSessionDialog(dialog, DialogPurpose::kLanConfirm,
                      host ? "¿Cerrar la partida en LAN?" : "¿Salir de la partida del anfitrión?", std::move(entries));
    // With two entries this is min(1, 1) = 1; the min keeps the index inside a shorter list.
    SelectMenuEntry(dialog.menu, std::min(count - 1, kKeepPlayingEntry));
    dialog.menu.lastMouseX = mouseX;
    dialog.menu.lastMouseY = mouseY;
}
