#pragma once

#include "core/vector_math.h"

// The hand's view ray of a frame, from the camera and the eye: what the block pick, the use
// key's look-at and the reach are measured along. Reads only the camera and the eye.

// The view ray of this frame: it starts at the camera (moved up to the eye's point on
// the view line when the eye lies ahead) and every reach is measured from the eye.
struct HandAim {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 eye;
    float rayLength = 5.5f;  // camera-to-eye distance plus the reach
};

inline constexpr float kBlockReach = 5.5f;

// The ray of a camera for a player whose eye is at `eye`.
HandAim AimFromCamera(const Camera& camera, const Vector3& eye);
