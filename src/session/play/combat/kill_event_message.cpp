/*
 * Writes a kill record and its killer's slot into a fixed 32-byte message and reads it back with
 * checks. Both directions use the same offsets and low-byte-first helpers, so the layout does not
 * depend on the machine's byte order. Decoding tests the marker, type, species, rank and position
 * before it fills an event, and clamps the level instead of refusing it.
 */
#include "session/play/combat/kill_event_message.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "rules/combat_rules.h"

namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'V', 'E', 'L', 'K'};
constexpr std::int32_t kLowestLevel = 1;
constexpr std::int32_t kHighestLevel = 500;

// Each offset is the one before plus that field's size: the position takes 12 bytes from 15 to 26,
// the hit-by bits 4 from 27 to 30, and byte 31 stays zero.
constexpr std::size_t kSlotOffset = 5;
constexpr std::size_t kRankOffset = 6;
constexpr std::size_t kSpeciesOffset = 7;
constexpr std::size_t kLevelOffset = 9;
constexpr std::size_t kIdOffset = 11;
constexpr std::size_t kPositionOffset = 15;
constexpr std::size_t kHitByOffset = 27;

void PutU16(std::uint8_t* out, std::uint16_t value)
{
    // The low byte goes first: 300 is 0x012C and is written as 2C 01.
    out[0] = static_cast<std::uint8_t>(value);
    out[1] = static_cast<std::uint8_t>(value >> 8);
}

void PutU32(std::uint8_t* out, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint16_t GetU16(const std::uint8_t* in) { return static_cast<std::uint16_t>(in[0] | (in[1] << 8)); }

std::uint32_t GetU32(const std::uint8_t* in)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    return value;
}

}  // namespace

std::array<std::uint8_t, kKillEventBytes> EncodeKillEvent(const game::KillRecord& record, std::uint8_t killerSlot)
{
    std::array<std::uint8_t, kKillEventBytes> bytes{};
    std::copy(kMagic.begin(), kMagic.end(), bytes.begin());
    bytes[4] = kKillEventType;
    bytes[kSlotOffset] = killerSlot;
    bytes[kRankOffset] = record.rank;
    PutU16(bytes.data() + kSpeciesOffset, static_cast<std::uint16_t>(record.speciesIndex));
    // Clamped before the cast, since a negative or very large level would wrap in 16 bits.
    PutU16(bytes.data() + kLevelOffset,
           static_cast<std::uint16_t>(std::clamp(record.level, kLowestLevel, kHighestLevel)));
    PutU32(bytes.data() + kIdOffset, static_cast<std::uint32_t>(record.targetId));
    const float position[3] = {record.position.x, record.position.y, record.position.z};
    for (std::size_t i = 0; i < 3; ++i) {
        PutU32(bytes.data() + kPositionOffset + 4 * i, std::bit_cast<std::uint32_t>(position[i]));
    }
    PutU32(bytes.data() + kHitByOffset, record.attackerMask);
    return bytes;
}

std::optional<KillEvent> DecodeKillEvent(std::span<const std::uint8_t> bytes, std::size_t speciesCount)
{
    // The length comes first, so that no later read passes the end; a longer buffer is accepted
    // and its tail ignored.
    if (bytes.size() < kKillEventBytes || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()) ||
        bytes[4] != kKillEventType) {
        return std::nullopt;
    }
    const std::uint16_t species = GetU16(bytes.data() + kSpeciesOffset);
    const std::uint8_t rank = bytes[kRankOffset];
    // With a speciesCount of 0 every event is refused here.
    if (species >= speciesCount || rank >= game::kRankCount) return std::nullopt;
    float position[3];
    for (std::size_t i = 0; i < 3; ++i) {
        position[i] = std::bit_cast<float>(GetU32(bytes.data() + kPositionOffset + 4 * i));
        if (!std::isfinite(position[i])) return std::nullopt;
    }
    KillEvent event;
    event.killerSlot = bytes[kSlotOffset];
    game::KillRecord& record = event.record;
    record.targetId = static_cast<std::int32_t>(GetU32(bytes.data() + kIdOffset));
    record.speciesIndex = species;
    // A level of 0 becomes 1, and 900 becomes 500.
    record.level = std::clamp<std::int32_t>(GetU16(bytes.data() + kLevelOffset), kLowestLevel, kHighestLevel);
    record.rank = rank;
    record.position = {position[0], position[1], position[2]};
    record.attackerMask = GetU32(bytes.data() + kHitByOffset);
    return event;
}
