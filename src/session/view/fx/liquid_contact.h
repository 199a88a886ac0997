// Where water meets lava and the cell hardens: a puff of steam above it and a hiss, heard
// wherever the meeting happens (the host's own liquids or a change the host sent), with a
// log line while the physics probe is on.
#pragma once

#include "core/vector_math.h"
#include "world/block_ids.h"

struct ParticleSystem;

inline constexpr BlockId kSteamColourBlock = blocks::kStoneStairs;  // a pale grey
inline constexpr int kSteamParticles = 12;
inline constexpr float kSteamParticleSize = 0.8f;
inline constexpr float kSteamRise = 1.05f;  // above the cell's floor

// What the physics probe calls the block the meeting left.
const char* HardenedBlockName(BlockId block);

// The steam and the hiss at the cell that hardened into `block`.
void PlayLiquidContactEffect(ParticleSystem& particles, const Vector3i& cell, BlockId block);
