// The hits between players (type 83, 32 bytes): the attacker's instance sends a hit to its
// victim, the victim's instance answers with a report of what it dealt. A client sends to
// its host; the host sends straight to the target's slot, or keeps a record for its own
// player (slot 0). Every reader checks the record the same way (PvpHitFromBytes).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "core/vector_math.h"
#include "net/lan_session.h"

inline constexpr std::size_t kPvpHitBytes = 32;
inline constexpr std::uint8_t kPvpReport = 1u << 0;      // from the victim: what the hit dealt
inline constexpr std::uint8_t kPvpVictimDied = 1u << 1;  // set on a report of a killing hit
inline constexpr std::uint8_t kPvpLastDamageKind = 7;
inline constexpr std::int32_t kPvpLowestLevel = 1;
inline constexpr std::int32_t kPvpHighestLevel = 500;
// The host passes a hit on only between players this close (by their last states).
inline constexpr float kPvpForwardBlocks = 64.0f;

struct PvpHitRecord {
    std::uint8_t targetSlot = 0;  // the player who receives the record
    std::uint8_t senderSlot = 0;  // written by the host as it passes a record on; 0 from the host
    std::uint8_t kind = 0;        // game::DamageKind
    std::uint8_t flags = 0;
    float damage = 0.0f;  // carried by a hit, dealt for a report
    std::int32_t level = kPvpLowestLevel;
    Vector3 position;  // the sender's
};

std::array<std::uint8_t, kPvpHitBytes> PvpHitBytes(const PvpHitRecord& record);

// The record, or nothing when it is short, names a damage kind above 7 or carries a position
// that is not finite. The sender's level is clamped to 1..500.
std::optional<PvpHitRecord> PvpHitFromBytes(std::span<const std::uint8_t> bytes);

// The host's check of a record a guest in `senderSlot` sent, before it is passed on or kept:
// players may fight, the target is another player who is there (never a dedicated server's
// empty slot 0), the record reads (PvpHitFromBytes) and, for a hit, the target's last state
// lies within 64 blocks of the sender's. The checked level is written back into the bytes.
bool HostTakesPvpRecord(const LanSession& session, int senderSlot, std::span<std::uint8_t> bytes);

// Reliably: a connected client to its host, a host to the target's slot when it is connected.
void LanSendPvpHit(LanSession& lan, const PvpHitRecord& record);
