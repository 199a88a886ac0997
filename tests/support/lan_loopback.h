// Network sessions under test on loopback: a real socket on 127.0.0.1 that plays a guest or a
// host, whose datagrams the test reads back, and the payloads a reliable channel still holds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "net/lan_session.h"
#include "net/udp_transport.h"

inline constexpr std::uint32_t kLoopbackAddress = SwapIPv4Order(0x7F000001u);

// A peer socket on an ephemeral loopback port; fails the test loudly when it cannot open.
struct LoopbackPeer {
    UdpSocket socket;

    LoopbackPeer() { EXPECT_TRUE(OpenUdpSocket(socket, 0, false)) << "no loopback socket"; }
    ~LoopbackPeer() { socket.Close(); }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    PeerAddress Address() const { return {kLoopbackAddress, socket.port}; }
    void Send(std::span<const std::uint8_t> bytes, const PeerAddress& to) const { SendDatagram(socket, bytes, to); }
    // Every datagram waiting for this peer, in arrival order.
    std::vector<std::vector<std::uint8_t>> Received() const
    {
        std::vector<std::vector<std::uint8_t>> all;
        std::vector<std::uint8_t> buffer(kLanDatagramBytes);
        PeerAddress from;
        for (long got = ReceiveDatagram(socket, buffer, from); got >= 0; got = ReceiveDatagram(socket, buffer, from))
            all.emplace_back(buffer.begin(), buffer.begin() + got);
        return all;
    }
};

// A host on an ephemeral loopback game port, without announcing anything yet.
inline void OpenLoopbackHost(LanSession& lan)
{
    EXPECT_TRUE(OpenUdpSocket(lan.gameSocket, 0, false)) << "no loopback socket";
    lan.role = kLanRoleHost;
}

// A guest admitted into `slot` at `address`, standing at `position`, as the host's pump lists it.
inline void SeatGuest(LanSession& lan, std::size_t slot, const PeerAddress& address, const Vector3& position = {})
{
    lan.slots[slot] = LanPeerSlot{};
    lan.slots[slot].used = true;
    lan.slots[slot].address = address;
    lan.slots[slot].position = position;
    lan.playerList[slot] = LanPlayerListEntry{};
    lan.playerList[slot].used = true;
    lan.playerList[slot].slot = static_cast<std::uint8_t>(slot);
    lan.playerList[slot].position = position;
}

// Another player as a client's list shows him.
inline void ListPlayer(LanSession& lan, std::size_t slot, bool used, const Vector3& position)
{
    lan.playerList[slot] = LanPlayerListEntry{};
    lan.playerList[slot].used = used;
    lan.playerList[slot].slot = static_cast<std::uint8_t>(slot);
    lan.playerList[slot].position = position;
}

// A client connected in `mySlot` to a host at `host`.
inline void ConnectLoopbackClient(LanSession& lan, const PeerAddress& host, std::uint8_t mySlot = 1)
{
    EXPECT_TRUE(OpenUdpSocket(lan.gameSocket, 0, false)) << "no loopback socket";
    lan.role = kLanRoleClient;
    lan.clientState = kLanClientConnected;
    lan.hostAddress = host;
    lan.hostKnown = true;
    lan.mySlot = mySlot;
}

// The payloads a reliable channel sent and still waits to see acknowledged, oldest first.
inline std::vector<std::vector<std::uint8_t>> UnackedPayloads(const ReliableChannel& channel)
{
    std::vector<std::vector<std::uint8_t>> payloads;
    for (const PendingEnvelope& pending : channel.resendQueue)
        payloads.emplace_back(pending.datagram.begin() + 11, pending.datagram.end());
    return payloads;
}

// A payload out of a received datagram: the envelope's inside, or the datagram itself.
inline std::vector<std::uint8_t> Unwrapped(const std::vector<std::uint8_t>& datagram)
{
    if (datagram.size() > 11 && datagram[4] == 47) return {datagram.begin() + 11, datagram.end()};
    return datagram;
}
