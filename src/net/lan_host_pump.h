// A host's network step once what arrived was dispatched: its guests' reliable channels,
// allowances and silence, the periodic datagrams (names, announcement, player states), the
// world snapshots, the player list and the status line.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

struct LanHost;
struct LanLocal;
struct LanWire;

inline constexpr float kLanPeerSilenceLimit = 8.0f;

// The host's own slot 0 from the local player, before what arrived this frame is heard.
void LanHostTakeOwnState(LanHost& host, const LanLocal& local, const Vector3& position, float yaw, float pitch,
                         std::uint8_t stateFlags);
void LanHostPump(LanHost& host, LanWire& wire, LanLocal& local, float seconds);
