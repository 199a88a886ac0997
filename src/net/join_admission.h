// The host's answer to one join request: checks of version, content, password and name (with
// the challenge when proofs are missing), the choice of a slot and the datagram that goes
// back. Sockets stay outside: the caller sends what this returns.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "net/peer_address.h"

class LanSession;

struct JoinReply {
    std::vector<std::uint8_t> datagram;  // answer 3, refusal 4 or challenge 6; empty: ignored
    int newSlot = -1;                     // a slot taken by this request, not a repeated one
};

// Handles one type-2 datagram at steady time `now` (seconds): the door's rate limits, the
// checks and, when admitted, the slot. A request that does not prove its sender got the host's
// challenge gets only that challenge (or a refusal that leaves nothing behind); a refusal for
// the password or the name counts against the sender's address and port once it proved it.
JoinReply AdmitJoinRequest(LanSession& session, std::span<const std::uint8_t> datagram, const PeerAddress& sender,
                           double now);
// Draws the secret of this host start that the challenges are made from.
bool RenewJoinSecret(LanSession& session);
