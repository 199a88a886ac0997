// The rows of the two dispatchers for the game messages: what each side checks, rewrites,
// queues and (on the host) relays, one function per side.
#pragma once

#include <cstdint>
#include <span>

class LanSession;

// Host: a datagram from the client in `slot` (1-31); false when the type is no game message
// a host takes.
bool HandleHostGameRow(LanSession& session, int slot, std::uint8_t type, std::span<std::uint8_t> datagram);
// Client: a datagram from the host; false when the type is no game message a client takes.
bool HandleClientGameRow(LanSession& session, std::uint8_t type, std::span<std::uint8_t> datagram);

// Routes a stall purchase (29 bytes) sent by `senderSlot` (0: the host's own player).
void LanHandleStallPurchase(LanSession& session, std::span<std::uint8_t> record, int senderSlot);
