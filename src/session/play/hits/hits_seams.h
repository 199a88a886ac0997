// What the hits on the player ask of rooms that are not built yet, each in its plain form;
// the issue that builds the room fills the body.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "creatures/world/creature_record.h"

class LanSession;
namespace creatures {
class CreatureWorld;
}

// A hit that lands nearer a guest than the host goes to that guest (slot 1..31).
void SendHitToGuest(LanSession& lan, std::uint8_t slot, const creatures::PlayerHitEvent& hit);
