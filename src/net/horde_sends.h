// The host's horde units for one guest (message type 52): the 26-byte unit records near
// that guest, cut into datagrams of "VELK", the type, a count byte (at most 45) and the records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/lan_session.h"
#include "net/messages/message_types.h"

inline constexpr std::uint8_t kLanMessageHordeUnits = lan_message::kHordeUnits;
inline constexpr std::size_t kHordeUnitRowBytes = 26;
inline constexpr std::size_t kHordeUnitRowsPerDatagram = 45;

// The datagrams of `count` records laid one after the other in `rows` (bytes past the last
// whole record are left out); none for no records.
std::vector<std::vector<std::uint8_t>> HordeUnitDatagrams(std::span<const std::uint8_t> rows, std::size_t count);

// Hands the datagrams to the network session for the guest in the slot; nothing unless this
// instance hosts and the slot (1..31) holds a client.
void LanSendHordeUnits(LanSession& lan, std::int32_t slot, std::span<const std::uint8_t> rows, std::size_t count);
