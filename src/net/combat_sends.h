// The combat messages to the other players: a joined client's hit and status reports
// on creatures (types 19 and 21), the host's kill events (type 45) and the shared
// visual effects (type 46). The least network session has no peers, so they send
// nothing yet; the session builds the payloads all the same.
#pragma once

#include <cstdint>
#include <span>

#include "core/vector_math.h"
#include "net/lan_session.h"

// A joined client's hit on a creature, resolved by the host.
// Sends for real once «Multiplayer I: protocol, hosting and joining» lands.
inline void LanSendClientHit(LanSession& /*lan*/, std::uint32_t /*creatureId*/, float /*amount*/,
                             const Vector3& /*position*/, const Vector3& /*direction*/, std::int32_t /*level*/,
                             std::uint8_t /*kind*/, float /*extra*/)
{
}

// A joined client's status effect on a creature (the kind and its two values).
// Sends for real once «Multiplayer I: protocol, hosting and joining» lands.
inline void LanSendStatusEffect(LanSession& /*lan*/, std::uint32_t /*creatureId*/, std::uint8_t /*kind*/,
                                float /*first*/, float /*second*/)
{
}

// One datagram plainly to every client (a host) or to the host (a connected client).
// Sends for real once «Multiplayer I: protocol, hosting and joining» lands.
inline void LanSendCombatDatagram(LanSession& /*lan*/, std::span<const std::uint8_t> /*bytes*/) {}
