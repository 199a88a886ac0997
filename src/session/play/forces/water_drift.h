// What currents and flowing water carry in each fixed physics step: the ground drops that
// are not lying still, and the creatures standing or swimming in flowing water.
#pragma once

#include "creatures/world/creature_world.h"

struct GroundDrops;
struct WaterSimulation;
struct World;

inline constexpr float kDropCurrentShare = 2.5f;   // of the current's push, per second
inline constexpr float kSwimmerFlowShare = 5.0f;   // swimmers feel the flow five times as much

// Every drop that is not resting on the ground gains the push of the boss zones at its position.
void DriftGroundDrops(GroundDrops& drops, const World& world, const creatures::CreatureWorld& creatures, float dt);

// Every active, living creature in flowing water gains the flow at its block.
void DriftCreaturesInWater(creatures::CreatureWorld& creatures, const creatures::SpeciesList& species,
                           const WaterSimulation& water, const World& world, float dt);
