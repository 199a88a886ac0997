// A host's network step: what its guests sent, their reliable channels and silence, and the
// periodic datagrams (names, announcement, player states, world snapshots).
#pragma once

#include <cstdint>
#include <span>

#include "core/vector_math.h"
#include "net/peer_address.h"

class LanSession;

inline constexpr float kLanPeerSilenceLimit = 8.0f;

void LanHostPump(LanSession& session, float seconds, const Vector3& position, float yaw, float pitch,
                 std::uint8_t stateFlags);
// One datagram from the game socket or out of a guest's envelope; its bytes may be rewritten
// (the sender's slot) before they are queued or relayed.
void LanHostHandleDatagram(LanSession& session, std::span<std::uint8_t> datagram, const PeerAddress& sender);
