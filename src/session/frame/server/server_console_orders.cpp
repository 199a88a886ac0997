/*
 * Feeds queued console lines to RunServerOrder, one at a time and in the order taken, and logs
 * each answer. Without a server config nothing is taken from the queue.
 */
#include "session/frame/server/server_console_orders.h"

#include <string>
#include <string_view>

#include "core/file_read.h"
#include "net/server_input.h"
#include "session/frame/game_session.h"
#include "session/frame/saving/session_saving.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/server/server_orders.h"

namespace {

constexpr char kServerConfigFileName[] = "servidor.json";

}  // namespace

void RunServerOrders(GameSession& session)
{
    if (session.server.config == nullptr)
        return;
    const std::string dataRoot = session.app.dataRoot != nullptr ? *session.app.dataRoot : std::string();
    const ServerOrderWorld world{
        CommandsOf(session), session.flow,
        [&session](std::string_view reason) { return SaveAndWaitForTheDisk(SavingOf(session), reason); },
        ServerSleepSetting{session.network.serverDuties.sleepPercent, *session.server.config,
                           JoinPath(dataRoot, kServerConfigFileName)}};
    std::string line;
    while (TakeServerConsoleLine(line))
        LogServerOrderAnswer(RunServerOrder(line, world));
}

void RunLastServerOrders(GameSession& session)
{
    const std::string dataRoot = session.app.dataRoot != nullptr ? *session.app.dataRoot : std::string();
    // The file has to be read into the queue first, since RunServerOrders stops as soon as no line
    // is left.
    TakeOrdersFile(JoinPath(dataRoot, kServerOrdersFileName), ServerOrdersQueue());
    RunServerOrders(session);
}
