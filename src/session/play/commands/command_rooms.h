#pragma once

#include "core/vector_math.h"
#include "session/state/commands/chat_command.h"

// The rooms that do the slash commands' work, each reached by the dispatch once the rights
// have passed (and, for a cheat, the cheat gate). They touch what the command context holds.

// /tp and its forms (teleport_command.cpp).
void RunTeleportCommand(ChatCommandContext& context, const CommandRun& run);
// help, position, seed, evolution, cheats, kick, save, op, block and report
// (player_and_world_room.cpp).
void RunPlayerAndWorldCommand(ChatCommandContext& context, const CommandRun& run);
// spawn, rarity, fire, give, heal, fly, time, weather and creative (cheat_commands.cpp).
void RunCheatCommand(ChatCommandContext& context, const CommandRun& run);
