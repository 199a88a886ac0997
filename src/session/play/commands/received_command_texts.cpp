/*
 * Handles the command texts and chat records received from other players, and sends operator
 * status the other way. Draining takes the whole queue, decodes each record and passes it on by
 * role: a host runs command lines on behalf of their sender, a client applies replies, teleports
 * and operator status. Both roles work on one ChatCommandContext, whose senderSlot is changed only
 * while a guest's line runs. Text is stripped of control bytes before it is logged, run or shown.
 */
#include "session/play/commands/received_command_texts.h"

#include <cmath>

#include "core/log.h"
#include "session/play/commands/chat_dispatch.h"
#include "session/play/commands/command_rooms.h"
#include "session/play/commands/teleport_command.h"
#include "session/state/commands/command_words.h"
#include "session/state/opening/session_character.h"

namespace {

// One NaN or infinite coordinate is enough to reject the whole point.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Only 0 and 1 may be passed: -1 would turn into 255 in the unsigned flag, and the client reads
// any nonzero flag as operator.
void SendOperatorStatus(ChatCommandContext& context, std::int32_t slot, std::int8_t status)
{
    CommandTextMessage message;
    message.kind = CommandTextKind::kOperatorStatus;
    message.flag = static_cast<std::uint8_t>(status);
    SendCommandText(context.network, slot, message);
}

// The host repeats the status to operators, so an unchanged value returns early. The log line and
// the end of personal creative thus happen once per change.
void TakeOperatorStatus(ChatCommandContext& context, bool isOperator, const std::function<void()>& endPersonalCreative)
{
    if (context.clientOperator == isOperator)
        return;
    context.clientOperator = isOperator;
    if (!isOperator && endPersonalCreative)
        endPersonalCreative();
    LogPrintf("Operador: %s", isOperator ? "sí (lo dice el anfitrión)" : "no");
}

}  // namespace

void RunOperatorStatus(ChatCommandContext& context, OperatorStatusState& state, float frameSeconds)
{
    if (context.network.role != LanRole::kHost)
        return;
    state.timer -= frameSeconds;
    const bool restarted = state.timer <= 0.0f;
    // The timer restarts from the full period, not from what was left over, so a long frame causes
    // one repeat and not several.
    if (restarted)
        state.timer = kOperatorStatusSeconds;
    // Slot 0 is the host's own and needs no message.
    for (std::int32_t slot = 1; slot < static_cast<std::int32_t>(kLanPlayerSlots); ++slot) {
        const std::string name = PlayerNameOf(context, slot);
        // -1 marks a slot without a name. Nothing is sent for it, but it is remembered: if a guest
        // with status 0 leaves and another non-operator later takes the slot, 0 differs from -1
        // and the newcomer is told.
        const std::int8_t status = name.empty() ? -1 : IsOperator(context.world, name) ? 1 : 0;
        std::int8_t& last = state.lastSent[static_cast<std::size_t>(slot)];
        if (status >= 0 && (status != last || (status == 1 && restarted)))
            SendOperatorStatus(context, slot, status);
        last = status;
    }
}

std::optional<Vector3> HostTeleportTarget(const CommandTextMessage& message)
{
    if (message.kind != CommandTextKind::kTeleport || !Finite(message.target))
        return std::nullopt;
    return message.target;
}

std::optional<CommandRun> HandleHostCommandText(ChatCommandContext& context, const CommandTextMessage& message)
{
    const std::int32_t slot = message.senderSlot;
    // The slot must be a guest's, so a message that claims slot 0 can't run as the host.
    if (message.kind != CommandTextKind::kCommandLine || slot < 1 ||
        slot >= static_cast<std::int32_t>(kLanPlayerSlots))
        return std::nullopt;
    const std::string line = RemoveControlBytes(message.text);
    if (line.empty() || line.front() != '/')
        return std::nullopt;
    const std::string name = PlayerNameOf(context, slot);
    LogPrintf("Comando de %s: %s", name.c_str(), line.c_str());
    // The slot tells the command who is asking. It goes back to 0 afterwards because the same
    // context serves the remaining messages and the operator status step.
    context.senderSlot = slot;
    std::optional<CommandRun> run = RunChatCommand(context, line);
    context.senderSlot = 0;
    return run;
}

void HandleClientCommandText(ChatCommandContext& context, const CommandTextMessage& message,
                             const std::function<void()>& endPersonalCreative)
{
    const std::string text = RemoveControlBytes(message.text);
    switch (message.kind) {
    case CommandTextKind::kReply:
        ReplyToCommand(context, text);
        break;
    case CommandTextKind::kTeleport: {
        // "Aria te lleva junto a Cris" is shown only over a move that happened.
        const std::optional<Vector3> target = HostTeleportTarget(message);
        if (target && !TeleportLocalPlayer(context, *target)) {
            // A move refused for another reason than death ends without any reply.
            if (context.player.teleporter.player.playerDead) ReplyToCommand(context, kDeadTeleportReply);
            break;
        }
        if (!text.empty()) ReplyToCommand(context, text);
        break;
    }
    case CommandTextKind::kOperatorStatus:
        TakeOperatorStatus(context, message.flag != 0, endPersonalCreative);
        break;
    // Command lines are for the host to run, so a client ignores them.
    case CommandTextKind::kCommandLine:
        break;
    }
}

void DrainCommandTexts(ChatCommandContext& context, std::vector<std::vector<std::uint8_t>>& records,
                       const std::function<void()>& endPersonalCreative)
{
    std::vector<std::vector<std::uint8_t>> taken;
    // Swapping empties the queue before the first record is handled. Anything queued while a
    // command runs waits for the next drain and can't disturb this loop.
    taken.swap(records);
    for (const std::vector<std::uint8_t>& bytes : taken) {
        const std::optional<CommandTextMessage> message = DecodeCommandText(bytes);
        if (!message)
            continue;
        // The role is read again for each message; with neither role, the decoded message is
        // dropped.
        if (context.network.role == LanRole::kHost)
            HandleHostCommandText(context, *message);
        else if (context.network.role == LanRole::kClient)
            HandleClientCommandText(context, *message, endPersonalCreative);
    }
}

void DrainChatRecords(ChatLineContext& context, std::vector<std::vector<std::uint8_t>>& records)
{
    std::vector<std::vector<std::uint8_t>> taken;
    taken.swap(records);
    for (const std::vector<std::uint8_t>& bytes : taken) {
        const std::optional<ChatRecord> record = DecodeChatRecord(bytes);
        // A record that can't be decoded is skipped by itself, and the ones after it are still
        // shown.
        if (!record)
            continue;
        const std::string name = RemoveControlBytes(record->name);
        const std::string text = RemoveControlBytes(record->text);
        AddChatLine(context, record->kind, record->senderSlot, name, text);
    }
}
