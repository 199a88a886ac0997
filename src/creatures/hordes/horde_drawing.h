// The drawing of the horde units: every living unit posed and drawn with its species'
// model, culled by distance and view, with the far units posed on one frame in three.
#pragma once

#include <cstddef>
#include <cstdint>

namespace creatures {

// Whether a unit at the squared distance is drawn: within the rules' draw distance, or, for a
// big unit or a boss, out to 14 × its larger size (at least 220 for a boss), never beyond 320.
bool HordeUnitInDrawReach(float distanceSq, float drawDistance, bool boss, float width, float height);
// Whether a unit is posed this frame: near the camera, never posed yet, or on its turn of
// every third frame (staggered by slot).
bool HordeUnitPosesNow(float distanceSq, float animDistance, std::int32_t drawFrame, std::size_t slot,
                       bool posedBefore);

// HordeSystem::DrawUnits and HordeSystem::DrawUnitsSimple (horde_system.h) draw with these.

}  // namespace creatures
