#pragma once

#include "core/vector_math.h"

// The origin the device's positions are relative to, so single-precision positions stay
// exact far from the world's centre: it follows the camera in steps of 1024 blocks once
// the camera is more than 768 blocks from it on x or z.

inline constexpr float kDrawOriginStepBlocks = 1024.0f;
inline constexpr float kDrawOriginReachBlocks = 768.0f;

// The origin after the camera moved; with the no-origin probe on it stays where it is.
Vector3 FollowDrawOrigin(const Vector3& origin, const Vector3& camera, bool noOriginProbe);

// VELK_SONDA_SIN_ORIGEN: the origin is never moved (read once per process).
bool IsNoOriginProbeOn();
