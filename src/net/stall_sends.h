// The market stall's messages to the other players: a purchase request or its answer
// (type 40, 29 bytes, reliable) and the list of the own stall's entries (type 39, plainly).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "net/lan_session.h"

inline constexpr std::size_t kStallPurchaseBytes = 29;
inline constexpr std::size_t kStallListLimit = 8;

// One entry of a stall list: the unit's 16 packed bytes and its unit price in copper.
struct StallListLine {
    std::array<std::uint8_t, 16> unit{};
    std::uint32_t price = 0;
};

// A host routes its own purchase at once, as its player's slot 0; a client sends it to the host.
void LanSendStallPurchase(LanSession& lan, const std::array<std::uint8_t, kStallPurchaseBytes>& bytes);

// At most the first eight lines, each the unit's 16 bytes and its price, under this player's slot.
void LanSendStallList(LanSession& lan, const std::vector<StallListLine>& lines);
