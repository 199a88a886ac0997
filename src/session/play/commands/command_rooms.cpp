#include "session/play/commands/command_rooms.h"

// The commands' work comes with «Session surface: commands, chat, map, codex, goals and the skill tree».
void RunTeleportCommand(ChatCommandContext& /*context*/, const CommandRun& /*run*/) {}

// The commands' work comes with «Session surface: commands, chat, map, codex, goals and the skill tree».
void RunPlayerAndWorldCommand(ChatCommandContext& /*context*/, const CommandRun& /*run*/) {}

// The commands' work comes with «Session surface: commands, chat, map, codex, goals and the skill tree».
void RunCheatCommand(ChatCommandContext& /*context*/, const CommandRun& /*run*/) {}

// The host's teleport of a client comes with «Multiplayer II: playing together and the dedicated server».
void TeleportLocalPlayer(ChatCommandContext& /*context*/, const Vector3& /*target*/) {}
