#include "session/server/server_orders.h"

#include <string>

#include "core/log.h"
#include "net/server_console.h"
#include "net/server_input.h"
#include "session/game_session.h"
#include "session/saving/save_session.h"

namespace {

constexpr char kSavedReply[] = "Guardado.\n";

}  // namespace

void RequestQuit(SessionFlow& flow)
{
    flow.quitRequested = true;
    flow.leaveRequested = true;
}

void RunServerOrder(std::string_view line, const ServerOrderActions& actions)
{
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    if (word == "save") {
        actions.save(kServerSaveReason);
        actions.reply(kSavedReply);
    } else if (word == "stop") {
        LogPrintf("%s", "Servidor: se cierra (orden stop)");
        actions.stop();
    } else {
        actions.reply("No conozco «" + std::string(word) + "». Escribe help.\n");
    }
}

void RunServerOrders(GameSession& session)
{
    const ServerOrderActions actions{
        [&session](std::string_view reason) {
            SaveSession(session, reason, true);
        },
        [](std::string_view text) { ConsoleWrite(text); },
        [&session] { RequestQuit(session.flow); },
    };
    std::string line;
    while (TakeServerConsoleLine(line))
        RunServerOrder(line, actions);
    CloseOnConsoleFlag(session.flow);
}

bool CloseOnConsoleFlag(SessionFlow& flow)
{
    if (!ServerConsoleClosed() || flow.quitRequested)
        return false;
    LogPrintf("%s", "Servidor: se cierra (ventana cerrada, Ctrl+C o apagado)");
    RequestQuit(flow);
    return true;
}
