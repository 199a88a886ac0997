#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "net/messages/message_types.h"
#include "net/stall_sends.h"
#include "session/state/world_objects/compact_stack.h"

// The stall purchase message (type 40): a request from a buyer, or the seller's answer.

inline constexpr std::uint8_t kStallPurchaseType = lan_message::kStallPurchase;
inline constexpr std::uint8_t kStallRequest = 0;
inline constexpr std::uint8_t kStallSold = 1;
inline constexpr std::uint8_t kStallRefused = 2;

struct StallMessage {
    std::uint8_t kind = kStallRequest;
    std::uint8_t buyer = 0;
    std::uint8_t seller = 0;
    std::uint8_t entryIndex = 0;
    std::uint32_t price = 0;  // of the one unit, in copper
    CompactStack unit{};

    bool operator==(const StallMessage&) const = default;
};

// "VELK", the type, then the fields above; the price little-endian.
std::array<std::uint8_t, kStallPurchaseBytes> EncodeStallMessage(const StallMessage& message);
// None unless the bytes are a whole type-40 message. Any kind is kept: an answer of a kind
// other than a sale counts as a refusal, so the buyer's money comes back.
std::optional<StallMessage> DecodeStallMessage(std::span<const std::uint8_t> bytes);

// Whether a packed unit is the same item as a stack: id, level, rarity and the five affix
// pairs (wear, count and sculpt are not compared).
bool SameStallUnit(const CompactStack& unit, const CompactStack& stack);
