/*
 * Answers the list and kick orders, each from a ConnectedPlayers list taken at the moment of the
 * order.
 */
#include "session/play/server/server_player_orders.h"

#include <vector>

#include "core/log.h"
#include "core/text_case.h"
#include "core/translation.h"
#include "net/lan_hosting.h"
#include "net/lan_session.h"
#include "session/play/server/connected_players.h"

namespace {

constexpr char kListPattern[] = "{0}/{1} jugadores";
constexpr char kNobodyNamedPattern[] = "No hay nadie que se llame «{0}». Mira con list.\n";

}  // namespace

std::string ListConnectedPlayers(const LanSession& lan)
{
    const std::vector<ConnectedPlayer> players = ConnectedPlayers(lan);
    std::string reply = TranslateKeyed(kListPattern, {std::to_string(players.size()), std::to_string(lan.maxRemotePlayers)});
    // Two players where eight are admitted read `2/8 jugadores: Ana, Luis`; with nobody on, the
    // text stops at `0/8 jugadores`.
    for (std::size_t index = 0; index < players.size(); ++index)
        reply += (index == 0 ? ": " : ", ") + players[index].name;
    return reply + "\n";
}

std::string KickPlayerNamed(LanSession& lan, std::string_view name)
{
    const std::string wanted = LowerAscii(std::string(name));
    const ConnectedPlayer* match = nullptr;
    // `match` points into this vector, so it must stay alive and unchanged until the kick and the
    // log line are done.
    const std::vector<ConnectedPlayer> players = ConnectedPlayers(lan);
    for (const ConnectedPlayer& player : players) {
        // A bare `kick` leaves `wanted` empty and must match nobody. The loop goes on after a hit,
        // which is how the later player wins.
        if (!wanted.empty() && LowerAscii(player.name) == wanted)
            match = &player;
    }
    if (match == nullptr)
        return TranslateKeyed(kNobodyNamedPattern, {name});
    LanKickPlayer(lan, match->slot);
    LogPrintf("Servidor: echado %s", match->name.c_str());
    return {};
}
