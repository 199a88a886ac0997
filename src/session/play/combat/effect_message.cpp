/*
 * Turns an EffectMessage into its fixed 53 bytes and back. Both directions rely on the same float
 * order and offsets, so a change to one needs the matching change in the other. Decoding refuses a
 * bad message whole, except for a finite power out of range, which is clamped.
 */
#include "session/play/combat/effect_message.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "content/spell_names.h"

namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'V', 'E', 'L', 'K'};
// Byte 8 stays zero, and 11 floats of 4 bytes from offset 9 end exactly at 53.
constexpr std::size_t kFloatsOffset = 9;
constexpr std::size_t kFloatCount = 11;  // three vectors and two parameters

void PutFloat(std::uint8_t* out, float value)
{
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    // Shifts put the lowest byte first whatever the machine's own order: 1.0 has the bits
    // 0x3F800000 and goes out as 00 00 80 3F.
    for (std::size_t i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

float GetFloat(const std::uint8_t* in)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    return std::bit_cast<float>(bits);
}

}  // namespace

std::array<std::uint8_t, kEffectMessageBytes> EncodeEffectMessage(const EffectMessage& message)
{
    std::array<std::uint8_t, kEffectMessageBytes> bytes{};
    std::copy(kMagic.begin(), kMagic.end(), bytes.begin());
    bytes[4] = kEffectMessageType;
    bytes[5] = message.senderSlot;
    bytes[6] = static_cast<std::uint8_t>(message.kind);
    bytes[7] = message.spell;
    const float floats[kFloatCount] = {message.first.x,  message.first.y,  message.first.z, message.second.x,
                                       message.second.y, message.second.z, message.third.x, message.third.y,
                                       message.third.z,  message.power,    message.parameter};
    for (std::size_t i = 0; i < kFloatCount; ++i) PutFloat(bytes.data() + kFloatsOffset + 4 * i, floats[i]);
    return bytes;
}

std::optional<EffectMessage> DecodeEffectMessage(std::span<const std::uint8_t> bytes)
{
    // The length is tested first because the later tests read fixed positions; bytes beyond the 53
    // are ignored.
    if (bytes.size() < kEffectMessageBytes || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()) ||
        bytes[4] != kEffectMessageType || bytes[6] > kLastEffectKind || bytes[7] > game::kLastSpell) {
        return std::nullopt;
    }
    float floats[kFloatCount];
    for (std::size_t i = 0; i < kFloatCount; ++i) {
        floats[i] = GetFloat(bytes.data() + kFloatsOffset + 4 * i);
        if (!std::isfinite(floats[i])) return std::nullopt;
    }
    EffectMessage message;
    message.senderSlot = bytes[5];
    message.kind = static_cast<EffectKind>(bytes[6]);
    message.spell = bytes[7];
    message.first = {floats[0], floats[1], floats[2]};
    message.second = {floats[3], floats[4], floats[5]};
    message.third = {floats[6], floats[7], floats[8]};
    // A power of 1.7 becomes 1 here, and a negative one 0.
    message.power = std::clamp(floats[9], 0.0f, 1.0f);
    message.parameter = floats[10];
    return message;
}
