#include "session/play/commands/command_rooms.h"

// The commands' work comes with «Session surface: commands, chat, map, codex, goals and the skill tree».
void RunCheatCommand(ChatCommandContext& /*context*/, const CommandRun& /*run*/) {}
