// The dedicated server's duties every frame before the steps: its own body kept out of the
// way, the join and leave lines, the turn of the event focus and the sleep vote.
#pragma once

#include <string>
#include <vector>

#include "session/play/server/sleep_vote.h"

class LanSession;
struct ServerConfig;
struct ServerDutiesState;
struct SessionPlayer;
struct SessionServer;

// Above the ground the server's body is raised this far, never above the top of the view.
inline constexpr float kSpectatorRise = 48.0f;
inline constexpr float kSpectatorTop = 316.0f;

struct ServerDutiesWorld {
    ServerDutiesState& duties;
    SessionServer& server;         // the event focus
    SessionPlayer& player;         // the server's own body
    const LanSession& lan;         // who is on, where, and in bed
    SleepVoteWorld sleep;          // the clock and weather the vote moves
    const ServerConfig* config;    // the sleep share of servidor.json; null: everyone must sleep
};

// One frame of the duties; the names that joined in this frame.
std::vector<std::string> KeepServerDuties(const ServerDutiesWorld& world, float frameSeconds);
