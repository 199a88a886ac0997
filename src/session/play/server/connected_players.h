// The players connected to this game as a frame sees them: the present entries of the
// network session's player list, with their names, positions and bed flags.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"

class LanSession;

// The state flag a player's peer sets while that player lies in a bed.
inline constexpr std::uint8_t kInBedStateFlag = 0x80;

struct ConnectedPlayer {
    std::uint8_t slot = 0;
    std::string name;
    Vector3 position;
    bool inBed = false;
};

// The present remote players other than this instance's own slot, in slot order.
std::vector<ConnectedPlayer> ConnectedPlayers(const LanSession& lan);

// How many of `players` lie in bed.
std::uint32_t PlayersInBed(const std::vector<ConnectedPlayer>& players);
