/*
 * Turns the player's body position into a camera position in two steps each frame.
 * PlaceCameraAtEye sets the position afresh, so the shake of an earlier frame never builds up;
 * ShakeAndClearCamera then adds to that position and must run second. Both work on player.camera,
 * and a null world leaves out the tests against blocks.
 */
#include "session/view/drawing/camera_placement.h"

#include <algorithm>
#include <cmath>

#include "content/combat_juice.h"
#include "session/state/drawing/session_view.h"
#include "session/state/opening/session_character.h"
#include "world/body_movement.h"
#include "world/ray_pick.h"
#include "world/world.h"

namespace {

// Must stay smaller than kEyeBelowCeiling: after a move the probe then lies 0.03 under the
// ceiling's face and tests the next cell down, not the same one again.
constexpr float kEyeProbeRise = 0.12f;    // above the eye, the cell tested for a ceiling
constexpr float kEyeBelowCeiling = 0.15f;
constexpr float kEyeAboveFeet = 0.5f;
constexpr int kEyeMovesMax = 8;
constexpr float kThirdPersonShortest = 0.1f;
constexpr double kShakeClockWrapSeconds = 1000.0;
constexpr float kShakeJitterShare = 0.4f;

std::int32_t Cell(float coordinate) { return static_cast<std::int32_t>(std::floor(coordinate)); }

// One axis of the wall margin: the coordinate and the cell offsets of its two neighbours.
float KeptOffAxis(float coordinate, bool solidBelow, bool solidAbove)
{
    const float cell = std::floor(coordinate);
    const float fraction = coordinate - cell;
    // Example: 5.1 with cell 4 solid becomes 5.2, and 5.95 with cell 6 solid becomes 5.8.
    if (fraction < kWallMargin && solidBelow)
        return cell + kWallMargin;
    if (fraction > 1.0f - kWallMargin && solidAbove)
        return cell + 1.0f - kWallMargin;
    return coordinate;
}

}  // namespace

Vector3 EyeUnderCeiling(const World& world, Vector3 eye, float feetY)
{
    for (int move = 0; move < kEyeMovesMax && eye.y > feetY + kEyeAboveFeet; ++move) {
        const std::int32_t ceiling = Cell(eye.y + kEyeProbeRise);
        if (!IsSolidForBodies(world, Cell(eye.x), ceiling, Cell(eye.z)))
            break;
        eye.y = static_cast<float>(ceiling) - kEyeBelowCeiling;
    }
    return eye;
}

float ThirdPersonDistance(const World& world, const Vector3& eye, const Vector3& forward, float wanted)
{
    // The ray reaches past the wanted distance so that a block just behind the camera counts too:
    // wanted 4 with a hit at 4.2 gives 3.85. A hit nearer than the gap gives 0.
    const BlockRayHit hit = RayPickBlock(world, eye, forward * -1.0f, wanted + kThirdPersonWallGap, true);
    return hit.hit ? std::max(0.0f, hit.distance - kThirdPersonWallGap) : wanted;
}

Vector3 KeepOffWalls(const World& world, Vector3 camera)
{
    // The clamping below never leaves the starting cell, so these indices hold for all three axes.
    const std::int32_t x = Cell(camera.x);
    const std::int32_t y = Cell(camera.y);
    const std::int32_t z = Cell(camera.z);
    if (IsSolidForBodies(world, x, y, z))
        return camera;
    camera.x = KeptOffAxis(camera.x, IsSolidForBodies(world, x - 1, y, z), IsSolidForBodies(world, x + 1, y, z));
    camera.y = KeptOffAxis(camera.y, IsSolidForBodies(world, x, y - 1, z), IsSolidForBodies(world, x, y + 1, z));
    camera.z = KeptOffAxis(camera.z, IsSolidForBodies(world, x, y, z - 1), IsSolidForBodies(world, x, y, z + 1));
    return camera;
}

Vector3 ShakeOffset(const CameraShake& shake, const game::CombatJuice& juice, double realTime)
{
    if (shake.shakeTime <= 0.0f)
        return {};
    const float amplitude = RemainingShakeStrength(shake, juice);
    // Wrapping before the cast to float keeps the sine arguments precise in a long session.
    const float t = static_cast<float>(std::fmod(realTime, kShakeClockWrapSeconds));
    const Vector3 jitter{std::sin(83.0f * t), std::sin(71.0f * t + 1.0f), std::sin(97.0f * t + 2.0f)};
    return shake.direction * (amplitude * std::cos(55.0f * t)) + jitter * (kShakeJitterShare * amplitude);
}

void PlaceCameraAtEye(SessionPlayer& player, SessionView& view, const World* world)
{
    Camera& camera = player.camera;
    const PhysicsBody& body = player.playerBody;

    Vector3 eye = EyePosition(body) + player.renderOffset;
    if (world != nullptr)
        eye = EyeUnderCeiling(*world, eye, body.position.y + player.renderOffset.y);
    view.eye = eye;

    // A distance of 0.1 or less counts as first person. The world pointer is followed below only
    // when this is true.
    const bool thirdPerson = view.thirdPerson && view.cameraDistance > kThirdPersonShortest && world != nullptr;
    const Vector3 forward = CameraForward(camera);
    camera.position = thirdPerson ? eye - forward * ThirdPersonDistance(*world, eye, forward, view.cameraDistance) : eye;
}

void ShakeAndClearCamera(SessionPlayer& player, bool thirdPerson, const World* world, const CameraShakeClock& clock)
{
    Camera& camera = player.camera;
    if (player.shake.shakeTime > 0.0f) {
        camera.position = camera.position + ShakeOffset(player.shake, clock.juice, clock.realTime);
        player.shake.shakeTime -= static_cast<float>(clock.frameSeconds);
    }
    // Comes after the shake, which can itself push the camera up to a wall.
    if (thirdPerson && world != nullptr)
        camera.position = KeepOffWalls(*world, camera.position);
}
