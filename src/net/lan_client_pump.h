// A client's network step: announcements while it looks for a host, what the host sent, the
// join request while joining, and the channel, own state and silence watch once connected.
#pragma once

#include <cstdint>
#include <span>

#include "core/vector_math.h"
#include "net/peer_address.h"

class LanSession;

void LanClientPump(LanSession& session, float seconds, const Vector3& position, float yaw, float pitch,
                   std::uint8_t stateFlags);
// One datagram from the game socket or out of the host's envelope; ignored unless it comes
// from the host's address (any port).
void LanClientHandleDatagram(LanSession& session, std::span<std::uint8_t> datagram, const PeerAddress& sender);
