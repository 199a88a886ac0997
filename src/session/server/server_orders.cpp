/*
 * Takes the lines typed at the server console and turns each into one action. RunServerOrders
 * binds the actions to the session, drains the waiting lines through RunServerOrder and then
 * checks whether the console was closed. Both the stop order and a closed console end in
 * RequestQuit, which only sets flags in the session's flow.
 */
#include "session/server/server_orders.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/log.h"
#include "net/server_console.h"
#include "net/server_input.h"
#include "session/commands/session_commands.h"
#include "session/game_session.h"
#include "session/saving/session_saving.h"

namespace {

constexpr char kSavedReply[] = "Guardado.\n";

bool OneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace

void RequestQuit(SessionFlow& flow)
{
    flow.quitRequested = true;
    flow.leaveRequested = true;
}

// Reply, save and stop are called without a check, so the caller must set them; the other actions
// may be empty, and their orders then do nothing.
void RunServerOrder(std::string_view line, const ServerOrderActions& actions)
{
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    const std::string_view argument = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    if (word == "say") {
        if (argument.empty())
            actions.reply(kServerSayUsage);
        else if (actions.say)
            actions.say(argument);
    } else if (OneOf(word, {"hora", "time", "clima", "weather"})) {
        // Gets the whole line, not the argument, so the handler still sees which word was typed.
        if (actions.worldCommand)
            actions.worldCommand(line);
    } else if (OneOf(word, {"invocar", "spawn"})) {
        const std::string answer = actions.spawnNearPlayer ? actions.spawnNearPlayer(argument) : std::string();
        if (!answer.empty())
            actions.reply(answer);
    } else if (OneOf(word, {"op", "operador"})) {
        if (actions.operatorCommand)
            actions.operatorCommand(line);
    } else if (word == "save") {
        // Said only once the files are on the disk; a failure says why.
        const std::string failure = actions.save(kServerSaveReason);
        // An empty text from save means success.
        actions.reply(failure.empty() ? std::string(kSavedReply) : failure + "\n");
    } else if (word == "stop") {
        LogPrintf("%s", "Servidor: se cierra (orden stop)");
        actions.stop();
    } else {
        actions.reply("No conozco «" + std::string(word) + "». Escribe help.\n");
    }
}

void RunServerOrders(GameSession& session)
{
    // The lambdas are matched to the fields by position: save, reply, stop, say, world, operator,
    // spawn. Several take the same parameter, so two in the wrong order could still compile.
    const ServerOrderActions actions{
        [&session](std::string_view reason) { return SaveAndWaitForTheDisk(session, reason); },
        [](std::string_view text) { ConsoleWrite(text); },
        [&session] { RequestQuit(session.flow); },
        [&session](std::string_view text) { SayFromServer(session, text); },
        [&session](std::string_view order) { RunServerWorldCommand(session, order); },
        [&session](std::string_view order) { RunServerOperatorCommand(session, order); },
        [&session](std::string_view argument) { return RunServerSpawn(session, argument); },
    };
    std::string line;
    // Lines already waiting after a stop are still run, since stop only raises flags.
    while (TakeServerConsoleLine(line))
        RunServerOrder(line, actions);
    CloseOnConsoleFlag(session.flow);
}

bool CloseOnConsoleFlag(SessionFlow& flow)
{
    // After a stop order quitRequested is already set, so the closing is not logged a second time.
    if (!ServerConsoleClosed() || flow.quitRequested)
        return false;
    LogPrintf("%s", "Servidor: se cierra (ventana cerrada, Ctrl+C o apagado)");
    RequestQuit(flow);
    return true;
}
