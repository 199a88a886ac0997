/*
 * Carries command texts and chat records to the LAN session and reads other players' positions
 * from it. Without a LAN session, sends are dropped silently and position lookups fail.
 */
#include "session/state/commands/chat_command.h"

namespace {

constexpr std::int32_t kHostSlot = 0;

bool SlotInRange(std::int32_t slot) { return slot >= 0 && slot < static_cast<std::int32_t>(kLanPlayerSlots); }

}  // namespace

bool RemotePlayerPosition(const CommandNetwork& network, std::int32_t slot, Vector3& position)
{
    // The slot is checked before it indexes the player list; a negative one would turn into a huge
    // index in the cast. On false, position is left untouched.
    if (network.lan == nullptr || !SlotInRange(slot))
        return false;
    const LanPlayerListEntry& remote = network.lan->PlayerList()[static_cast<std::size_t>(slot)];
    if (!remote.used)
        return false;
    position = remote.position;
    return true;
}

void SendCommandText(const CommandNetwork& network, std::int32_t slot, const CommandTextMessage& message)
{
    if (network.lan == nullptr)
        return;
    LanSendRecord(*network.lan, EncodeCommandText(message), slot, true);
}

void ForwardCommandLine(const CommandNetwork& network, std::string_view line)
{
    CommandTextMessage message;
    message.kind = CommandTextKind::kCommandLine;
    // Tells the host which player typed the line.
    message.senderSlot = network.ownSlot;
    message.text = std::string(line);
    SendCommandText(network, kHostSlot, message);
}

void SendChatRecord(const CommandNetwork& network, const ChatRecord& record)
{
    if (network.lan == nullptr)
        return;
    LanSendRecord(*network.lan, EncodeChatRecord(record), kLanEveryPeer, true);
}
