// The stages of one ground creature's AI step, in the order the step runs them: the goal
// (with the chase and its blows), the way out of water, the look ahead, then the body's move.
#pragma once

#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

struct World;

namespace creatures {

class CreatureWorld;

// What the goal stage decided for this step.
struct GroundIntent {
    bool hasGoal = false;    // looking, fleeing or chasing: turns fast
    bool sprint = false;
    bool following = false;  // the group's leader is valid and near
    Vector3 leader;          // the leader's position while following
};

// A settlement guard, who patrols and never jumps.
bool IsCityGuard(const Creature& creature, const game::CreatureSpecies& species);

// Where the creature wants to go: look, flee, chase, the villagers' day, the guard's patrol,
// the leash home, following its leader or wandering. Sets `moving`, `targetYaw` and the intent.
void ChooseGroundGoal(CreatureWorld& creatures, Creature& creature, const game::CreatureSpecies& species,
                      const World& world, float dt, GroundIntent& intent);

// The chase of the player at `playerPos`: approach, wind-ups, blows and shots.
void ChasePlayer(CreatureWorld& creatures, Creature& creature, const game::CreatureSpecies& species,
                 const World& world, float dt, GroundIntent& intent);

// A creature that cannot swim and is in water heads for the nearest low shore.
void SeekShore(Creature& creature, const game::CreatureSpecies& species, const World& world, float dt);

// Turns away from water, drops and magma 1.5 blocks ahead, or stops before magma.
void AvoidHazardsAhead(CreatureWorld& creatures, Creature& creature, const game::CreatureSpecies& species,
                       const World& world, const GroundIntent& intent);

// Turns, jumps, walks the body, applies the knock-back, lifts a buried body, turns away
// when stuck and copies the body position into the record.
void MoveGroundBody(CreatureWorld& creatures, Creature& creature, const game::CreatureSpecies& species,
                    const World& world, float dt, const GroundIntent& intent);

}  // namespace creatures
