#include "net/container_sends.h"

#include <algorithm>
#include <vector>

#include "net/messages/lan_routes.h"
#include "net/messages/message_types.h"
#include "net/wire_bytes.h"

void LanSendContainerContents(LanSession& lan, const Vector3i& cell, std::span<const LanBytes<16>> stacks)
{
    using namespace lan_message;
    const std::size_t count = std::min(stacks.size(), kContainerEntryLimit);
    std::vector<std::uint8_t> bytes(kContainerHeaderBytes + kContainerEntryBytes * count);
    PutLanHeader(bytes, kContainer);
    PutU32(bytes, 5, static_cast<std::uint32_t>(cell.x));
    PutU32(bytes, 9, static_cast<std::uint32_t>(cell.y));
    PutU32(bytes, 13, static_cast<std::uint32_t>(cell.z));
    bytes[17] = static_cast<std::uint8_t>(count);
    for (std::size_t i = 0; i < count; ++i)
        std::copy(stacks[i].begin(), stacks[i].end(), bytes.begin() + static_cast<std::ptrdiff_t>(kContainerHeaderBytes + kContainerEntryBytes * i));
    LanSendToOtherSide(lan, bytes, true);
}
