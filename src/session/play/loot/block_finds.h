// The wild seeds and bait that breaking a natural block may turn up, dropped on the ground.
// Touches the session's drops and the loot's draw state.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

struct AppContext;
struct SessionLoot;
struct SessionRuleState;
struct SessionWorld;

// Breaking a natural plant or ground block may turn up wild seeds (the farming
// definitions' `wild` finds) and bait (the fishing definitions' `baitDrops`), more often
// in spring. Not for blocks a player placed: the caller asks that before the break. The
// finds fall as ground drops; the loot's draw state turns.
void RollBlockBreakFinds(SessionWorld& world, SessionLoot& loot, const SessionRuleState& rules, const AppContext& app,
                         const Vector3i& position, std::uint8_t block);
