// The world changes the local player makes, sent to the peers: to the host from a
// client, to every client from the host, reliably. Block changes go through
// LanSendBlockEvent of the network session.
#pragma once

#include <cstdint>

#include "net/lan_session.h"
#include "net/messages/message_types.h"

// A door or piece event (type 33): a placed piece's origin, its item id and facing,
// or a door's origin, piece and open flags.
// A door being opened sends 192 as its byte, closed 128; a piece its facing.
void LanSendDoorEvent(LanSession& session, std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t value,
                      std::int32_t state);

// A typed event with a cell, a 16-bit value and a byte: 34 a crop planted (the crop
// index, byte 0), 38 a harvested crop left at its regrow stage (the crop index and the stage).
inline constexpr std::uint8_t kLanEventCropPlanted = lan_message::kCropPlanted;
inline constexpr std::uint8_t kLanEventCropReset = lan_message::kCropReset;
void LanSendIntEvent(LanSession& session, std::uint8_t type, std::int32_t x, std::int32_t y, std::int32_t z,
                     std::int32_t value, std::uint8_t state = 0);
