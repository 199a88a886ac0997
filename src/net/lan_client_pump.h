// A client's network step once what arrived was dispatched: the join request while joining,
// and the channel, own state, silence watch and status line once connected.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

struct LanClient;
struct LanLocal;
struct LanWire;

void LanClientPump(LanClient& client, LanWire& wire, LanLocal& local, float seconds, const Vector3& position,
                   float yaw, float pitch, std::uint8_t stateFlags);
