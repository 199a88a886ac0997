#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "net/messages/message_types.h"
#include "rules/hit_resolution.h"

// The kill event (type 45) a host shares with its guests for every kill: 32 bytes,
// little-endian: "VELK", the type, the killer's slot, the rank, the species index (16
// bits), the level (1..500), the creature id, the centre x, y, z, the hit-by bits (one per
// slot 0-31) and a zero byte.

inline constexpr std::uint8_t kKillEventType = lan_message::kCreatureDeath;
inline constexpr std::size_t kKillEventBytes = 32;

struct KillEvent {
    std::uint8_t killerSlot = 0;
    game::KillRecord record;
};

std::array<std::uint8_t, kKillEventBytes> EncodeKillEvent(const game::KillRecord& record, std::uint8_t killerSlot);

// None unless the bytes are a whole type-45 event whose species lies within the table of
// `speciesCount` species, whose rank is at most 4 and whose centre is finite; the level is
// held within 1..500 as the sender should have.
std::optional<KillEvent> DecodeKillEvent(std::span<const std::uint8_t> bytes, std::size_t speciesCount);
