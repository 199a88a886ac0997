#include "session/panels/menus_frame.h"

#include "session/game_session.h"
#include "session/panels/chat_line.h"
#include "session/panels/esc_chain.h"
#include "session/panels/naming_entry.h"
#include "session/panels/pause_menu.h"
#include "session/panels/session_dialogs.h"
#include "session/panels/system_keys.h"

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
