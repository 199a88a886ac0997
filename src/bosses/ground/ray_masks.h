// Which players each ray of a boss's fan has already burned: a mask per ray, each player its
// own bit (min(index, 31)), so a burned player never hides another from the same ray.
#pragma once

#include <cstdint>
#include <tuple>

#include "creatures/world/creature_record.h"

namespace game {

inline constexpr std::int32_t kMostRays = 7;
static_assert(kMostRays <= std::tuple_size_v<decltype(creatures::BossState::fanMasks)>);

// Every ray has burned nobody.
void ClearRayMasks(creatures::Creature& boss);
// Ray `ray` (0..6) has already burned the player.
bool RayHasBurned(const creatures::Creature& boss, std::int32_t ray, std::uint32_t playerIndex);
void MarkRayBurned(creatures::Creature& boss, std::int32_t ray, std::uint32_t playerIndex);
// Some ray has burned some player.
bool AnyRayBurned(const creatures::Creature& boss);

}  // namespace game
