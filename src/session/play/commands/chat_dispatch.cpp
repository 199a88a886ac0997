/*
 * Takes a command line from the local player, the server console or a remote player through a
 * series of checks to the room that runs it, and carries the replies back to whoever sent it.
 * RunChatCommand sets the order: remote rights, forwarding to the host, unknown words, cheat
 * rights, then the room. The sender slot in the context steers the rights and the replies, with 0
 * standing for the local side. The remaining functions look up operators, names and positions by
 * slot.
 */
#include "session/play/commands/chat_dispatch.h"

#include <algorithm>

#include "core/log.h"
#include "core/text_patterns.h"
#include "core/translation.h"
#include "session/play/commands/command_rooms.h"
#include "session/state/commands/command_words.h"
#include "session/state/commands/ranking_marks.h"

namespace {

std::string FillPlaceholder(std::string_view pattern, std::string_view value)
{
    return SubstitutePlaceholders(pattern, [value](std::int32_t number, std::string_view& argument) {
        argument = value;
        // Only the placeholder numbered 0 is filled; for other numbers the callback reports that
        // it has no value.
        return number == 0;
    });
}

bool JoinedClient(const ChatCommandContext& context) { return context.network.role == LanRole::kClient; }

bool ClientConnected(const ChatCommandContext& context)
{
    return JoinedClient(context) && context.network.clientState == LanClientState::kConnected;
}

// A remote sender reaches the host's commands only as an operator, and then only the
// world commands, saving and teleporting; anyone may report.
bool RemoteSenderMayRun(const ChatCommandContext& context, const CommandAliases* group, std::string_view word,
                        std::string_view senderName)
{
    // The group is null for an unknown word, so it has to be tested before it is read; such a word
    // then falls to the operator check.
    if (group != nullptr && group->group == CommandGroup::kReport)
        return true;
    return IsOperator(context.world, senderName) && RemoteOperatorMayRun(word);
}

// A joined client's world command is the host's to run.
void SendWorldCommandToHost(ChatCommandContext& context, std::string_view line)
{
    // The rights are tested before the connection, so a player who is no operator gets the rights
    // reply even while no host is connected.
    if (!context.clientOperator) {
        ReplyToCommand(context, kNoRightsReply);
    } else if (ClientConnected(context)) {
        ForwardCommandLine(context.network, line);
    } else {
        ReplyToCommand(context, kNoHostReply);
    }
}

void RunInRoom(ChatCommandContext& context, const CommandRun& run)
{
    // A new room needs a case here. Without one its commands would do nothing, while
    // RunChatCommand still reported them as run.
    switch (run.room) {
    case CommandRoom::kTeleport:
        RunTeleportCommand(context, run);
        return;
    case CommandRoom::kCheat:
        RunCheatCommand(context, run);
        return;
    case CommandRoom::kPlayerAndWorld:
        RunPlayerAndWorldCommand(context, run);
        return;
    }
}

}  // namespace

// Gives a value only when a room was called, which doesn't tell whether the command achieved
// anything. Empty, refused, forwarded and unknown lines all give nullopt, and apart from the empty
// line the player has been answered or the line sent on by then.
std::optional<CommandRun> RunChatCommand(ChatCommandContext& context, std::string_view line)
{
    std::vector<std::string> words = SplitCommandWords(line);
    if (words.empty())
        return std::nullopt;
    const std::string typed(line.substr(1));
    LogPrintf("Comando: /%s", typed.c_str());

    CommandRun run;
    // Only the command word is folded to lower case for the lookups; the arguments keep the case
    // in which they were typed.
    run.word = ToLowerAscii(words.front());
    run.arguments.assign(words.begin() + 1, words.end());
    run.line = std::string(line);
    const bool remote = context.senderSlot != 0;
    // Recorded ahead of all checks, so refused and unknown words count as used too. Commands of
    // remote players and of the dedicated server's console are left out.
    if (!remote && !context.dedicatedServer)
        RecordCommandUse(context.ranking, run.word, JoinedClient(context));

    const CommandAliases* group = FindCommandGroup(run.word);
    // Comes before the test for unknown words, so a remote player without rights gets the same
    // refusal whether or not the command exists.
    if (remote) {
        const std::string senderName = PlayerNameOf(context, context.senderSlot);
        if (!RemoteSenderMayRun(context, group, run.word, senderName)) {
            ReplyToCommand(context, kNoRightsReply);
            return std::nullopt;
        }
    }
    // Comes before the cheat check, because the decision on a world command lies with the host.
    // The host gets the line as typed, not the split words.
    if (JoinedClient(context) && InHostWorldSet(run.word)) {
        SendWorldCommandToHost(context, line);
        return std::nullopt;
    }
    if (group == nullptr) {
        ReplyToCommand(context, FillPlaceholder(kUnknownCommandReply, run.word));
        return std::nullopt;
    }
    // CheatsAllowed has already told the player why when it refuses, so no reply is added here. It
    // may also mark the ranking, so it should be called only for a command about to run.
    if (group->rights == CommandRights::kCheat && !CheatsAllowed(context, run.word))
        return std::nullopt;
    run.room = group->room;
    run.group = group->group;
    RunInRoom(context, run);
    return run;
}

