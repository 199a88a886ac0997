#include "session/frame/step/explored_map.h"

#include "saves/world_map.h"
#include "session/state/opening/session_world.h"
#include "world/world.h"

void StepExploredMap(SessionWorld& world, const Vector3& playerPosition)
{
    if (world.mapUpdateCountdown > 0) {
        --world.mapUpdateCountdown;
        return;
    }
    world.mapUpdateCountdown = kStepsPerMapUpdate - 1;
    if (world.world != nullptr)
        ExploreMapAround(world.map, *world.world, playerPosition, world.world->GetViewRadius(), kMapColumnsPerUpdate);
}
