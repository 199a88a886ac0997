// The host's creature messages to its guests: the creature states near one guest (type 18)
// and a creature's attack on one guest (type 20), both sent plainly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/vector_math.h"
#include "net/lan_session.h"

inline constexpr std::size_t kLanCreatureStateBytes = 29;
inline constexpr std::size_t kLanCreatureExtraBytes = 6;
inline constexpr std::size_t kLanCreatureStatesMost = 120;

// One datagram of creature states: "VELK", 18, the batch number, a count byte and the
// records from `first` while fewer than 40 are packed and the datagram with each record
// and its extra stays within 1,200 bytes; after them the 6-byte extra of every packed
// record whose byte 8 has bit 5 set. Without extras bit 5 is cleared in every copied
// record. `records` and `extras` hold 29 and 6 bytes per record; `total` records in all.
// Gives the datagram and sets `packed` to the number of records it took.
std::vector<std::uint8_t> BuildCreatureStateDatagram(std::uint32_t batch, std::span<const std::uint8_t> records,
                                                     const std::uint8_t* extras, std::size_t first,
                                                     std::size_t total, std::size_t& packed);

// Host: the first min(count, 120) records (and their extras when given) to the guest in the
// slot (1-31), in as many datagrams as they need, at least one; the batch number is the
// steady clock in milliseconds, raised past the previous one, and kept in `creatureClock`.
void LanSendCreatureStates(LanSession& lan, std::int32_t slot, std::span<const std::uint8_t> records,
                           std::size_t count, const std::uint8_t* extras, std::uint32_t clockMilliseconds);

// What a creature's attack on a guest carries besides its target, damage, point and level.
struct CreatureAttackBytes {
    std::uint8_t damageKind = 0;
    std::uint8_t sideEffect = 0;
    float sideEffectValue = 0.0f;
    std::int32_t attacker = 0;
    std::uint8_t ranged = 0;
};

// Host: a creature's attack aimed at the player in the slot (35 bytes, to every guest; only
// the target takes it). The level goes within 1..500.
void LanSendCreatureAttack(LanSession& lan, std::uint8_t targetSlot, float damage, const Vector3& point,
                           std::int32_t level, const CreatureAttackBytes& attack);
