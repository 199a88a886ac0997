#pragma once

#include <cstdint>

#include "core/vector_math.h"

struct GameSession;

// Breaking a natural plant or ground block may turn up wild seeds (the farming
// definitions' `wild` finds) and bait (the fishing definitions' `baitDrops`), more often
// in spring. Not for blocks a player placed: the caller asks that before the break.
void RollBlockBreakFinds(GameSession& session, const Vector3i& position, std::uint8_t block);
