#pragma once

#include <vector>

#include "session/state/world_objects/ground_drop_drawing.h"
#include "session/state/world_objects/ground_drops.h"
#include "session/state/world_objects/shared_ground_objects.h"

// The session's items on the ground: the live drops, their sharing state, and the
// pickups of this frame for the HUD.
struct SessionGroundObjects {
    SessionGroundObjects() { shared.epoch = NextSessionEpoch(); }

    GroundDrops drops;
    SharedObjectState shared;
    std::vector<PickupNotice> notices;
    DropBlockMeshes meshes;
};

