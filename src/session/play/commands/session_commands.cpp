/*
 * Connects the session's records to the command and chat code. Entry points build a short-lived
 * context from the CommandWorld, hand it to the matching runner and let it go. The contexts refer
 * to the session's own records, so changes last, while the player names are gathered afresh for
 * each context. The frame step drains received messages, sends operator status and ages what chat
 * shows; ranking milestones run on simulation time instead.
 */
#include "session/play/commands/session_commands.h"

#include <algorithm>

#include "net/server_console.h"
#include "session/play/commands/chat_dispatch.h"
#include "session/play/commands/console_commands.h"
#include "session/play/commands/received_command_texts.h"
#include "session/state/commands/ranking_marks.h"
#include "session/state/commands/session_commands_state.h"
#include "session/state/opening/session_character.h"

namespace {

constexpr double kMilestoneCheckSeconds = 1.0;
constexpr double kStartMilestoneSeconds = -1.0;

// Every player's name by slot: the host's own (a dedicated server has none) and its
// guests', or the names a joined client heard.
CommandNetwork NetworkOf(const CommandWorld& world)
{
    LanSession& lan = world.lan;
    CommandNetwork network;
    network.role = lan.Role();
    network.clientState = lan.ClientState();
    network.ownSlot = lan.MySlot();
    network.lan = &lan;
    // Outside a network session the names stay as CommandNetwork starts them.
    if (lan.Role() == LanRole::kNone)
        return network;
    for (std::size_t slot = 0; slot < kLanPlayerSlots; ++slot)
        network.playerNames[slot] = LanPlayerName(lan, static_cast<int>(slot));
    // This must follow the loop, which writes slot 0 too and would replace the host's own name.
    if (lan.Role() == LanRole::kHost && !world.dedicatedServer)
        network.playerNames[0] = world.character.playerName;
    return network;
}

CommandOutput OutputOf(const CommandWorld& world)
{
    CommandOutput output;
    std::vector<ChatLogLine>& log = world.commands.chat.log;
    // The log is captured by reference, so the output must not outlive the session's commands.
    output.addChatLogLine = [&log](std::string_view name, std::string_view text, std::uint32_t colour) {
        AppendChatLogLine(log, name, text, colour);
    };
    // Only a dedicated server gets a console writer; elsewhere consoleWrite is left unset.
    if (world.dedicatedServer)
        output.consoleWrite = [](std::string_view text) { ConsoleWrite(text); };
    return output;
}

// The evolution steps taken: the chosen names up to the first empty one.
std::size_t EvolutionSteps(const Character& hero)
{
    // Names "a", "b", "" and "c" count as 2, since nothing after the first gap is looked at. With
    // no empty name the result is the full size.
    const auto firstEmpty =
        std::find_if(hero.evoTiers.begin(), hero.evoTiers.end(), [](const std::string& tier) { return tier.empty(); });
    return static_cast<std::size_t>(firstEmpty - hero.evoTiers.begin());
}

void AgeChatShows(ChatShowState& chat, float seconds)
{
    AgeChatLines(chat.log, seconds);
    AgeSpeechBubbles(chat.bubbles, seconds);
    AgeStickerShows(chat.stickers, seconds);
}

}  // namespace

// The context points at the world's cheat records: it runs while the world is alive.
ChatCommandContext SessionCommandContext(const CommandWorld& world)
{
    // The values are matched by position, so their order has to follow ChatCommandContext; a swap
    // of two flags would still compile.
    return ChatCommandContext{NetworkOf(world),
                              OutputOf(world),
                              world.worldInfo,
                              world.character.hero.ranking,
                              world.bodyPosition,
                              world.commands.clientOperator,
                              world.character.playerName,
                              0,
                              world.dedicatedServer,
                              world.darkVelkWorld,
                              world.joinedAtStart,
                              world.player, world.cheats ? &*world.cheats : nullptr};
}

ChatLineContext SessionChatContext(const CommandWorld& world)
{
    return ChatLineContext{world.character.hero.blocked, world.commands.stickers, world.commands.chat,
                           OutputOf(world), world.dedicatedServer};
}

