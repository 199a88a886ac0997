/*
 * Packs a meteor strike into a fixed 25-byte record and unpacks it again, and carries such records
 * through the session. A host encodes a strike and sends it to the other side; records that arrive
 * wait as raw bytes in the session's queue until they are taken. Encoding and decoding share the
 * same offsets and float order, so the two must change together.
 */
#include "net/meteor_message.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "net/messages/lan_routes.h"

namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'V', 'E', 'L', 'K'};
constexpr std::size_t kTypeOffset = 4;
constexpr std::size_t kFirstFloatOffset = 5;
constexpr std::size_t kFloatCount = 5;

void WriteFloatAt(std::array<std::uint8_t, kMeteorMessageBytes>& bytes, std::size_t index, float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // Shifting by the byte index fixes the lowest byte first whatever the machine's own order. The
    // last float, index 4, fills bytes 21 to 24, which ends the record.
    for (std::size_t b = 0; b < 4; ++b)
        bytes[kFirstFloatOffset + 4 * index + b] = static_cast<std::uint8_t>(bits >> (8 * b));
}

float ReadFloatAt(std::span<const std::uint8_t> bytes, std::size_t index)
{
    std::uint32_t bits = 0;
    for (std::size_t b = 0; b < 4; ++b)
        bits |= static_cast<std::uint32_t>(bytes[kFirstFloatOffset + 4 * index + b]) << (8 * b);
    return std::bit_cast<float>(bits);
}

}  // namespace

std::array<std::uint8_t, kMeteorMessageBytes> EncodeMeteorMessage(const MeteorMessage& message)
{
    std::array<std::uint8_t, kMeteorMessageBytes> bytes{};
    std::copy(kMagic.begin(), kMagic.end(), bytes.begin());
    bytes[kTypeOffset] = kMeteorMessageType;
    const std::array<float, kFloatCount> values{message.point.x, message.point.y, message.point.z,
                                               message.craterRadius, message.warningSeconds};
    for (std::size_t i = 0; i < kFloatCount; ++i) WriteFloatAt(bytes, i, values[i]);
    return bytes;
}

std::optional<MeteorMessage> DecodeMeteorMessage(std::span<const std::uint8_t> bytes)
{
    // The length is tested first, so the reads of magic, type and floats that follow stay inside
    // the span.
    if (bytes.size() != kMeteorMessageBytes || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()) ||
        bytes[kTypeOffset] != kMeteorMessageType)
        return std::nullopt;
    std::array<float, kFloatCount> values{};
    for (std::size_t i = 0; i < kFloatCount; ++i) {
        values[i] = ReadFloatAt(bytes, i);
        if (!std::isfinite(values[i])) return std::nullopt;
    }
    return MeteorMessage{{values[0], values[1], values[2]}, values[3], values[4]};
}

void LanSendMeteor(LanSession& lan, const MeteorMessage& message)
{
    if (lan.Role() != LanRole::kHost) return;
    LanSendToOtherSide(lan, EncodeMeteorMessage(message), true);
}

std::vector<std::vector<std::uint8_t>> TakeReceivedMeteorRecords(LanSession& lan)
{
    std::vector<std::vector<std::uint8_t>> records;
    // The records are copied before the queue is cleared and are not decoded here, so their
    // contents are still unchecked.
    for (const auto& impact : lan.queues.meteorImpacts) records.emplace_back(impact.begin(), impact.end());
    lan.queues.meteorImpacts.clear();
    return records;
}
