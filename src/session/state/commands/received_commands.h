#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "session/state/commands/chat_command.h"
#include "session/state/commands/chat_lines.h"

// What the other players send to commands and chat, drained once per frame, and the host's
// word to each client on whether it is an operator.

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

// On the host: tells each client whose status changed whether it is an operator, and an
// operator again each time the timer restarts.
void RunOperatorStatus(ChatCommandContext& context, OperatorStatusState& state, float frameSeconds);
// The host runs a client's command line as that client.
void HandleHostCommandText(ChatCommandContext& context, const CommandTextMessage& message);
// A client takes the host's reply, teleport or operator status. `endPersonalCreative`
// runs when the operator status is taken away.
void HandleClientCommandText(ChatCommandContext& context, const CommandTextMessage& message,
                             const std::function<void()>& endPersonalCreative);
// Every queued command text this role keeps, then the queue is empty. Records with a bad
// slot or kind are dropped, and every text loses its control bytes before any use.
void DrainCommandTexts(ChatCommandContext& context, std::vector<std::vector<std::uint8_t>>& records,
                       const std::function<void()>& endPersonalCreative);
// Every queued chat record shown, names and texts without their control bytes.
void DrainChatRecords(ChatLineContext& context, std::vector<std::vector<std::uint8_t>>& records);
