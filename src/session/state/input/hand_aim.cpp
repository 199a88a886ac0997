#include "session/state/input/hand_aim.h"

#include "session/state/shared_records.h"

HandAim AimFromCamera(const Camera& camera, const Vector3& eye)
{
    HandAim aim;
    aim.direction = ForwardFromYawPitch(camera);
    aim.eye = eye;
    aim.origin = camera.position;
    // A camera behind the player starts its ray level with the eye, so blocks behind
    // the player are never picked.
    const float ahead = Dot(eye - camera.position, aim.direction);
    if (ahead > 0.0f) aim.origin = camera.position + aim.direction * ahead;
    aim.rayLength = (eye - camera.position).Length() + kBlockReach;
    return aim;
}
