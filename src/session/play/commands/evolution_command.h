// /evo: the character's evolution form and path, the branches of its race, taking the next
// step with a branch (which starts the ceremony) and, with cheats in one's own world,
// undoing every step. Reaches the character through the context's cheat records.
#pragma once

#include "session/state/commands/chat_command.h"

void RunEvolutionCommand(ChatCommandContext& context, const CommandRun& run);
