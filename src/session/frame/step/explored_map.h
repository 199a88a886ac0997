// The world map grows where the player goes: every tenth of a second of steps it takes up to
// two more loaded columns within the view radius around him, nearest first.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

struct SessionWorld;

inline constexpr std::int32_t kStepsPerMapUpdate = 6;  // a tenth of a second of 1/60 s steps
inline constexpr std::uint32_t kMapColumnsPerUpdate = 2;

// One fixed step of the explored-map update; the first step of a session maps at once.
void StepExploredMap(SessionWorld& world, const Vector3& playerPosition);
