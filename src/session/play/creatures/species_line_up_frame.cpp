/*
 * Gives the creature world the species taken from the models, the block world and the player's
 * position and yaw, and does nothing while one of the three pointers is null.
 */
#include "session/play/creatures/species_line_up_frame.h"

#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "session/state/opening/session_world.h"

void LineUpSessionSpecies(SessionWorld& world, const ModelAssets* models, const Vector3& playerFeet, float yaw)
{
    creatures::CreatureWorld* creatureWorld = world.creatureWorld.get();
    if (creatureWorld == nullptr || world.world == nullptr || models == nullptr)
        return;
    creatureWorld->LineUpSpecies(Species(*models), *world.world, playerFeet, yaw);
}
