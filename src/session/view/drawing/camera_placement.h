// Where the camera stands each frame: at the eye, lowered under a ceiling, pulled back
// behind the player in third person without entering a wall, shaken by hits. Moves only
// the player's camera and its shake; the view keeps the eye.
#pragma once

#include "core/vector_math.h"
#include "session/state/step/camera_shake.h"

struct SessionPlayer;
struct SessionView;
struct World;

inline constexpr float kThirdPersonWallGap = 0.35f;  // blocks short of the block behind
inline constexpr float kWallMargin = 0.2f;           // blocks kept from a solid neighbour's face

// The eye moved down below a solid block it has risen into, while it stays more than half
// a block above the feet; at most 8 moves.
Vector3 EyeUnderCeiling(const World& world, Vector3 eye, float feetY);

// How far behind the eye the third-person camera may stand along -forward: the wanted
// distance, or 0.35 short of the first block in the way.
float ThirdPersonDistance(const World& world, const Vector3& eye, const Vector3& forward, float wanted);

// In a free cell, each coordinate kept 0.2 from the faces of solid neighbours.
Vector3 KeepOffWalls(const World& world, Vector3 camera);

// The camera's displacement by the running shake at the session clock's `realTime`: along its
// direction by what is left of it, with a smaller jitter.
Vector3 ShakeOffset(const CameraShake& shake, const game::CombatJuice& juice, double realTime);

// The frame's camera position from the player's body and the view (the yaw and pitch stay):
// at the eye, or behind it in third person; `view.eye` takes the eye.
void PlaceCameraAtEye(SessionPlayer& player, SessionView& view, const World* world);

// What the shake reads of the frame: the rules' juice and the session's clocks.
struct CameraShakeClock {
    const game::CombatJuice& juice;
    double realTime = 0.0;
    double frameSeconds = 0.0;  // the shake runs down by it
};
// After any other view (the forge's) has had its say: the hit's shake, and in third person the
// camera kept off the walls.
void ShakeAndClearCamera(SessionPlayer& player, bool thirdPerson, const World* world, const CameraShakeClock& clock);
