/*
 * Splits a console line into a word and its argument, looks the word up in kOrders and runs the
 * matching order. Some orders answer with text; others, such as chat and the world commands,
 * return nothing and act through the world they are given. Stopping is only a request: RequestQuit
 * raises flags in SessionFlow, and both the stop order and a closed console go through it.
 */
#include "session/play/server/server_orders.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/log.h"
#include "core/translation.h"
#include "net/server_input.h"
#include "session/play/server/server_player_orders.h"
#include "session/state/loop/frame_state.h"

namespace {

constexpr char kSavedReply[] = "Guardado.\n";

// A new order needs a kind here, a row in kOrders and a case in RunServerOrder; without the row
// its word is answered as unknown.
enum class OrderKind {
    kHelp, kSleep, kSay, kList, kSave, kKick, kStop, kWorldCommand, kSpawn, kOperatorCommand, kUnknown
};

struct OrderWords {
    OrderKind kind;
    std::array<std::string_view, 4> words;  // empty words fill the rest
};

// The orders the server answers, each with every word it goes by.
constexpr OrderWords kOrders[] = {
    {OrderKind::kHelp, {"help", "ayuda"}},
    {OrderKind::kSleep, {"dormir", "sleep"}},
    {OrderKind::kSay, {"say"}},
    {OrderKind::kList, {"list"}},
    {OrderKind::kSave, {"save"}},
    {OrderKind::kKick, {"kick"}},
    {OrderKind::kStop, {"stop"}},
    {OrderKind::kWorldCommand, {"hora", "time", "clima", "weather"}},
    {OrderKind::kSpawn, {"invocar", "spawn"}},
    {OrderKind::kOperatorCommand, {"op", "operador"}},
};

OrderKind KindOf(std::string_view word)
{
    for (const OrderWords& order : kOrders) {
        // Unused places in `words` are empty views, so without the empty test a blank line would
        // match the first row and run help. The match is exact: `List` is unknown.
        if (!word.empty() && std::find(order.words.begin(), order.words.end(), word) != order.words.end())
            return order.kind;
    }
    return OrderKind::kUnknown;
}

}  // namespace

void RequestQuit(SessionFlow& flow)
{
    flow.quitRequested = true;
    flow.leaveRequested = true;
}

std::string RunServerOrder(std::string_view line, const ServerOrderWorld& world)
{
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    const std::string_view argument = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    switch (KindOf(word)) {
    case OrderKind::kHelp:
        return TranslateKeyed(kServerOrdersHelp);
    case OrderKind::kSleep:
        return RunSleepOrder(argument, world.sleep);
    case OrderKind::kList:
        return ListConnectedPlayers(world.commands.lan);
    case OrderKind::kKick:
        return KickPlayerNamed(world.commands.lan, argument);
    case OrderKind::kSay:
        if (argument.empty())
            return kServerSayUsage;
        SayFromServer(world.commands, argument);
        return {};
    case OrderKind::kWorldCommand:
        // Gets the whole line, because four words share this kind and the first word tells them
        // apart.
        RunServerWorldCommand(world.commands, line);
        return {};
    case OrderKind::kSpawn:
        return RunServerSpawn(world.commands, argument);
    case OrderKind::kOperatorCommand:
        RunServerOperatorCommand(world.commands, line);
        return {};
    case OrderKind::kSave: {
        // Said only once the files are on the disk; a failure says why.
        const std::string failure = world.save(kServerSaveReason);
        return failure.empty() ? std::string(kSavedReply) : failure + "\n";
    }
    case OrderKind::kStop:
        LogPrintf("%s", "Servidor: se cierra (orden stop)");
        RequestQuit(world.flow);
        return {};
    case OrderKind::kUnknown:
        break;
    }
    return TranslateKeyed(kUnknownOrderPattern, {word});
}

void LogServerOrderAnswer(std::string_view answer)
{
    while (!answer.empty()) {
        const std::size_t end = std::min(answer.find('\n'), answer.size());
        const std::string line(answer.substr(0, end));
        if (!line.empty()) LogPrintf("%s", line.c_str());
        // The last line may lack a line feed; end + 1 would then pass the size, which
        // remove_prefix does not allow.
        answer.remove_prefix(std::min(end + 1, answer.size()));
    }
}

bool CloseOnConsoleFlag(SessionFlow& flow)
{
    // With a quit already pending nothing is logged or requested again.
    if (!ServerConsoleClosed() || flow.quitRequested)
        return false;
    LogPrintf("%s", "Servidor: se cierra (ventana cerrada, Ctrl+C o apagado)");
    RequestQuit(flow);
    return true;
}
