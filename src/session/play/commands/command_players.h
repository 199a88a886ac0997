// The players a command names and answers: this instance's own slot, the sender's name,
// and the player that typed words name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/state/commands/chat_command.h"

// The local player's slot: the network session's own slot, or 0 without one.
std::int32_t OwnSlot(const ChatCommandContext& context);
// Who typed the command: the remote sender's name, or the own name.
std::string SenderName(const ChatCommandContext& context);
// The name of a slot that words matched: the network's name, or the own name alone.
std::string MatchedPlayerName(const ChatCommandContext& context, std::int32_t slot);
// The slot of the player that all of words from..to name; none when they name nobody.
std::optional<std::int32_t> PlayerNamedBy(const ChatCommandContext& context, const std::vector<std::string>& words,
                                          std::size_t from, std::size_t to);
