/*
 * Gives the command and chat code the session records it works on, through contexts built anew for
 * each call. Local input, received messages and console orders all pass through
 * SessionCommandContext or SessionChatContext, so they meet the same rules and write to the same
 * chat log. The contexts refer back to the session through callbacks and must not outlive it. Each
 * frame the received texts are drained before the speech bubbles and stickers age, and the ranking
 * milestones run on their own timer.
 */
#include "session/frame/commands/session_commands.h"

#include <algorithm>

#include "net/server_console.h"
#include "rules/difficulty.h"
#include "session/play/commands/console_commands.h"
#include "session/state/commands/ranking_marks.h"
#include "session/state/commands/received_commands.h"
#include "session/frame/game_session.h"

namespace {

constexpr double kMilestoneCheckSeconds = 1.0;
constexpr double kStartMilestoneSeconds = -1.0;

// A server configuration is what marks a dedicated server; it decides below on the host name, the
// console output and the flags in both contexts.
bool DedicatedServer(const GameSession& session) { return session.server.config != nullptr; }

// The least network session holds no player names but the host's own and carries no
// command texts or chat records, so the sends below stay empty: with no role they do
// nothing, and no role can reach a peer yet.
CommandNetwork NetworkOf(GameSession& session)
{
    LanSession& lan = session.lanSession;
    CommandNetwork network;
    network.role = lan.Role();
    network.clientState = lan.ClientState();
    // A dedicated server has no player behind slot 0, so its name stays empty there.
    const std::string ownName = DedicatedServer(session) ? std::string() : session.character.playerName;
    const std::uint8_t role = lan.Role();
    // Name and role are captured by value, because these locals are gone when the callback runs.
    // The role is therefore the one at the time of building.
    network.playerName = [ownName, role](std::int32_t slot) {
        return role == kLanRoleHost && slot == 0 ? ownName : std::string();
    };
    // The LAN session is captured by reference, so positions are read at the time of the call. For
    // an inactive slot the result is false and the position is left untouched.
    network.remotePosition = [&lan](std::int32_t slot, Vector3& position) {
        const RemotePlayerSlot& remote = lan.RemotePlayers()[static_cast<std::size_t>(slot)];
        if (!remote.active)
            return false;
        position = remote.position;
        return true;
    };
    return network;
}

CommandOutput OutputOf(GameSession& session)
{
    CommandOutput output;
    std::vector<ChatLogLine>& log = session.commands.chat.log;
    // The log is captured by reference, so lines written through any context land in the session's
    // own chat log.
    output.addChatLogLine = [&log](std::string_view name, std::string_view text, std::uint32_t colour) {
        AppendChatLogLine(log, name, text, colour);
    };
    // Without a dedicated server consoleWrite keeps its default value.
    if (DedicatedServer(session))
        output.consoleWrite = [](std::string_view text) { ConsoleWrite(text); };
    return output;
}

// Counts the filled evolution tiers wherever they stand: tiers of "a", "" and "b" make 2 steps.
std::size_t EvolutionSteps(const Character& hero)
{
    return static_cast<std::size_t>(
        std::count_if(hero.evoTiers.begin(), hero.evoTiers.end(), [](const std::string& tier) { return !tier.empty(); }));
}

void AgeChatShows(ChatShowState& chat, float seconds)
{
    for (SpeechBubble& bubble : chat.bubbles)
        bubble.seconds -= seconds;
    // Removal follows the countdown, so a bubble with 0.01 s left is gone in a frame of 0.016 s
    // instead of staying for one more. Stickers count upwards and are not removed here.
    std::erase_if(chat.bubbles, [](const SpeechBubble& bubble) { return bubble.seconds <= 0.0f; });
    for (StickerShown& sticker : chat.stickers)
        sticker.age += seconds;
}

}  // namespace

ChatCommandContext SessionCommandContext(GameSession& session)
{
    // The values are matched to the fields by position, so their order must follow the declaration
    // of ChatCommandContext.
    return ChatCommandContext{NetworkOf(session),
                              OutputOf(session),
                              {},  // teleporting and the other commands' rooms are not built yet
                              session.world.info,
                              session.character.hero.ranking,
                              session.player.playerBody.position,
                              session.commands.clientOperator,
                              session.character.playerName,
                              0,
                              DedicatedServer(session),
                              session.rules.challenge.challenge == game::kHardChallenge,
                              session.flow.joinedAsClient};
}

