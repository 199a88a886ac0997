// The room of the commands that inform, run the world and moderate: each group to its command.
#include "session/play/commands/command_rooms.h"
#include "session/play/commands/evolution_command.h"
#include "session/play/commands/personal_commands.h"
#include "session/play/commands/world_commands.h"

// Routing depends on run.group alone, and each case returns, so one command reaches at most one
// handler.
void RunPlayerAndWorldCommand(ChatCommandContext& context, const CommandRun& run)
{
    switch (run.group) {
    // Help, where and seed get no run, so words typed after these commands have no effect on them.
    case CommandGroup::kHelp:
        RunHelpCommand(context);
        return;
    case CommandGroup::kWhere:
        RunWhereCommand(context);
        return;
    case CommandGroup::kSeed:
        RunSeedCommand(context);
        return;
    case CommandGroup::kEvolution:
        RunEvolutionCommand(context, run);
        return;
    case CommandGroup::kCheats:
        RunCheatsSwitchCommand(context, run);
        return;
    case CommandGroup::kKick:
        RunKickCommand(context, run);
        return;
    case CommandGroup::kSave:
        RunSaveCommand(context, run);
        return;
    case CommandGroup::kOperator:
        RunOperatorCommand(context, run);
        return;
    // Blocking and unblocking share one handler; the last argument tells it which of the two to
    // do.
    case CommandGroup::kBlock:
        RunBlockCommand(context, run, true);
        return;
    case CommandGroup::kUnblock:
        RunBlockCommand(context, run, false);
        return;
    case CommandGroup::kReport:
        RunReportCommand(context, run);
        return;
    // Groups without a case here end silently, with no reply to the player. A new group meant for
    // this room needs its own case.
    default:
        return;
    }
}
