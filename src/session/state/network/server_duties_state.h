// The dedicated server's own duties: the spectator's view, who came and went, the sleep vote.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/vector_math.h"
#include "net/lan_session.h"

inline constexpr std::uint32_t kEveryoneSleepsPercent = 100;

struct ServerDutiesState {
    // Where the server's own body stays, out of everyone's way; placed on the first frame.
    Vector3 spectatorPoint;
    bool spectatorPlaced = false;
    // The last name seen in each slot (1-31); empty at the start, so the players already in
    // the world are reported as joining on the first frame.
    std::array<std::string, kLanPlayerSlots> slotNames{};
    // The event focus moves to the next connected player every minute.
    float focusTimer = 0.0f;
    std::uint32_t focusCounter = 0;
    // The share of the connected players (1-100 %) that must lie in bed to pass the night:
    // servidor.json's, read on the first frame, and changed only by the `dormir` order.
    std::uint32_t sleepPercent = kEveryoneSleepsPercent;
    bool sleepPercentRead = false;
    float sleepVoteTimer = 0.0f;  // how long enough players have been in bed
};
