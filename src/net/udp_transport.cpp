/*
 * Wraps the platform's UDP calls for the LAN session: sockets are opened and closed here, and
 * datagrams go through SendDatagram and ReceiveDatagram, which keep the byte counters.
 * BroadcastAnnouncement sends one announcement to several addresses, using a cached interface
 * list. Addresses travel in network order and are swapped to host order only to be compared or
 * printed.
 */
#include "net/udp_transport.h"

#include <atomic>
#include <cstdio>

#include "net/lan_session.h"
#include "platform/udp_socket.h"

namespace {

// The counters are totals that guard no other data, so relaxed ordering is enough.
std::atomic<std::uint64_t> bytesSent{0};
std::atomic<std::uint64_t> bytesReceived{0};

// The interfaces' broadcast addresses, read again every tenth announcement.
std::vector<InterfaceBroadcast> interfaceCache;
// This counter and the cache have no lock, so announcements must not be sent from two threads at
// once.
std::uint32_t announcementCalls = 0;
constexpr std::uint32_t kInterfaceRereadCalls = 10;

// Any public address: the route towards it shows the outgoing interface; nothing is sent.
constexpr std::uint32_t kRouteProbeHostOrder = 0xC6336401u;  // 198.51.100.1
constexpr std::uint16_t kRouteProbePort = 53;

}  // namespace

void UdpSocket::Close()
{
    if (handle >= 0) platform::CloseUdpSocket(handle);
    handle = -1;
    port = 0;
}

bool OpenUdpSocket(UdpSocket& socket, std::uint16_t port, bool reuseAddress)
{
    // Closing first releases the old handle, and leaves the socket closed if the opening fails.
    socket.Close();
    std::uint16_t bound = 0;
    const int handle = platform::OpenUdpSocket(port, reuseAddress, bound);
    if (handle == platform::kNoUdpSocket) return false;
    socket.handle = handle;
    socket.port = bound;
    return true;
}

bool SendDatagram(const UdpSocket& socket, std::span<const std::uint8_t> bytes, const PeerAddress& destination)
{
    if (!socket.IsOpen() || bytes.empty()) return false;
    const long sent = platform::SendUdpDatagram(socket.handle, bytes.data(), bytes.size(), destination.address,
                                                destination.port);
    // Counts what was really sent, even when a short send makes the result false.
    if (sent > 0) bytesSent.fetch_add(static_cast<std::uint64_t>(sent), std::memory_order_relaxed);
    return sent == static_cast<long>(bytes.size());
}

long ReceiveDatagram(const UdpSocket& socket, std::span<std::uint8_t> buffer, PeerAddress& sender)
{
    if (!socket.IsOpen()) return -1;
    const long got =
        platform::ReceiveUdpDatagram(socket.handle, buffer.data(), buffer.size(), sender.address, sender.port);
    if (got >= 0) bytesReceived.fetch_add(static_cast<std::uint64_t>(got), std::memory_order_relaxed);
    return got;
}

bool BroadcastAnnouncement(const UdpSocket& socket, std::span<const std::uint8_t> announcement)
{
    // Calls 0, 10, 20 and so on read the interfaces again, so the first call always fills the
    // cache.
    if (announcementCalls++ % kInterfaceRereadCalls == 0) interfaceCache = ListInterfaceAddresses();
    const bool sent = SendDatagram(socket, announcement, {kLimitedBroadcast, kLanDiscoveryPort});
    SendDatagram(socket, announcement, {SwapIPv4Order(kLoopbackBroadcastHostOrder), kLanDiscoveryPort});
    for (const InterfaceBroadcast& entry : interfaceCache) {
        // Zero marks an interface that cannot broadcast, and the limited address was already used
        // above.
        if (entry.broadcast == 0 || entry.broadcast == kLimitedBroadcast) continue;
        SendDatagram(socket, announcement, {entry.broadcast, kLanDiscoveryPort});
    }
    return sent;
}

std::vector<InterfaceBroadcast> ListInterfaceAddresses()
{
    std::vector<InterfaceBroadcast> list;
    for (const platform::InterfaceAddress& entry : platform::ListUdpInterfaces())
        list.push_back({entry.address, entry.broadcast});
    return list;
}

std::string FormatIPv4(std::uint32_t address)
{
    const std::uint32_t value = SwapIPv4Order(address);
    char text[16];
    std::snprintf(text, sizeof(text), "%u.%u.%u.%u", value >> 24, (value >> 16) & 0xFFu, (value >> 8) & 0xFFu,
                  value & 0xFFu);
    return text;
}

std::string FormatPeerAddress(const PeerAddress& address)
{
    return FormatIPv4(address.address) + ":" + std::to_string(address.port);
}

bool IsPrivateIPv4(std::uint32_t address)
{
    const std::uint32_t value = SwapIPv4Order(address);
    // The private ranges 10/8, 172.16/12 and 192.168/16. The middle shift keeps 12 bits: 172.31
    // starts 0xAC1F and matches, 172.32 starts 0xAC20 and does not.
    return (value >> 24) == 10 || (value >> 20) == 0xAC1u || (value >> 16) == 0xC0A8u;
}

std::string LocalLanAddress()
{
    std::uint32_t routed = 0;
    const bool hasRoute = platform::LocalAddressTowards(SwapIPv4Order(kRouteProbeHostOrder), kRouteProbePort, routed);
    // A private address on the outgoing route wins, then the first private one of any interface.
    // Failing both, a routed address is returned even though it is not private.
    if (hasRoute && IsPrivateIPv4(routed)) return FormatIPv4(routed);
    for (const InterfaceBroadcast& entry : ListInterfaceAddresses())
        if (IsPrivateIPv4(entry.address)) return FormatIPv4(entry.address);
    return hasRoute && routed != 0 ? FormatIPv4(routed) : std::string();
}

std::uint64_t LanBytesSent() { return bytesSent.load(std::memory_order_relaxed); }
std::uint64_t LanBytesReceived() { return bytesReceived.load(std::memory_order_relaxed); }