void ReplyToCommand(ChatCommandContext& context, std::string_view text)
{
    const std::string reply(text);
    // A remote sender gets the text untranslated, and this side's chat shows nothing. The local
    // path below translates for the chat and the console but logs the text as it came.
    if (context.senderSlot != 0) {
        CommandTextMessage message;
        message.kind = CommandTextKind::kReply;
        message.text = reply;
        SendCommandText(context.network, context.senderSlot, message);
        const std::string name = PlayerNameOf(context, context.senderSlot);
        LogPrintf("Comando (a %s): %s", name.c_str(), reply.c_str());
        return;
    }
    const std::string shown = TranslateString(reply);
    // Both output callbacks may be unset, and calling an empty one would fail, so each is tested
    // first.
    if (context.output.addChatLogLine)
        context.output.addChatLogLine("", shown, 0);
    LogPrintf("Comando: %s", reply.c_str());
    if (context.dedicatedServer && context.output.consoleWrite)
        context.output.consoleWrite(shown + "\n");
}

bool CheatsAllowed(ChatCommandContext& context, std::string_view word)
{
    // The host checked a remote sender's rights before the command ran.
    if (context.senderSlot != 0)
        return true;
    // On a joined client the local world's cheat and creative flags are not consulted; being an
    // operator and a word from the operator set are both required.
    if (JoinedClient(context)) {
        if (context.clientOperator && InOperatorCheatSet(word)) {
            context.ranking.cheated = true;
            return true;
        }
        ReplyToCommand(context, kLanCheatsReply);
        return false;
    }
    if (context.world.cheats || context.world.creative) {
        // A dedicated server has no player of its own whose ranking could be marked.
        if (!context.dedicatedServer)
            context.ranking.cheated = true;
        return true;
    }
    ReplyToCommand(context, kCheatsOffReply);
    return false;
}

bool IsOperator(const WorldInfo& world, std::string_view name)
{
    const std::string wanted = ToLowerAscii(name);
    // An empty name is never an operator, even if the list holds an empty entry. PlayerNameOf
    // gives an empty name for a slot out of range, so such a sender is refused here.
    if (wanted.empty())
        return false;
    return std::any_of(world.operators.begin(), world.operators.end(),
                       [&wanted](const std::string& entry) { return ToLowerAscii(entry) == wanted; });
}

std::string PlayerNameOf(const ChatCommandContext& context, std::int32_t slot)
{
    // The range is tested while the slot is still signed, before the cast that would turn a
    // negative one into a huge index.
    if (slot < 0 || slot >= static_cast<std::int32_t>(kLanPlayerSlots))
        return {};
    return RemoveControlBytes(context.network.playerNames[static_cast<std::size_t>(slot)]);
}

// Finds a player name that may contain spaces, starting at the word `from` and ending before `to`,
// and returns how many words it took. For the words "tp", "Red", "Fox", "10" with from 1 and to 4,
// "Red" fails, "Red Fox" matches and the result is 2, so the caller can go on at "10". Without a
// match it returns 0 and leaves the slot untouched.
std::size_t MatchPlayerName(const ChatCommandContext& context, const std::vector<std::string>& words,
                            std::size_t from, std::size_t to, std::int32_t& slot)
{
    const bool networked = context.network.role != LanRole::kNone;
    // Outside a network game the only candidate is slot 0 under the player's own name.
    const std::int32_t candidates = networked ? static_cast<std::int32_t>(kLanPlayerSlots) : 1;
    std::size_t count = 0;
    for (std::int32_t candidate = 0; candidate < candidates; ++candidate) {
        const std::string name = networked ? PlayerNameOf(context, candidate) : context.ownName;
        // A nameless slot can't be meant by anyone, so it is passed over.
        if (name.empty())
            continue;
        const std::string folded = ToLowerAscii(name);
        std::string joined;
        // Both limits are needed, as `to` may lie beyond the end of the words.
        for (std::size_t n = 1; from + n <= to && words.size() >= from + n; ++n) {
            if (n > 1)
                joined += ' ';
            joined += words[from + n - 1];
            if (ToLowerAscii(joined) == folded) {
                count = n;
                slot = candidate;
            }
        }
    }
    return count;
}

bool PlayerPositionBySlot(const ChatCommandContext& context, std::int32_t slot, Vector3& position)
{
    // Without a network the local player is slot 0, the number MatchPlayerName gives in that case,
    // so its result can be passed straight in.
    const std::int32_t own = context.network.role != LanRole::kNone ? context.network.ownSlot : 0;
    if (slot == own) {
        // The dedicated server hosts without a body of its own.
        if (context.dedicatedServer && context.network.role == LanRole::kHost)
            return false;
        position = context.bodyPosition;
        return true;
    }
    return RemotePlayerPosition(context.network, slot, position);
}
