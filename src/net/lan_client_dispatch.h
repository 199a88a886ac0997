// What a client hears: announcements while it looks for a host, and the host's datagrams, or
// what its envelopes carry, handed to the joining, bulk or game message handlers.
#pragma once

#include <span>

#include "net/peer_address.h"

class LanSession;

// Reads the discovery socket (at most 64 announcements) and the game socket (at most 256
// datagrams) of one frame.
void LanClientReceive(LanSession& session);
// One datagram from the game socket or out of the host's envelope; ignored unless it comes
// from the host's address (any port).
void LanClientHandleDatagram(LanSession& session, std::span<std::uint8_t> datagram, const PeerAddress& sender);
