/*
 * Decides whether the controls may act on the world: PlayInputActive holds only while the pause
 * menu, the panels and the dialogs are all closed, judged from flags spread over the session.
 */
#include "session/input/play_input.h"

#include <functional>

#include "session/game_session.h"

namespace {

// An unset seam counts as closed; calling an empty std::function would throw.
bool Open(const std::function<bool()>& flag) { return flag && flag(); }

}  // namespace

bool IsPanelOpen(const GameSession& session)
{
    const SessionPanelKeys& keys = session.panelKeys;
    const SessionMenus& menus = session.menus;
    return session.use.panels.inventoryOpen || keys.skillTreeOpen || menus.naming.open ||
           Open(keys.seams.travelMenuOpen) || keys.worldMapOpen || keys.codexOpen || Open(keys.seams.forgeOpen) ||
           menus.chat.open || Open(keys.seams.conversationOpen);
}

bool IsDialogOpen(const GameSession& session)
{
    const SessionMenus& menus = session.menus;
    return menus.dialog.open || menus.chat.open || menus.naming.open;
}

bool PlayInputActive(const GameSession& session)
{
    return !session.panels.pauseMenuOpen && !IsPanelOpen(session) && !IsDialogOpen(session);
}
