/*
 * Hands a cheat run to the routine of its group, passing context and run on untouched. Rights are
 * not looked at here, so a caller has to settle them first. The routines can count on a non-null
 * cheatWorld, though pointers inside it may still be null.
 */
#include "session/play/commands/cheat_commands.h"

#include "session/play/commands/command_rooms.h"

void RunCheatCommand(ChatCommandContext& context, const CommandRun& run)
{
    // A context built without the session's records (a test of the rights) changes nothing.
    if (context.cheatWorld == nullptr)
        return;
    switch (run.group) {
    case CommandGroup::kSpawn:
        RunSpawnCommand(context, run);
        return;
    case CommandGroup::kRarity:
        RunRarityCommand(context, run);
        return;
    case CommandGroup::kFire:
        RunFireCommand(context, run);
        return;
    case CommandGroup::kGive:
        RunGiveCommand(context, run);
        return;
    case CommandGroup::kHeal:
        RunHealCommand(context, run);
        return;
    case CommandGroup::kFly:
        RunFlyCommand(context, run);
        return;
    case CommandGroup::kTime:
        RunTimeCommand(context, run);
        return;
    case CommandGroup::kWeather:
        RunWeatherCommand(context, run);
        return;
    case CommandGroup::kCreative:
        RunCreativeCommand(context, run);
        return;
    // A group without a case above is dropped silently, with no reply to the sender.
    default:
        return;
    }
}
