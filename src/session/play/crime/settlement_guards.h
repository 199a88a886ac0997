#pragma once

#include <cstdint>

#include "core/vector_math.h"

namespace creatures {
class CreatureWorld;
}

// The guards of one settlement, as a crime moves them.

// Sends the settlement's guards after the player at the point.
// Alerts each standing guard to the point until the creature world's own guard routine
// (SendGuardsTo, built with the villagers of «Villages and town life») takes the call.
void SendGuardsAfterPlayer(creatures::CreatureWorld& creatures, std::uint64_t settlementKey, const Vector3& point);

// The living, awake guards of the settlement.
std::uint32_t CountStandingGuards(const creatures::CreatureWorld& creatures, std::uint64_t settlementKey);
