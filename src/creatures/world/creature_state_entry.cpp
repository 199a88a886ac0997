/*
 * Packs creature states into bytes for the network and reads them back. Numbers are assembled byte
 * by byte, low byte first, so the layout does not depend on the machine's byte order. Angles and
 * leap offsets become scaled 16-bit integers, and reading divides by the same factor, so both
 * directions must share one constant. Decoding a state corrects a level or rank out of range, but
 * gives up the whole entry when its position is not finite.
 */
#include "creatures/world/creature_state_entry.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace creatures {

namespace {

constexpr float kAngleScale = 5000.0f;
constexpr float kScaleFactor = 50.0f;
constexpr float kLeapScale = 16.0f;
constexpr std::int32_t kLowestLevel = 1;
constexpr std::int32_t kHighestLevel = 500;
constexpr std::uint8_t kRankCount = 5;

std::uint16_t GetU16(const CreatureStateEntry& in, std::size_t at)
{
    return static_cast<std::uint16_t>(in[at] | (in[at + 1] << 8));
}

std::uint32_t GetU32(const CreatureStateEntry& in, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
    return value;
}

float GetF32(const CreatureStateEntry& in, std::size_t at) { return std::bit_cast<float>(GetU32(in, at)); }

std::int16_t ClampedShort(float value, float lowest)
{
    // NaN compares unequal to itself. It must be caught here because std::clamp would let it
    // through, and converting NaN to an integer is undefined.
    if (!(value == value)) return 0;
    return static_cast<std::int16_t>(std::clamp(value, lowest, 32767.0f));
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

std::int16_t EncodeStateAngle(float radians)
{
    float wrapped = radians;
    // Wrapping keeps the scaled value well inside 16 bits, as π × 5000 is about 15708. An angle of
    // 4.0 becomes about -2.2832 and is stored as -11415. An infinite angle skips the wrap and ends
    // at a clamp limit.
    if (std::isfinite(wrapped) && (wrapped > std::numbers::pi_v<float> || wrapped < -std::numbers::pi_v<float>))
        wrapped = std::remainder(wrapped, 2.0f * std::numbers::pi_v<float>);
    return ClampedShort(wrapped * kAngleScale, -32768.0f);
}

std::int16_t EncodeBossAttackCode(std::uint32_t slot, std::uint8_t step, float durationSeconds)
{
    const float tenths = durationSeconds * 10.0f + 0.5f;
    const std::int32_t progress = std::isfinite(tenths) ? std::clamp(static_cast<std::int32_t>(tenths), 0, 63) : 0;
    // The leading 1 leaves 0 free to mean no attack. Slot 14, step 2 and 1.5 seconds give 1 + 14 +
    // 64 + 15 × 256 = 3919.
    const std::uint32_t code = 1 + (slot & 31u) + (step & 7u) * 32u + static_cast<std::uint32_t>(progress) * 256u +
                               ((slot >> 5) & 1u) * 16384u;
    return static_cast<std::int16_t>(code);
}

BossAttackCode DecodeBossAttackCode(std::int16_t code)
{
    const auto n = static_cast<std::uint32_t>(code - 1);
    BossAttackCode decoded;
    decoded.slot = ((n >> 14) & 1u) * 32u + (n & 31u);
    decoded.step = static_cast<std::uint8_t>((n >> 5) & 7u);
    decoded.durationSeconds = static_cast<float>((n >> 8) & 63u) * 0.1f;
    return decoded;
}


std::optional<CreatureState> DecodeCreatureState(const CreatureStateEntry& entry)
{
    CreatureState state;
    state.id = static_cast<std::int32_t>(GetU32(entry, 0));
    state.speciesIndex = GetU16(entry, 4);
    state.variant = entry[6];
    state.health = entry[7];
    state.flags = entry[8];
    state.position = {GetF32(entry, 9), GetF32(entry, 13), GetF32(entry, 17)};
    state.yaw = static_cast<float>(static_cast<std::int16_t>(GetU16(entry, 21))) / kAngleScale;
    state.pitchWord = static_cast<std::int16_t>(GetU16(entry, 23));
    state.pitch = static_cast<float>(state.pitchWord) / kAngleScale;
    state.scale = static_cast<float>(entry[25]) / kScaleFactor;
    state.level = std::clamp<std::int32_t>(GetU16(entry, 26), kLowestLevel, kHighestLevel);
    state.rank = entry[28] < kRankCount ? entry[28] : 0;
    if (!Finite(state.position)) return std::nullopt;
    return state;
}

LeapRecord EncodeLeapRecord(const Vector3& offset)
{
    LeapRecord record{};
    const float parts[3] = {offset.x * kLeapScale, offset.y * kLeapScale, offset.z * kLeapScale};
    for (std::size_t i = 0; i < 3; ++i) {
        // Truncation to sixteenths loses less than 1/16 block per axis: 2.53 becomes 40 and is
        // read back as 2.5.
        const auto value = static_cast<std::uint16_t>(ClampedShort(parts[i], -32767.0f));
        record[2 * i] = static_cast<std::uint8_t>(value);
        record[2 * i + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    return record;
}

Vector3 DecodeLeapRecord(const LeapRecord& record)
{
    const auto part = [&record](std::size_t i) {
        return static_cast<float>(static_cast<std::int16_t>(record[2 * i] | (record[2 * i + 1] << 8))) / kLeapScale;
    };
    return {part(0), part(1), part(2)};
}

}  // namespace creatures
