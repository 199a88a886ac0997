// The session's sockets: opening, sending, receiving, the LAN broadcast of the announcement,
// the machine's LAN address and the counters of bytes sent and received.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "net/peer_address.h"

struct UdpSocket;

// An IPv4 address between host order and the network order a PeerAddress keeps.
constexpr std::uint32_t SwapIPv4Order(std::uint32_t address)
{
    if constexpr (std::endian::native == std::endian::big) return address;
    return (address >> 24) | ((address >> 8) & 0xFF00u) | ((address << 8) & 0xFF0000u) | (address << 24);
}

// A receiver reads at most this much of one datagram.
inline constexpr std::size_t kLanDatagramBytes = 1200;
// Where the announcement goes besides every interface's own broadcast address; the loopback
// network lets a host and a guest on one machine find each other.
inline constexpr std::uint32_t kLimitedBroadcast = 0xFFFFFFFFu;
inline constexpr std::uint32_t kLoopbackBroadcastHostOrder = 0x7FFFFFFFu;  // 127.255.255.255

struct InterfaceBroadcast {
    std::uint32_t address = 0;    // network byte order
    std::uint32_t broadcast = 0;  // network byte order, 0 when it cannot broadcast
};

// Closes the socket if open, then binds a non-blocking broadcasting socket to any address on
// the port (0: an ephemeral one). On failure the socket ends closed with port 0.
bool OpenUdpSocket(UdpSocket& socket, std::uint16_t port, bool reuseAddress);
// One datagram; true only when all of it went out. Nothing is sent on a closed socket or for
// empty bytes.
bool SendDatagram(const UdpSocket& socket, std::span<const std::uint8_t> bytes, const PeerAddress& destination);
// One waiting datagram, at most the buffer's size, and its sender; -1 when none is waiting.
long ReceiveDatagram(const UdpSocket& socket, std::span<std::uint8_t> buffer, PeerAddress& sender);
// Reads up to `limit` waiting datagrams and hands each non-empty one, with its sender, to
// `handle`, which returns false to stop. An empty datagram is read and dropped: anyone can send
// one, so only "nothing waiting" or an error ends the loop.
template <typename Handle>
void ReceiveWaiting(const UdpSocket& socket, int limit, Handle&& handle)
{
    std::array<std::uint8_t, kLanDatagramBytes> buffer{};
    for (int read = 0; read < limit; ++read) {
        PeerAddress sender;
        const long length = ReceiveDatagram(socket, buffer, sender);
        if (length < 0) return;
        if (length == 0) continue;
        if (!handle(std::span(buffer.data(), static_cast<std::size_t>(length)), sender)) return;
    }
}
// The announcement to the limited broadcast address, the loopback network and every
// interface's broadcast address on the discovery port; the result of the first sending.
bool BroadcastAnnouncement(const UdpSocket& socket, std::span<const std::uint8_t> announcement);
std::vector<InterfaceBroadcast> ListInterfaceAddresses();
std::string FormatIPv4(std::uint32_t address);
// "a.b.c.d:port".
std::string FormatPeerAddress(const PeerAddress& address);
// The machine's private IPv4 address as text, for display; empty when it has none.
std::string LocalLanAddress();
bool IsPrivateIPv4(std::uint32_t address);

std::uint64_t LanBytesSent();
std::uint64_t LanBytesReceived();
