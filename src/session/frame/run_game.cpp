/*
 * Carries one session from its start values to its exit value. The GameSession lives on this
 * function's stack, and every phase works on it in turn: set-up, network, loop preparation, loop,
 * finish. A set-up that fails returns early, so neither the network start nor FinishSession runs
 * for it.
 */
#include "session/frame/run_game.h"

#include <ctime>

#include "platform/frame_pacing.h"
#include "session/frame/loop/frame_loop.h"
#include "session/frame/loop/session_end.h"
#include "session/frame/loop/set_up.h"
#include "session/frame/game_session.h"
#include "session/frame/opening/network_start.h"

GameExit RunGame(AppContext& context, const GameStart& start)
{
    GameSession session(context, start);
    // Elapsed time needs the steady clock, since the Unix time below can jump when the system
    // clock is adjusted.
    session.timing.sessionStartNanoseconds = platform::SteadyNanoseconds();
    session.timing.sessionStartUnixSeconds = static_cast<std::int64_t>(std::time(nullptr));
    session.flow.noSave = context.noSave;
    session.flow.joinedAsClient = start.mode == kGameModeJoin;
    session.character.playerName = start.playerName.empty() ? std::string(kDefaultPlayerName) : start.playerName;
    session.server.config = context.serverConfig;

    LoadInstallationKey(session);
    // A set-up left because the window closed ends the program, not the attempt.
    if (!RunSetUpPhases(session))
        return session.flow.closedWhileLoading ? GameExit::Quit : GameExit::BackToMenu;
    StartSessionNetwork(session);
    PrepareFrameLoop(session);
    RunFrameLoop(session);
    return FinishSession(session);
}
