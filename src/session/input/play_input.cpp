#include "session/input/play_input.h"

#include "session/game_session.h"

bool IsPanelOpen(const GameSession& session) { return session.use.panels.inventoryOpen; }

bool IsDialogOpen(const GameSession& session)
{
    const SessionMenus& menus = session.menus;
    return menus.dialog.open || menus.chat.open || menus.naming.open;
}

bool PlayInputActive(const GameSession& session)
{
    return !session.panels.pauseMenuOpen && !IsPanelOpen(session) && !IsDialogOpen(session);
}
