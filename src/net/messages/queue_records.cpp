/*
 * Parses the two datagrams of variable length into queue records. Each reader checks the fixed
 * header, computes the full length from the count byte and lets LanEntries copy the entries only
 * once that length is known to be present.
 */
#include "net/messages/queue_records.h"

#include "net/messages/message_types.h"
#include "net/wire_bytes.h"

using namespace lan_message;

std::optional<ContainerUpdate> ReadContainerUpdate(std::span<const std::uint8_t> datagram, std::size_t& length)
{
    if (datagram.size() < kContainerHeaderBytes) return std::nullopt;
    const std::size_t count = datagram[17];
    // Set before the checks, so it holds a length even for some refused datagrams; callers use it
    // only after a successful result.
    length = kContainerHeaderBytes + kContainerEntryBytes * count;
    if (count > kContainerEntryLimit || datagram.size() < length) return std::nullopt;
    ContainerUpdate update;
    update.x = static_cast<std::int32_t>(GetU32(datagram, 5));
    update.y = static_cast<std::int32_t>(GetU32(datagram, 9));
    update.z = static_cast<std::int32_t>(GetU32(datagram, 13));
    update.entries = LanEntries<kContainerEntryBytes>(datagram, kContainerHeaderBytes, count);
    return update;
}

std::optional<StallListing> ReadStallListing(std::span<const std::uint8_t> datagram, std::size_t& length)
{
    if (datagram.size() < kStallHeaderBytes) return std::nullopt;
    const std::size_t count = datagram[6];
    length = kStallHeaderBytes + kStallEntryBytes * count;
    // LanEntries checks no bounds itself, so this test must come before it.
    if (count > kStallEntryLimit || datagram.size() < length) return std::nullopt;
    return StallListing{datagram[5], LanEntries<kStallEntryBytes>(datagram, kStallHeaderBytes, count)};
}
