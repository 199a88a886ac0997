// The drawing of the horde units: every living unit posed and drawn with its species'
// model, culled by distance and view, with the far units posed on one frame in three.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"

class IRenderDevice;
struct ModelLibrary;

namespace game {
struct CreatureSpecies;
}  // namespace game

namespace creatures {

class HordeSystem;

// What the posing reads besides the units: the difficulty's wind-up warning (0 shows none)
// and the pose probe's clock.
struct HordePoseHints {
    float telegraphWindow = 0.0f;
    float probeClock = 0.0f;
};

// Whether a unit at the squared distance is drawn: within the rules' draw distance, or, for a
// big unit or a boss, out to 14 × its larger size (at least 220 for a boss), never beyond 320.
bool HordeUnitInDrawReach(float distanceSq, float drawDistance, bool boss, float width, float height);
// Whether a unit is posed this frame: near the camera, never posed yet, or on its turn of
// every third frame (staggered by slot).
bool HordeUnitPosesNow(float distanceSq, float animDistance, std::int32_t drawFrame, std::size_t slot,
                       bool posedBefore);

// The full pass (it poses the units and writes drawnCount and drawMs); in the shadow pass it
// hands over to DrawHordeUnitsSimple.
void DrawHordeUnits(HordeSystem& hordes, IRenderDevice& device, const ModelLibrary& library,
                    const std::vector<game::CreatureSpecies>& species, const Matrix4& viewProjection,
                    const Vector3& camera, float dt, bool shadowPass, const HordePoseHints& hints);
// The shadow pass: the units already posed, within 80 blocks, without posing them again.
void DrawHordeUnitsSimple(HordeSystem& hordes, IRenderDevice& device, const ModelLibrary& library,
                          const std::vector<game::CreatureSpecies>& species, const Matrix4& viewProjection,
                          const Vector3& camera);

}  // namespace creatures
