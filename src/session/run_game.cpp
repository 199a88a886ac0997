/*
 * Copies the start choices into a new session, then runs set-up, the frame loop and the ending in
 * that order.
 */
#include "session/run_game.h"

#include "platform/frame_pacing.h"
#include "session/frame/frame_loop.h"
#include "session/frame/session_end.h"
#include "session/frame/set_up.h"
#include "session/game_session.h"

GameExit RunGame(AppContext& context, const GameStart& start)
{
    GameSession session(context, start);
    session.timing.sessionStartNanoseconds = platform::SteadyNanoseconds();
    session.flow.noSave = context.noSave;
    session.flow.joinedAsClient = start.mode == kGameModeJoin;
    session.character.playerName = start.playerName.empty() ? std::string(kDefaultPlayerName) : start.playerName;
    session.server.config = context.serverConfig;

    // A failed set-up returns here, so neither the frame loop nor FinishSession runs for that
    // session.
    if (!RunSetUpPhases(session))
        return GameExit::BackToMenu;
    PrepareFrameLoop(session);
    RunFrameLoop(session);
    return FinishSession(session);
}
