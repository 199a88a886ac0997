/*
 * Turns one Escape press into one action: the first open panel in a fixed order closes, or the
 * pause menu opens when none was open.
 */
#include "session/panels/esc_chain.h"

#include <functional>

#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "session/game_session.h"
#include "session/panels/naming_entry.h"
#include "session/panels/pause_menu.h"
#include "session/use/use_target.h"

namespace {

// An empty closer counts as a panel that was not open, so the chain moves on.
bool Close(const std::function<bool()>& closer) { return closer && closer(); }

bool Close(bool& open)
{
    const bool wasOpen = open;
    open = false;
    return wasOpen;
}

}  // namespace

void RunEscChain(GameSession& session)
{
    // The key is taken last, so an open dialog or pause menu leaves the press untaken.
    if (session.window == nullptr || session.panels.pauseMenuOpen || session.menus.dialog.open ||
        !session.window->TakeTextEntryKeyPress(platform::kVkEscape))
        return;
    const EscClosers& closers = session.menus.seams.escClosers;
    SessionPanelKeys& keys = session.panelKeys;
    // The || chain stops at the first true, so one press closes one panel.
    const bool closed = Close(closers.guideConversation) || Close(closers.sculptForge) || Close(keys.codexOpen) ||
                        Close(keys.worldMapOpen) || Close(closers.menhirList) || CloseNamingEntry(session) ||
                        Close(keys.skillTreeOpen) || Close(session.inventory.crafting.searchFocused) ||
                        CloseInventoryPanels(session.use.panels);
    if (!closed)
        OpenPauseMenu(session);
}
