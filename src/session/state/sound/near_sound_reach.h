#pragma once

#include "core/vector_math.h"

// How far the sounds of the near world carry (a block, a blow, a step of the player), and
// where a block's sound comes from. Every sound itself is played through the process's one
// audio engine, `audio::GetAudioEngine()`.

inline constexpr float kNearSoundReference = 1.5f;
inline constexpr float kNearSoundMaximum = 48.0f;

// A block's sound comes from the centre of its cell.
inline Vector3 BlockSoundPoint(const Vector3i& cell)
{
    return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f, static_cast<float>(cell.z) + 0.5f};
}
