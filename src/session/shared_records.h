#pragma once

#include "core/vector_math.h"

// Small operations the session shares with other subsystems on records it does not own.

// The height shown to players in texts and logs: the world's y less 64.
inline float DisplayHeight(float y) { return y - 64.0f; }

// The view direction from the camera's yaw and pitch.
inline Vector3 ForwardFromYawPitch(const Camera& camera) { return CameraForward(camera); }
