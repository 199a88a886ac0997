#pragma once

#include <cstdint>
#include <string_view>

#include "core/vector_math.h"

// How the session's rooms make a sound heard: by the name its rules give, or at a block's
// centre, always through the process's audio engine. An unknown name plays nothing.

// The reach of a sound of the near world (a block, a blow, a step of the player).
inline constexpr float kNearSoundReference = 1.5f;
inline constexpr float kNearSoundMaximum = 48.0f;

// Without a position: the interface and the player's own doings.
void PlaySoundNamed(std::string_view name, float volume, float pitch);

// At a point of the world, with no motion of its own.
void PlaySoundNamedAt(std::string_view name, const Vector3& at, float volume, float pitch, float reference,
                      float maximum);

// At the centre of a block cell, with the near world's reach.
void PlaySoundAtBlock(std::uint16_t soundId, const Vector3i& cell, float volume, float pitch);
