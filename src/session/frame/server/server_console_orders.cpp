#include "session/frame/server/server_console_orders.h"

#include <string>
#include <string_view>

#include "net/server_console.h"
#include "net/server_input.h"
#include "session/frame/game_session.h"
#include "session/frame/saving/session_saving.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/server/server_orders.h"

void RunServerOrders(GameSession& session)
{
    const ServerOrderWorld world{
        CommandsOf(session), session.flow,
        [&session](std::string_view reason) { return SaveAndWaitForTheDisk(SavingOf(session), reason); }};
    std::string line;
    while (TakeServerConsoleLine(line)) {
        const std::string answer = RunServerOrder(line, world);
        if (!answer.empty())
            ConsoleWrite(answer);
    }
    CloseOnConsoleFlag(session.flow);
}
