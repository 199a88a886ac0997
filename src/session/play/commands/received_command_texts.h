#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "session/state/commands/chat_command.h"
#include "session/state/commands/chat_lines.h"
#include "session/state/commands/received_commands.h"

// What the other players send to commands and chat, drained once per frame, and the host's
// word to each client on whether it is an operator.

// On the host: tells each client whose status changed whether it is an operator, and an
// operator again each time the timer restarts.
void RunOperatorStatus(ChatCommandContext& context, OperatorStatusState& state, float frameSeconds);
// The host runs a client's command line as that client; the run its room was handed, none
// when the message was no command line of a client or the line was refused.
std::optional<CommandRun> HandleHostCommandText(ChatCommandContext& context, const CommandTextMessage& message);
// Where the host's teleport of this client leads; none for another kind or a target that is
// not a finite point.
std::optional<Vector3> HostTeleportTarget(const CommandTextMessage& message);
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
