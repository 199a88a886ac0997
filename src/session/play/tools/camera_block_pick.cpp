/*
 * Casts the ray from the camera but sets its length by the eye, so a camera behind the player does
 * not shorten the reach.
 */
#include "session/play/tools/camera_block_pick.h"

#include <cmath>

#include "session/play/tools/lever_and_bucket.h"
#include "session/state/opening/session_character.h"
#include "world/body_movement.h"
#include "world/world.h"

BlockRayHit PickBlockFromCamera(const SessionPlayer& player, const World& world, bool passPlants)
{
    const Camera& camera = player.camera;
    const Vector3 eye = EyePosition(player.playerBody);
    const Vector3 toEye = eye - camera.position;
    // With the camera 4 blocks from the eye the ray is 4 + 5.5 = 9.5 long.
    const float length = std::sqrt(Dot(toEye, toEye)) + kToolReach;
    return RayPickBlock(world, camera.position, CameraForward(camera), length, passPlants);
}
