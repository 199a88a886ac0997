// The biome music of where the player stands, from the terrain sample of his column: the
// caves below the ground, else the track of the zone biome, else that of the terrain kind,
// with the night track over open land after dark. Pure; the session asks for it every step.
#pragma once

#include <cstdint>

struct TerrainSample;

inline constexpr float kCavesBelowSurfaceBlocks = 4.0f;  // the feet this far under the surface
inline constexpr float kCavesBelowY = 44.0f;
inline constexpr float kNightMusicFromY = 48.0f;

std::uint8_t ChooseBiomeTrack(const TerrainSample& column, float feetY, bool night);

// The zone biomes of the open sea (the deep ocean and the abyssal trench).
bool IsDeepSeaBiome(std::uint8_t biome);
