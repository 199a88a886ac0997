// Network sessions under test on loopback: a real socket on 127.0.0.1 that plays a guest or a
// host, whose datagrams the test reads back, and the payloads a reliable channel still holds.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "net/lan_session.h"
#include "net/udp_transport.h"
#include "net/wire_bytes.h"

inline constexpr std::uint32_t kLoopbackAddress = SwapIPv4Order(0x7F000001u);

// Opens a socket on an ephemeral port or stops the program: a test that cannot reach loopback
// proves nothing.
inline void OpenLoopbackSocket(UdpSocket& socket)
{
    if (OpenUdpSocket(socket, 0, false)) return;
    std::fprintf(stderr, "no loopback socket: run the tests with loopback up\n");
    std::abort();
}

// A peer socket on an ephemeral loopback port; fails the test loudly when it cannot open.
struct LoopbackPeer {
    UdpSocket socket;

    LoopbackPeer() { OpenLoopbackSocket(socket); }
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

// A role for a session whose sends the test does not read: no socket, nothing goes out.
inline void GiveLanRole(LanSession& lan, LanRole role, LanClientState clientState)
{
    lan.role = role;
    lan.clientState = clientState;
}

// A host on an ephemeral loopback game port, without announcing anything yet.
inline void OpenLoopbackHost(LanSession& lan)
{
    OpenLoopbackSocket(lan.gameSocket);
    lan.role = LanRole::kHost;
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
    OpenLoopbackSocket(lan.gameSocket);
    lan.role = LanRole::kClient;
    lan.clientState = LanClientState::kConnected;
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

// A record a session under test sent, as its peers received it.
struct HeardRecord {
    std::vector<std::uint8_t> bytes;
    std::int32_t toSlot = kLanEveryPeer;  // a client's records all go to the host, slot 0
    bool reliable = true;
};

// A block change (type 32) as its 19 bytes say.
struct HeardBlockChange {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::uint8_t block = 0;
    std::uint8_t blast = 0;
};

inline std::vector<HeardBlockChange> BlockChangesIn(const std::vector<HeardRecord>& records)
{
    std::vector<HeardBlockChange> changes;
    for (const HeardRecord& record : records) {
        const std::span<const std::uint8_t> bytes = record.bytes;
        if (!IsLanMessage(bytes, 32, 19)) continue;
        changes.push_back({static_cast<std::int32_t>(GetU32(bytes, 5)), static_cast<std::int32_t>(GetU32(bytes, 9)),
                           static_cast<std::int32_t>(GetU32(bytes, 13)), bytes[17], bytes[18]});
    }
    return changes;
}

// The peers that hear what a session under test sends: for a host a guest in every slot 1-31
// (seated, but not listed as players), for a client its host.
class LanListeners {
public:
    // The session takes the role: a host, or a client in the given state with its host here.
    void Listen(LanSession& lan, LanRole role, LanClientState clientState = LanClientState::kConnected)
    {
        if (!lan.gameSocket.IsOpen()) OpenLoopbackSocket(lan.gameSocket);
        lan.role = role;
        lan.clientState = role == LanRole::kClient ? clientState : LanClientState::kIdle;
        if (role == LanRole::kClient) {
            if (!peers_[0]) peers_[0] = std::make_unique<LoopbackPeer>();
            lan.hostAddress = peers_[0]->Address();
            lan.hostKnown = true;
        }
        if (role != LanRole::kHost) return;
        for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot) {
            if (!peers_[slot]) peers_[slot] = std::make_unique<LoopbackPeer>();
            lan.slots[slot].used = true;
            lan.slots[slot].address = peers_[slot]->Address();
        }
    }

    // What the peers heard so far, without the pumps' own streams (player states, names,
    // acknowledgements). A record every guest got once is one record to every peer.
    const std::vector<HeardRecord>& Heard()
    {
        Collect();
        return heard_;
    }
    // Forgets what was heard so far.
    void Forget()
    {
        Collect();
        heard_.clear();
    }
    std::vector<HeardBlockChange> BlockChanges() { return BlockChangesIn(Heard()); }

private:
    void Collect()
    {
        std::array<std::vector<HeardRecord>, kLanPlayerSlots> bySlot;
        std::size_t listening = 0;
        for (std::size_t slot = 0; slot < kLanPlayerSlots; ++slot) {
            if (!peers_[slot]) continue;
            ++listening;
            for (const std::vector<std::uint8_t>& datagram : peers_[slot]->Received()) {
                const bool reliable = datagram.size() > 11 && datagram[4] == 47;
                HeardRecord record{Unwrapped(datagram), static_cast<std::int32_t>(slot), reliable};
                if (record.bytes.size() > 4 && (record.bytes[4] == 17 || record.bytes[4] == 59 || record.bytes[4] == 50))
                    continue;
                bySlot[slot].push_back(std::move(record));
            }
        }
        if (peers_[0]) {
            for (HeardRecord& record : bySlot[0]) record.toSlot = 0;
            heard_.insert(heard_.end(), bySlot[0].begin(), bySlot[0].end());
            return;
        }
        // Records every guest heard (matched in the first guest's order) go out once.
        const std::vector<HeardRecord> first = bySlot[1];
        for (const HeardRecord& record : first) {
            bool everyone = listening > 1;
            for (std::size_t slot = 2; slot < kLanPlayerSlots && everyone; ++slot)
                everyone = FindSame(bySlot[slot], record) != bySlot[slot].end();
            if (!everyone) continue;
            for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot) bySlot[slot].erase(FindSame(bySlot[slot], record));
            heard_.push_back({record.bytes, kLanEveryPeer, record.reliable});
        }
        for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot)
            heard_.insert(heard_.end(), bySlot[slot].begin(), bySlot[slot].end());
    }

    static std::vector<HeardRecord>::iterator FindSame(std::vector<HeardRecord>& list, const HeardRecord& record)
    {
        return std::find_if(list.begin(), list.end(), [&](const HeardRecord& other) {
            return other.bytes == record.bytes && other.reliable == record.reliable;
        });
    }

    std::array<std::unique_ptr<LoopbackPeer>, kLanPlayerSlots> peers_{};
    std::vector<HeardRecord> heard_;
};

