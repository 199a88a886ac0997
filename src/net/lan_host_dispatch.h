// What a host hears: every datagram of the game socket, or out of a guest's envelope, goes to
// the joining, bulk or game message handlers; a message may reach any part of the session.
#pragma once

#include <span>

#include "net/peer_address.h"

class LanSession;

// Reads what waits on the game socket, at most 256 datagrams a frame.
void LanHostReceive(LanSession& session);
// One datagram from the game socket or out of a guest's envelope; its bytes may be rewritten
// (the sender's slot) before they are queued or relayed.
void LanHostHandleDatagram(LanSession& session, std::span<std::uint8_t> datagram, const PeerAddress& sender);
