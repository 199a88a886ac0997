// The commands every player has for himself: blocking other players' chat and reporting a
// player.
#pragma once

#include "session/state/commands/chat_command.h"

inline constexpr std::size_t kMaxBlockedNames = 200;

void RunBlockCommand(ChatCommandContext& context, const CommandRun& run, bool blocking);
void RunReportCommand(ChatCommandContext& context, const CommandRun& run);
