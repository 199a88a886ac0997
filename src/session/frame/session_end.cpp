/*
 * Winds a session down and picks its exit value, with the status line carrying the final save's
 * outcome over to the main menu's notice.
 */
#include "session/frame/session_end.h"

#include "platform/app_window.h"
#include "session/frame/session_exit.h"
#include "session/game_session.h"
#include "session/saving/save_session.h"

GameExit FinishSession(GameSession& session)
{
    if (session.window != nullptr) {
        session.window->SetWantCapture(false);
        session.window->UpdateCursorCapture();
    }
    if (!session.flow.loadAborted) {
        // A save with nothing to write leaves the status line alone, so an older failure text
        // still standing there would pass for this save's.
        session.panels.statusText.clear();
        SaveSession(session.world, session.player, session.character.playerName, session.panels, kFinalSaveReason);
        if (IsSaveFailureText(session.panels.statusText))
            session.app.notice = session.panels.statusText;
    }
    session.lanSession.Close();
    return ChooseGameExit(session.flow);
}
