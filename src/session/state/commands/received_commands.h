#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "net/lan_session.h"

// What the session keeps of the other players' commands and chat between frames: the
// received messages waiting for the frame, and the host's last word to each client on
// whether it is an operator. The draining is the rules of play's (received_command_texts.h).

inline constexpr float kOperatorStatusSeconds = 10.4f;

// The host's last operator status sent to each slot: 1, 0, or -1 for none yet.
struct OperatorStatusState {
    float timer = kOperatorStatusSeconds;
    std::array<std::int8_t, kLanPlayerSlots> lastSent = [] {
        std::array<std::int8_t, kLanPlayerSlots> none{};
        none.fill(-1);
        return none;
    }();
};

// The received messages, as the network session hands them over, waiting for the frame.
struct ReceivedCommandQueues {
    std::vector<std::vector<std::uint8_t>> commandTexts;  // type 68
    std::vector<std::vector<std::uint8_t>> chatRecords;   // type 66
};
