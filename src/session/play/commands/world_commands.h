// The commands that inform the player and run the world: help, position, seed, the
// world's cheats switch, kicking, saving and the operator list.
#pragma once

#include "session/state/commands/chat_command.h"

inline constexpr std::size_t kMaxOperators = 64;
// An operator or a blocked name is at most this long.
inline constexpr std::size_t kCommandNameMaxBytes = 23;

void RunHelpCommand(ChatCommandContext& context);
void RunWhereCommand(ChatCommandContext& context);
void RunSeedCommand(ChatCommandContext& context);
void RunCheatsSwitchCommand(ChatCommandContext& context, const CommandRun& run);
void RunKickCommand(ChatCommandContext& context, const CommandRun& run);
void RunSaveCommand(ChatCommandContext& context, const CommandRun& run);
void RunOperatorCommand(ChatCommandContext& context, const CommandRun& run);