// Local lines enter through the same RunChatCommand that the host uses for guests' lines, but the
// sender slot keeps its starting value.
void RunLocalChatCommand(const CommandWorld& world, std::string_view line)
{
    ChatCommandContext context = SessionCommandContext(world);
    RunChatCommand(context, line);
}

void SendLocalChatLine(const CommandWorld& world, std::uint8_t kind, std::string_view text)
{
    ChatLineContext chat = SessionChatContext(world);
    SendChatLine(chat, NetworkOf(world), kind, text, world.character.playerName);
}

std::int32_t StickersOffered(const SessionCommands& commands)
{
    return static_cast<std::int32_t>(commands.stickers.size());
}

void SendLocalSticker(const CommandWorld& world, std::int32_t sticker)
{
    const screens::StickerList& stickers = world.commands.stickers;
    // The negative test comes before the cast, which would turn -1 into a huge number. The
    // sticker's id is sent rather than its place, which has meaning only in this session's list.
    if (sticker >= 0 && static_cast<std::size_t>(sticker) < stickers.size())
        SendLocalChatLine(world, kChatKindSticker, stickers[static_cast<std::size_t>(sticker)].id);
}

void RunSessionCommands(const CommandWorld& world, float frameSeconds)
{
    SessionCommands& commands = world.commands;
    // Only a host tells operators; without messages or a host nothing is built this frame.
    if (!commands.received.commandTexts.empty() || world.lan.Role() == LanRole::kHost) {
        ChatCommandContext context = SessionCommandContext(world);
        // Draining comes before the status step, so when a received command changes who is an
        // operator, the guest concerned hears of it in the same frame.
        DrainCommandTexts(context, commands.received.commandTexts, [&commands] { commands.personalCreative = false; });
        RunOperatorStatus(context, commands.operatorStatus, frameSeconds);
    }
    if (!commands.received.chatRecords.empty()) {
        ChatLineContext chat = SessionChatContext(world);
        DrainChatRecords(chat, commands.received.chatRecords);
    }
    // Ageing runs every frame, after the drain, so a line that arrived just now already loses this
    // frame's time.
    AgeChatShows(commands.chat, frameSeconds);
}

bool RunRankingMilestones(SessionCommands& commands, Character& hero, double simulationSeconds)
{
    // The flag is set whether or not anything gets recorded, so this branch runs once. A ranking
    // record that is already present keeps the milestones it has.
    if (!commands.startMilestonesChecked) {
        commands.startMilestonesChecked = true;
        if (!hero.ranking.present)
            RecordReachedMilestones(hero.ranking, hero.level, EvolutionSteps(hero), kStartMilestoneSeconds);
    }
    commands.milestoneSeconds += simulationSeconds;
    if (commands.milestoneSeconds < kMilestoneCheckSeconds)
        return false;
    // Time beyond the second is discarded: a step of 5 seconds leads to one check, not five. Each
    // milestone found is stamped with the ranking's own seconds, so its time is that of the check.
    commands.milestoneSeconds = 0.0;
    RecordReachedMilestones(hero.ranking, hero.level, EvolutionSteps(hero), hero.ranking.seconds);
    return true;
}

// Console orders use a context built anew for each line, so the names and operator state they see
// are current.
void RunServerWorldCommand(const CommandWorld& world, std::string_view line)
{
    ChatCommandContext context = SessionCommandContext(world);
    RunConsoleWorldCommand(context, line);
}

void RunServerOperatorCommand(const CommandWorld& world, std::string_view line)
{
    ChatCommandContext context = SessionCommandContext(world);
    RunConsoleOperatorCommand(context, line);
}

// Unlike the other console orders, the spawn result comes back as text for the caller.
std::string RunServerSpawn(const CommandWorld& world, std::string_view argument)
{
    ChatCommandContext context = SessionCommandContext(world);
    return RunConsoleSpawn(context, argument);
}

// Goes through the same SendChatLine as a player's chat, with a fixed sender name in place of the
// character's.
void SayFromServer(const CommandWorld& world, std::string_view text)
{
    ChatLineContext chat = SessionChatContext(world);
    SendChatLine(chat, NetworkOf(world), kChatKindText, text, "Servidor");
}
