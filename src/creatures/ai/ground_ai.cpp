/*
 * Runs one ground creature's step as a fixed chain: goal, shore, hazards, body. The goal comes
 * first because it resets the intent, and the move comes last because it acts on what the others
 * settled.
 */
#include "creatures/ai/ground_steps.h"
#include "creatures/world/creature_world.h"

namespace creatures {

void CreatureWorld::UpdateGroundCreature(Creature& creature, const game::CreatureSpecies& speciesRecord,
                                         const World& world, float dt)
{
    if (bossPort != nullptr) bossPort->BreakBlocksWhileChasing(*this, creature, speciesRecord, world, dt);
    GroundIntent intent;
    ChooseGroundGoal(*this, creature, speciesRecord, world, dt, intent);
    SeekShore(creature, speciesRecord, world, dt);
    AvoidHazardsAhead(*this, creature, speciesRecord, world, intent);
    MoveGroundBody(*this, creature, speciesRecord, world, dt, intent);
}

}  // namespace creatures
