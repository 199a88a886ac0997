/*
 * Answers from the joined operator's own flag in the command state.
 */
#include "session/view/panels/menu_seams.h"

#include "session/state/commands/session_commands_state.h"


bool OperatorCreativeGranted(const SessionCommands& commands) { return commands.personalCreative; }
