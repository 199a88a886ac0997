/*
 * Turns console orders into slash lines and runs them through the same RunChatCommand as typed
 * chat. World orders and spawning borrow the cheat switch for the length of the call, while
 * operator orders run under the world's own setting. Spawning first finds the named player in the
 * argument, then also borrows the context's body position.
 */
#include "session/play/commands/console_commands.h"

#include "session/play/commands/chat_dispatch.h"
#include "session/state/commands/command_words.h"

namespace {

std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

// Runs the line with the world's cheats switched on, then puts the switch back.
std::optional<CommandRun> RunWithCheats(ChatCommandContext& context, std::string_view line)
{
    const bool cheats = context.world.cheats;
    context.world.cheats = true;
    std::optional<CommandRun> run = RunChatCommand(context, line);
    // The saved value goes back rather than false, so a world that already had cheats on keeps
    // them.
    context.world.cheats = cheats;
    return run;
}

}  // namespace

std::optional<CommandRun> RunConsoleWorldCommand(ChatCommandContext& context, std::string_view line)
{
    return RunWithCheats(context, "/" + std::string(line));
}

std::optional<CommandRun> RunConsoleOperatorCommand(ChatCommandContext& context, std::string_view line)
{
    return RunChatCommand(context, "/" + std::string(line));
}

std::int32_t FindConsolePlayer(const ChatCommandContext& context, std::string_view argument, std::string& rest)
{
    const std::string lowered = LowerAscii(argument);
    const std::size_t space = lowered.find(' ');
    // Without a space, find gives npos and substr takes the whole argument.
    const std::string firstWord = lowered.substr(0, space);
    std::int32_t found = -1;
    std::size_t nameBytes = 0;
    for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(kLanPlayerSlots); ++slot) {
        const std::string name = LowerAscii(PlayerNameOf(context, slot));
        if (!name.empty() && name == firstWord) {
            found = slot;
            nameBytes = name.size();
        }
    }
    // A name with spaces: the longest that the argument starts with, followed by a space or
    // by the end.
    for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(kLanPlayerSlots); ++slot) {
        const std::string name = LowerAscii(PlayerNameOf(context, slot));
        // Only a name longer than the best match so far may replace it. With "Ana" and "Ana Luz"
        // connected, "ana luz lobo 3" first finds "Ana" (3 bytes), then "Ana Luz" (7 bytes),
        // leaving "lobo 3" as the rest.
        if (name.find(' ') == std::string::npos || name.size() <= nameBytes)
            continue;
        // The name must end at a space or at the end of the argument; otherwise "Ana Luz" would
        // also match "ana luzbel".
        if (lowered.compare(0, name.size(), name) == 0 &&
            (lowered.size() == name.size() || lowered[name.size()] == ' ')) {
            found = slot;
            nameBytes = name.size();
        }
    }
    // LowerAscii keeps the byte count, so a length measured on the lowered text cuts the original
    // at the same place and the rest keeps its case.
    rest = found >= 0 && nameBytes < argument.size() ? std::string(argument.substr(nameBytes + 1)) : std::string();
    return found;
}

std::string RunConsoleSpawn(ChatCommandContext& context, std::string_view argument)
{
    std::string creature;
    const std::int32_t slot = FindConsolePlayer(context, argument, creature);
    Vector3 position;
    if (slot < 0 || !PlayerPositionBySlot(context, slot, position)) {
        const std::string name(argument.substr(0, argument.find(' ')));
        return "No hay nadie que se llame «" + name + "». Mira con list.\n";
    }
    if (creature.find_first_not_of(' ') == std::string::npos)
        return kConsoleSpawnUsage;
    // The command takes its place from the context, so the named player's position stands in for
    // the body's during the call and is put back afterwards.
    const Vector3 body = context.bodyPosition;
    context.bodyPosition = position;
    RunWithCheats(context, "/invocar " + creature);
    context.bodyPosition = body;
    return {};
}
