#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "session/state/commands/chat_command.h"

// The dedicated server's console orders that run as slash commands.

inline constexpr char kConsoleSpawnUsage[] = "Uso: invocar <jugador> <bicho> [nivel] [cantidad]\n";

// "hora", "time", "clima" and "weather": "/" and the line, with the world's cheats on for
// the call. Each gives the run its room was handed, none when it was refused.
std::optional<CommandRun> RunConsoleWorldCommand(ChatCommandContext& context, std::string_view line);
// "op" and "operador": "/" and the line.
std::optional<CommandRun> RunConsoleOperatorCommand(ChatCommandContext& context, std::string_view line);

// The player an "invocar" argument starts with: its first word as a name, or a longer name
// with spaces that the argument starts with (ASCII case aside). `rest` is the creature
// part after the name and one space. -1 when nobody connected is named.
std::int32_t FindConsolePlayer(const ChatCommandContext& context, std::string_view argument, std::string& rest);
// "invocar" and "spawn": "/invocar" and the creature part, run with cheats on at the named
// player's position. The console's answer, empty when the command ran.
std::string RunConsoleSpawn(ChatCommandContext& context, std::string_view argument);
