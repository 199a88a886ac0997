/*
 * Turns the network session's player list into plain records that other code can count or pick
 * from without knowing the network types.
 */
#include "session/play/server/connected_players.h"

#include <algorithm>

#include "net/lan_session.h"

std::vector<ConnectedPlayer> ConnectedPlayers(const LanSession& lan)
{
    std::vector<ConnectedPlayer> players;
    const auto& list = lan.PlayerList();
    // Slot 0 is left out even when it is in use and is not this instance's own.
    for (std::size_t slot = 1; slot < list.size(); ++slot) {
        const LanPlayerListEntry& entry = list[slot];
        if (!entry.used || slot == lan.MySlot())
            continue;
        // The bed flag is one bit of the state byte, so it is masked out and the other bits are
        // ignored.
        players.push_back({static_cast<std::uint8_t>(slot), LanPlayerName(lan, static_cast<int>(slot)),
                           entry.position, (entry.stateFlags & kInBedStateFlag) != 0});
    }
    return players;
}

std::uint32_t PlayersInBed(const std::vector<ConnectedPlayer>& players)
{
    return static_cast<std::uint32_t>(
        std::count_if(players.begin(), players.end(), [](const ConnectedPlayer& player) { return player.inBed; }));
}

