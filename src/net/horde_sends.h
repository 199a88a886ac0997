// The host's horde units for one guest (message type 52): the 26-byte unit records near
// that guest, cut into datagrams of at most 45 records after a count byte.
#pragma once

#include <cstdint>
#include <span>

#include "net/lan_session.h"

inline constexpr std::uint8_t kLanMessageHordeUnits = 52;

// The records of the horde units near the guest in the slot (1..31), `count` of them one
// after the other in `rows`. Sends for real once «Multiplayer II: playing together and the dedicated server» lands.
inline void LanSendHordeUnits(LanSession& /*lan*/, std::int32_t /*slot*/, std::span<const std::uint8_t> /*rows*/,
                              std::size_t /*count*/)
{
}
