#pragma once

#include <cstdint>

#include "core/vector_math.h"

// Small operations the session shares with other subsystems on records it does not own.

// The height shown to players in texts and logs: the world's y less 64.
inline float DisplayHeight(float y) { return y - 64.0f; }

// The view direction from the camera's yaw and pitch.
inline Vector3 ForwardFromYawPitch(const Camera& camera) { return CameraForward(camera); }

// The glow of an upgraded piece as 0xRRGGBB: none below level 7, then gold, cyan, violet,
// red and pale gold by pairs of levels up to 15, and from 16 a rainbow that turns once
// every 2/3 s of `seconds`. The gear glints and the item slots draw with it.
std::uint32_t UpgradeGlowColour(std::uint8_t level, float seconds);
