// /evo: the evolution steps of the player's own character.
#pragma once

#include "session/state/commands/chat_command.h"

void RunEvolutionCommand(ChatCommandContext& context, const CommandRun& run);
