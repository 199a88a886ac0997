#include "session/frame/server/server_console_orders.h"

#include <string>
#include <string_view>

#include "net/server_console.h"
#include "net/server_input.h"
#include "session/play/commands/session_commands.h"
#include "session/frame/game_session.h"
#include "session/frame/saving/session_saving.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/server/server_orders.h"

void RunServerOrders(GameSession& session)
{
    const ServerOrderActions actions{
        [&session](std::string_view reason) { return SaveAndWaitForTheDisk(SavingOf(session), reason); },
        [](std::string_view text) { ConsoleWrite(text); },
        [&session] { RequestQuit(session.flow); },
        [&session](std::string_view text) { SayFromServer(CommandsOf(session), text); },
        [&session](std::string_view order) { RunServerWorldCommand(CommandsOf(session), order); },
        [&session](std::string_view order) { RunServerOperatorCommand(CommandsOf(session), order); },
        [&session](std::string_view argument) { return RunServerSpawn(CommandsOf(session), argument); },
    };
    std::string line;
    while (TakeServerConsoleLine(line))
        RunServerOrder(line, actions);
    CloseOnConsoleFlag(session.flow);
}
