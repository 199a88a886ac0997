// What the stall asks of the creature world about villagers. The creature world has no
// villagers and sends nobody on errands yet, so each answers as an empty world does.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

struct SessionWorld;

// Whether the creature species' faction role is villager.
// Asks the creature world once «Villages and town life» lands.
bool IsVillagerSpecies(const SessionWorld& world, std::int32_t species);
// Sends a villager from within the radius to the point (only between 6:00 and 20:00);
// its entity id, 0 when nobody comes.
// Asks the creature world once «Villages and town life» lands.
std::int32_t CallStallCustomer(SessionWorld& world, const Vector3& point, float radius);
// Asks the creature world once «Villages and town life» lands.
bool IsOnErrand(const SessionWorld& world, std::int32_t entity);
// Asks the creature world once «Villages and town life» lands.
bool HasReachedErrand(const SessionWorld& world, std::int32_t entity);
