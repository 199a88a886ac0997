#include "session/frame/panels/menus_frame.h"

#include "session/frame/game_session.h"
#include "session/frame/panels/chat_line.h"
#include "session/frame/panels/esc_chain.h"
#include "session/frame/panels/naming_entry.h"
#include "session/frame/panels/pause_menu.h"
#include "session/frame/panels/session_dialogs.h"
#include "session/frame/panels/system_keys.h"

void RunDialogsAndPause(GameSession& session)
{
    // The dialog is drawn over the pause menu and answers first; the menu waits for it.
    if (session.menus.dialog.open) {
        RunSessionDialog(session);
        return;
    }
    RunPauseMenu(session);
}

void RunTypingAndEscChain(GameSession& session)
{
    RunChatLine(session);
    RunNamingEntry(session);
    RunEscChain(session);
    RunSystemKeys(session);
}
