// The network session of one game. Least form: role 0 (no network), nothing is
// sent, every queue stays empty; hosting and joining fill it in later.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/vector_math.h"
#include "net/block_event.h"

inline constexpr std::uint8_t kLanRoleNone = 0;
inline constexpr std::uint8_t kLanRoleHost = 1;
inline constexpr std::uint8_t kLanRoleClient = 2;
inline constexpr std::uint8_t kLanClientConnected = 3;
inline constexpr std::size_t kLanPlayerSlots = 32;

// One other player as the network session last heard of him.
struct RemotePlayerSlot {
    bool active = false;
    Vector3 position;  // feet
};

// A block change this instance sends: to the host from a guest, to every guest from the host.
struct SentBlockEvent {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::uint8_t block = 0;
    std::uint8_t blast = 0;
};

inline constexpr std::int32_t kLanEveryPeer = -1;

// A gameplay record this instance sends, encoded: to one peer's slot or to every peer.
struct SentRecord {
    std::vector<std::uint8_t> bytes;
    std::int32_t toSlot = kLanEveryPeer;
    bool reliable = true;
};

class LanSession {
public:
    std::uint8_t Role() const { return role_; }
    std::uint8_t ClientState() const { return clientState_; }
    // The short text of the window title's "RED:" field.
    const std::string& StatusText() const { return statusText_; }
    std::uint32_t RemotePlayerCount() const { return 0; }
    bool HasUnackedReliable() const { return false; }
    // One network step; the least form has no socket, so what was sent goes nowhere.
    void Pump(double /*seconds*/, const Vector3& /*playerPosition*/)
    {
        sentBlockEvents_.clear();
        sentRecords_.clear();
    }
    void Close() { role_ = kLanRoleNone; }
    // Takes a role without opening anything: the least form of hosting and joining.
    void TakeRole(std::uint8_t role, std::uint8_t clientState)
    {
        role_ = role;
        clientState_ = clientState;
    }

    // The block events received since the last drain, in arrival order.
    const std::vector<BlockEvent>& BlockEvents() const { return blockEvents_; }
    void QueueReceivedBlockEvent(const BlockEvent& event) { blockEvents_.push_back(event); }
    void ClearBlockEvents() { blockEvents_.clear(); }
    // What LanSendBlockEvent handed over since the last pump.
    const std::vector<SentBlockEvent>& SentBlockEvents() const { return sentBlockEvents_; }
    void QueueSentBlockEvent(const SentBlockEvent& event) { sentBlockEvents_.push_back(event); }
    // What LanSendRecord handed over since the last pump.
    const std::vector<SentRecord>& SentRecords() const { return sentRecords_; }
    void QueueSentRecord(SentRecord record) { sentRecords_.push_back(std::move(record)); }

    std::array<RemotePlayerSlot, kLanPlayerSlots>& RemotePlayers() { return remotePlayers_; }
    const std::array<RemotePlayerSlot, kLanPlayerSlots>& RemotePlayers() const { return remotePlayers_; }

private:
    std::vector<BlockEvent> blockEvents_;
    std::vector<SentBlockEvent> sentBlockEvents_;
    std::vector<SentRecord> sentRecords_;
    std::array<RemotePlayerSlot, kLanPlayerSlots> remotePlayers_{};
    std::uint8_t role_ = kLanRoleNone;
    std::uint8_t clientState_ = 0;
    std::string statusText_ = "sin red";
};

// Sends one block change reliably; nothing without a network role.
inline void LanSendBlockEvent(LanSession& lan, std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t block,
                              std::uint8_t blast)
{
    if (lan.Role() == kLanRoleNone) return;
    lan.QueueSentBlockEvent({x, y, z, block, blast});
}

// Sends one encoded gameplay record to a peer's slot or to every peer; nothing without a
// network role.
inline void LanSendRecord(LanSession& lan, std::span<const std::uint8_t> bytes, std::int32_t toSlot, bool reliable)
{
    if (lan.Role() == kLanRoleNone) return;
    lan.QueueSentRecord({std::vector<std::uint8_t>(bytes.begin(), bytes.end()), toSlot, reliable});
}
