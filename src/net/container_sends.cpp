/*
 * Encodes a container update into bytes and sends it by one of three routes: to the other side, to
 * one slot, or relayed for a sender. The last two act only for a host, and each route tests
 * whether it may send before it encodes.
 */
#include "net/container_sends.h"

#include <algorithm>

#include "net/messages/lan_routes.h"
#include "net/messages/message_types.h"
#include "net/wire_bytes.h"

// The buffer is sized from the capped count and byte 17 carries that same count, so the number
// announced matches the entries that follow.
std::vector<std::uint8_t> EncodeContainerContents(const ContainerUpdate& contents)
{
    using namespace lan_message;
    const std::size_t count = std::min(contents.entries.size(), kContainerEntryLimit);
    std::vector<std::uint8_t> bytes(kContainerHeaderBytes + kContainerEntryBytes * count);
    PutLanHeader(bytes, kContainer);
    // Negative coordinates keep their bit pattern: -1 goes out as 0xFFFFFFFF.
    PutU32(bytes, 5, static_cast<std::uint32_t>(contents.x));
    PutU32(bytes, 9, static_cast<std::uint32_t>(contents.y));
    PutU32(bytes, 13, static_cast<std::uint32_t>(contents.z));
    bytes[17] = static_cast<std::uint8_t>(count);
    for (std::size_t i = 0; i < count; ++i)
        std::copy(contents.entries[i].begin(), contents.entries[i].end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(kContainerHeaderBytes + kContainerEntryBytes * i));
    return bytes;
}

void LanSendContainerContents(LanSession& lan, const ContainerUpdate& contents)
{
    if (!LanMaySend(lan)) return;
    LanSendToOtherSide(lan, EncodeContainerContents(contents), true);
}

void LanSendContainerContentsToSlot(LanSession& lan, const ContainerUpdate& contents, int slot)
{
    if (lan.Role() != LanRole::kHost || !LanSlotUsed(lan, slot)) return;
    LanSendToSlot(lan, slot, EncodeContainerContents(contents), true);
}

// Encodes the update anew, so the entry cap holds for relayed contents too.
void LanRelayContainerContents(LanSession& lan, const ContainerUpdate& contents, int senderSlot)
{
    if (lan.Role() != LanRole::kHost) return;
    LanRelayToOthers(lan, EncodeContainerContents(contents), senderSlot, true);
}
