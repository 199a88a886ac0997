// What the ground, air and water steps share about a creature's own blow.
#pragma once

#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

namespace creatures {

class CreatureWorld;

// The shortest wind-up of a blow; the challenge's timing floor can lengthen it.
inline constexpr float kShortestWindUpSeconds = 0.45f;
// Time before the next wind-up after a blow.
inline constexpr float kBlowReloadSeconds = 1.4f;

// The wind-up of a blow started now: the shortest, or the challenge's floor when longer.
float BlowWindUpSeconds(const CreatureWorld& world);

// Starts a wind-up: the timer, and the swing the drawing shows for it.
void StartWindUp(Creature& creature, float seconds, float swingSeconds);

// Adds the blow of the creature landing at the point to the hits on players; the species'
// on-hit ability rides along when a draw falls below its chance.
void AddBlowOnPlayer(CreatureWorld& world, const Creature& creature, const game::CreatureSpecies& species,
                     const Vector3& point);

}  // namespace creatures
