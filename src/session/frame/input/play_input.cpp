/*
 * Answers from the session's open flags whether something stands in front of the game, without
 * changing any state.
 */
#include "session/frame/input/play_input.h"

#include "session/frame/game_session.h"
#include "session/frame/input/panel_keys_seams.h"

bool IsPanelOpen(const GameSession& session)
{
    const SessionPanelKeys& keys = session.panelKeys;
    const SessionMenus& menus = session.menus;
    // The pause menu is not counted here, so callers that must respect it test it as well, as
    // RunChatKey and RunDanceWheel do.
    return session.use.panels.inventoryOpen || keys.skillTreeOpen || menus.naming.open ||
           session.menhirs.menu.open || keys.worldMapOpen || keys.codexOpen || session.forge.forgeOpen || menus.chat.open ||
           ConversationOpen(session);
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