ChatLineContext SessionChatContext(GameSession& session)
{
    return ChatLineContext{session.character.hero.blocked, session.commands.stickerIds, session.commands.chat,
                           OutputOf(session), DedicatedServer(session)};
}

void RunLocalChatCommand(GameSession& session, std::string_view line)
{
    ChatCommandContext context = SessionCommandContext(session);
    RunChatCommand(context, line);
}

void SendLocalChatLine(GameSession& session, std::uint8_t kind, std::string_view text)
{
    ChatLineContext chat = SessionChatContext(session);
    // The network is handed over separately because the chat context holds only the local side:
    // blocked names, stickers, shows and output.
    SendChatLine(chat, NetworkOf(session), kind, text, session.character.playerName);
}

std::int32_t StickersOffered(const GameSession& session)
{
    return static_cast<std::int32_t>(session.commands.stickerIds.size());
}

void SendLocalSticker(GameSession& session, std::int32_t sticker)
{
    const std::vector<std::string>& ids = session.commands.stickerIds;
    // The sign is tested before the cast, as a negative place would turn into a huge index. What
    // is sent is the sticker's id, not its place in the registry.
    if (sticker >= 0 && static_cast<std::size_t>(sticker) < ids.size())
        SendLocalChatLine(session, kChatKindSticker, ids[static_cast<std::size_t>(sticker)]);
}

void RunSessionCommands(GameSession& session)
{
    SessionCommands& commands = session.commands;
    const float frameSeconds = static_cast<float>(session.timing.frameDt);
    // Only a host tells operators; without messages or a host nothing is built this frame.
    if (!commands.received.commandTexts.empty() || session.lanSession.Role() == kLanRoleHost) {
        ChatCommandContext context = SessionCommandContext(session);
        // Personal creative mode comes with the cheat commands; nothing to switch off yet.
        DrainCommandTexts(context, commands.received.commandTexts, {});
        RunOperatorStatus(context, commands.operatorStatus, frameSeconds);
    }
    if (!commands.received.chatRecords.empty()) {
        ChatLineContext chat = SessionChatContext(session);
        DrainChatRecords(chat, commands.received.chatRecords);
    }
    AgeChatShows(commands.chat, frameSeconds);
}

void RunRankingMilestones(GameSession& session)
{
    SessionCommands& commands = session.commands;
    Character& hero = session.character.hero;
    if (!commands.startMilestonesChecked) {
        // The flag is set even when a ranking record is already present, so the start check
        // happens once and a record that appears later is not filled with the start mark.
        commands.startMilestonesChecked = true;
        // Milestones the hero had already reached when the record began get -1 in place of a time,
        // which keeps them apart from those reached while it runs.
        if (!hero.ranking.present)
            RecordReachedMilestones(hero.ranking, hero.level, EvolutionSteps(hero), kStartMilestoneSeconds);
    }
    // Simulation time drives the check, so it stands still while simDt is 0.
    commands.milestoneSeconds += session.timing.simDt;
    if (commands.milestoneSeconds < kMilestoneCheckSeconds)
        return;
    // The surplus is dropped, not carried over: with steps of 0.3 s the check comes at 1.2 s and
    // the count starts again from 0. Checks are thus at least a second apart.
    commands.milestoneSeconds = 0.0;
    RecordReachedMilestones(hero.ranking, hero.level, EvolutionSteps(hero), hero.ranking.seconds);
}

void RunServerWorldCommand(GameSession& session, std::string_view line)
{
    ChatCommandContext context = SessionCommandContext(session);
    RunConsoleWorldCommand(context, line);
}

void RunServerOperatorCommand(GameSession& session, std::string_view line)
{
    ChatCommandContext context = SessionCommandContext(session);
    RunConsoleOperatorCommand(context, line);
}

std::string RunServerSpawn(GameSession& session, std::string_view argument)
{
    ChatCommandContext context = SessionCommandContext(session);
    return RunConsoleSpawn(context, argument);
}

void SayFromServer(GameSession& session, std::string_view text)
{
    ChatLineContext chat = SessionChatContext(session);
    // The sender's name is given outright, since on a dedicated server the network's name for slot
    // 0 is empty.
    SendChatLine(chat, NetworkOf(session), kChatKindText, text, "Servidor");
}
