/*
 * Casts the aiming ray from the camera instead of the eye; the session must hold a world.
 */
#include "session/frame/tools/camera_block_pick.h"

#include <cmath>

#include "session/frame/game_session.h"
#include "session/play/tools/lever_and_bucket.h"
#include "world/body_movement.h"
#include "world/world.h"

BlockRayHit PickBlockFromCamera(const GameSession& session, bool passPlants)
{
    const Camera& camera = session.player.camera;
    const Vector3 eye = EyePosition(session.player.playerBody);
    const Vector3 toEye = eye - camera.position;
    // A camera 4 behind the eye gives 4 plus kToolReach, so pulling back costs no reach.
    const float length = std::sqrt(Dot(toEye, toEye)) + kToolReach;
    return RayPickBlock(*session.world.world, camera.position, CameraForward(camera), length, passPlants);
}
