// The combat messages to the other players: a joined client's hit and status reports
// on creatures (types 19 and 21, plainly, only while connected), the host's kill events
// (type 45) and the shared visual effects (type 46).
#pragma once

#include <cstdint>
#include <span>

#include "core/vector_math.h"
#include "net/lan_session.h"

// A joined client's hit on a creature, resolved by the host (45 bytes): the creature, the
// damage, the hit's point and direction, the level, the kind, this client's slot, a value.
void LanSendClientHit(LanSession& lan, std::uint32_t creatureId, float amount, const Vector3& position,
                      const Vector3& direction, std::int32_t level, std::uint8_t kind, float extra);

// A joined client's status effect on a creature (the kind and its two values, 18 bytes).
void LanSendStatusEffect(LanSession& lan, std::uint32_t creatureId, std::uint8_t kind, float first, float second);

// One datagram plainly to every client (a host) or to the host (a connected client).
void LanSendCombatDatagram(LanSession& lan, std::span<const std::uint8_t> bytes);
