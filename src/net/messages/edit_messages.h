// The world edits between players: a block change (type 32, 19 bytes) and a piece, door or
// crop event (types 33, 34 and 38, 20 bytes), their checks on the host, and what the host
// does with a guest's edit once its own world took or refused it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/vector_math.h"
#include "net/block_event.h"

class LanSession;
struct ReceivedEditOrigin;

// A block change: the cell, the new block and a blast size in tenths of a block.
std::vector<std::uint8_t> BuildBlockChangeDatagram(std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t block,
                                                   std::uint8_t blast);
// A piece, door or crop event: the cell, a 16-bit value and a state byte.
std::vector<std::uint8_t> BuildPieceEventDatagram(std::uint8_t type, std::int32_t x, std::int32_t y, std::int32_t z,
                                                  std::int32_t value, std::uint8_t state);

// The record of a received edit; none when the datagram is short or not an edit.
std::optional<BlockEvent> DecodeEditDatagram(std::uint8_t type, std::span<const std::uint8_t> datagram);

// The host's reach for a guest's edit, from where the guest last stood: a block change within
// 192 blocks in x and z (blasts reach far), between y -448 and 319 and with a blast of at
// most 120; a piece, door or crop within 16 blocks in every axis.
bool EditWithinReach(const BlockEvent& event, std::uint8_t type, const Vector3& sender);

// Host: a guest's edit passed its checks; it joins the block events with where it came
// from, to be relayed only once the host's drain has applied it.
void QueueGuestEdit(LanSession& session, int senderSlot, const BlockEvent& event, std::span<const std::uint8_t> datagram);
// Where the block event at this index of the queue came from; none for a host's own queue
// entries and on a client.
const ReceivedEditOrigin* GuestEditOrigin(const LanSession& session, std::size_t eventIndex);
// The drain applied the guest's edit: every other guest gets it as the host holds it.
void RelayAppliedEdit(LanSession& session, const ReceivedEditOrigin& origin);
// The drain refused it: the sender gets the cell's real block back, so its world heals.
void RefuseGuestEdit(LanSession& session, const ReceivedEditOrigin& origin, const BlockEvent& event,
                     std::uint8_t realBlock);
// The drain is done: the origins go with the events.
void ForgetGuestEdits(LanSession& session);
