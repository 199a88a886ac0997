/*
 * Picks the draw origin by distance, keeping it within reach of the camera and otherwise snapping
 * to the step grid.
 */
#include "session/view/drawing/drawing_origin.h"

#include <cmath>

#include "core/diagnostic_probe.h"

namespace {

float NearestStep(float coordinate)
{
    return kDrawOriginStepBlocks * std::floor(coordinate / kDrawOriginStepBlocks + 0.5f);
}

}  // namespace

Vector3 FollowDrawOrigin(const Vector3& origin, const Vector3& camera, bool noOriginProbe)
{
    if (noOriginProbe)
        return origin;
    if (std::fabs(camera.x - origin.x) <= kDrawOriginReachBlocks && std::fabs(camera.z - origin.z) <= kDrawOriginReachBlocks)
        return origin;
    // Snapping leaves the camera within 512 blocks of the new origin on each axis, under the 768
    // reach, so small movements cannot flip it back.
    return {NearestStep(camera.x), 0.0f, NearestStep(camera.z)};
}

bool IsNoOriginProbeOn()
{
    static const bool on = IsProbeVariableSet("VELK_SONDA_SIN_ORIGEN");
    return on;
}
