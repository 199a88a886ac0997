// The guards of one settlement that a crime can call.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

namespace creatures {
class CreatureWorld;
}

// The living, awake guards of the settlement.
std::uint32_t CountStandingGuards(const creatures::CreatureWorld& creatures, std::uint64_t settlementKey);
