#include "session/play/commands/command_rooms.h"

// The commands' work comes with «Session surface: commands, chat, map, codex, goals and the skill tree».
void RunTeleportCommand(ChatCommandContext& /*context*/, const CommandRun& /*run*/) {}

// The commands' work comes with «Session surface: commands, chat, map, codex, goals and the skill tree».
void RunPlayerAndWorldCommand(ChatCommandContext& /*context*/, const CommandRun& /*run*/) {}

// The host's word is the place itself: no search for the ground under it.
void TeleportLocalPlayer(ChatCommandContext& context, const Vector3& target) { context.bodyPosition = target; }
