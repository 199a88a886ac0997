// What a player's stall asks of the creature world about its villager customers; a session
// without a creature world has none.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

struct SessionWorld;

// Whether the creature species' faction role is villager.
bool IsVillagerSpecies(const SessionWorld& world, std::int32_t species);
// Sends a villager from within the radius to the point (only between 6:00 and 20:00);
// its entity id, 0 when nobody comes.
std::int32_t CallStallCustomer(SessionWorld& world, const Vector3& point, float radius);
// Whether the customer is still on its errand, and whether it has reached the stall.
bool IsOnErrand(const SessionWorld& world, std::int32_t entity);
bool HasReachedErrand(const SessionWorld& world, std::int32_t entity);
