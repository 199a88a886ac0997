// The creature states a host sends its guests and a guest shows: the 29-byte entry of one
// creature, the 6-byte leap record beside it and the boss attack code it may carry. Only
// the host simulates; a guest's records follow these entries (see CreatureWorld's
// BuildCreatureSnapshot and ApplyCreatureSnapshot).
//
// Entry, little-endian: 0 id (int32); 4 species index (uint16); 6 variant (uint8);
// 7 health share (0 when dead or without a maximum, else ceil(health / maximum × 255));
// 8 flags (below); 9 position x, y, z of the feet (floats); 21 yaw × 5000 and 23 pitch ×
// 5000 (int16, clamped, truncated; a boss with attacks carries its attack code at 23);
// 25 scale × 50 (1..255); 26 level (1..500); 28 rank.
// Leap record: x, y, z of (leap target − position) × 16 as int16, clamped to ±32767.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/vector_math.h"

namespace creatures {

inline constexpr std::size_t kCreatureStateBytes = 29;
inline constexpr std::size_t kLeapRecordBytes = 6;
inline constexpr std::size_t kMostCreatureStates = 120;
inline constexpr float kCreatureStateRadius = 120.0f;

using CreatureStateEntry = std::array<std::uint8_t, kCreatureStateBytes>;
using LeapRecord = std::array<std::uint8_t, kLeapRecordBytes>;

// The flags byte of an entry.
inline constexpr std::uint8_t kStateMoving = 0x01;
inline constexpr std::uint8_t kStateGrounded = 0x02;  // flies, swims or stands on the ground
inline constexpr std::uint8_t kStateSwimming = 0x04;
inline constexpr std::uint8_t kStateRemoved = 0x08;
inline constexpr std::uint8_t kStateWindingUp = 0x10;
inline constexpr std::uint8_t kStateLeaping = 0x20;  // a leap record with a real target follows
inline constexpr std::uint8_t kStateParried = 0x40;

// What a boss attack code says: the attack slot (0-11 the species' first twelve attacks,
// 12-22 the shared ones), its step and its duration.
struct BossAttackCode {
    std::uint32_t slot = 0;
    std::uint8_t step = 0;
    float durationSeconds = 0.0f;
};

// The shared attacks every boss may use, slots 12 to 22 in this order.
inline constexpr std::array<std::uint8_t, 11> kSharedBossAttacks{6, 35, 11, 19, 13, 38, 39, 28, 27, 34, 10};

// 1 + (slot & 31) + (step & 7) × 32 + progress × 256 + ((slot >> 5) & 1) × 16384, with the
// progress the duration in tenths of a second, rounded and held within 0..63.
std::int16_t EncodeBossAttackCode(std::uint32_t slot, std::uint8_t step, float durationSeconds);
// The slot, step and duration of a code above 0.
BossAttackCode DecodeBossAttackCode(std::int16_t code);

// An angle brought within −π..π, then × 5000 truncated into 16 signed bits.
std::int16_t EncodeStateAngle(float radians);

// What one entry says, as a guest reads it: angles in radians, the scale as a factor, the
// level within 1..500 and a rank past the last one as 0.
struct CreatureState {
    std::int32_t id = 0;
    std::uint32_t speciesIndex = 0;
    std::int32_t variant = 0;
    std::uint8_t health = 0;
    std::uint8_t flags = 0;
    Vector3 position;
    float yaw = 0.0f;
    float pitch = 0.0f;
    std::int16_t pitchWord = 0;  // a boss's attack code
    float scale = 1.0f;
    std::int32_t level = 1;
    std::uint8_t rank = 0;
};

// None when the entry's position is not a number.
std::optional<CreatureState> DecodeCreatureState(const CreatureStateEntry& entry);

// The leap record of an offset from the creature to its leap's target, and back.
LeapRecord EncodeLeapRecord(const Vector3& offset);
Vector3 DecodeLeapRecord(const LeapRecord& record);

}  // namespace creatures
