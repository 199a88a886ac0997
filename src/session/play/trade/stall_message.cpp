/*
 * Writes a stall purchase message into a fixed array, reads it back, and compares packed units.
 * Both directions share one layout: magic at 0 to 3, type 4, kind 5, buyer 6, seller 7, entry
 * index 8, price 9 to 12, unit from 13. Changing an offset means changing both.
 */
#include "session/play/trade/stall_message.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'V', 'E', 'L', 'K'};
constexpr std::size_t kUnitOffset = 13;
constexpr std::uint8_t kLevelBits = 0x1F;

}  // namespace

std::array<std::uint8_t, kStallPurchaseBytes> EncodeStallMessage(const StallMessage& message)
{
    std::array<std::uint8_t, kStallPurchaseBytes> bytes{};
    std::copy(kMagic.begin(), kMagic.end(), bytes.begin());
    bytes[4] = kStallPurchaseType;
    bytes[5] = message.kind;
    bytes[6] = message.buyer;
    bytes[7] = message.seller;
    bytes[8] = message.entryIndex;
    for (std::size_t i = 0; i < 4; ++i) {
        // Lowest byte first: a price of 300 is stored as 44, 1, 0, 0.
        bytes[9 + i] = static_cast<std::uint8_t>(message.price >> (8 * i));
    }
    std::copy(message.unit.begin(), message.unit.end(), bytes.begin() + kUnitOffset);
    return bytes;
}

std::optional<StallMessage> DecodeStallMessage(std::span<const std::uint8_t> bytes)
{
    // The size is tested first, so a short span is not read; extra bytes at the end are ignored.
    if (bytes.size() < kStallPurchaseBytes || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()) ||
        bytes[4] != kStallPurchaseType) {
        return std::nullopt;
    }
    StallMessage message;
    message.kind = bytes[5];
    message.buyer = bytes[6];
    message.seller = bytes[7];
    message.entryIndex = bytes[8];
    for (std::size_t i = 0; i < 4; ++i) {
        message.price |= static_cast<std::uint32_t>(bytes[9 + i]) << (8 * i);
    }
    std::copy(bytes.begin() + kUnitOffset, bytes.begin() + kUnitOffset + kCompactStackBytes, message.unit.begin());
    return message;
}

bool SameStallUnit(const CompactStack& unit, const CompactStack& stack)
{
    // Bytes 2 and 3 and the top three bits of byte 4 are left out: 0x25 and 0x05 there count as
    // equal.
    return unit[0] == stack[0] && unit[1] == stack[1] && (unit[4] & kLevelBits) == (stack[4] & kLevelBits) &&
           std::equal(unit.begin() + 5, unit.end(), stack.begin() + 5);
}
