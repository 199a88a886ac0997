// Creatures that steal food from the player carry it until they die, when it falls where
// they lie; one that stays gone without a body for ten minutes takes it for good.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/vector_math.h"

struct PlayerHitWorld;

inline constexpr char kThiefDropsText[] = "El ladrón suelta lo que te robó: ";

// Takes one unit of a food stack drawn at random from the inventory for the thief
// `attackerId` (0: unknown, the unit is simply gone) and tells the player. False, with
// nothing taken or shown, without food or when the thief can carry no more.
bool StealFood(PlayerHitWorld& world, std::string_view attackerName, const Vector3& source, std::int32_t attackerId,
               std::string& itemName);

// Once per fixed step: follows every thief, drops what a dead one stole, forgets long-gone ones.
void StepThieves(PlayerHitWorld world);
