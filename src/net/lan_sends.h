// The world changes the local player makes, sent to the peers: to the host from a
// client, to every client from the host. Block changes go through LanSendBlockEvent of
// the network session; these do nothing yet, as the least session sends no pieces.
#pragma once

#include <cstdint>

#include "net/lan_session.h"

// A door or piece event (type 33): a placed piece's origin, its item id and facing,
// or a door's origin, piece and open flags.
// Sends for real once «Multiplayer I: protocol, hosting and joining» lands.
inline void LanSendDoorEvent(LanSession& /*session*/, std::int32_t /*a*/, std::int32_t /*b*/, std::int32_t /*c*/,
                             std::int32_t /*d*/, std::int32_t /*e*/)
{
}

// A typed event with a cell, a 16-bit value and a byte: 34 a crop planted (the crop
// index, byte 0), 38 a harvested crop left at its regrow stage (the crop index and the stage).
inline constexpr std::uint8_t kLanEventCropPlanted = 34;
inline constexpr std::uint8_t kLanEventCropReset = 38;
// Sends for real once «Multiplayer I: protocol, hosting and joining» lands.
inline void LanSendIntEvent(LanSession& /*session*/, std::uint8_t /*type*/, std::int32_t /*x*/, std::int32_t /*y*/,
                            std::int32_t /*z*/, std::int32_t /*value*/, std::uint8_t /*state*/ = 0)
{
}
