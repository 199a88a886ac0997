#pragma once

#include <cstdint>

#include "worldgen/world_generator.h"

// Shared pieces of the river field and the river levels, used by the column sampler.

// A level at or above this means no river.
inline constexpr float kNoRiverLevel = 1e9f;

// The domain warp of a block column, shared by the sampler and the river field.
struct WarpedPoint {
    float q = 0.0f;
    float r = 0.0f;
};
WarpedPoint WarpColumn(const WorldGenerator& generator, float x, float z);

// The river field at a warped point; rivers run where it is near 0.
float RiverFieldAt(const WorldGenerator& generator, const WarpedPoint& warped);

// Gives back the memory of the calling thread's river-level tables. Only the time to make
// the levels again is lost: the next levels asked for fill fresh tables.
void ReleaseRiverCaches();

// The channel level for the averaged land height m along a river course: sea level
// in lowlands, else stepped down in 3.5-block steps.
float ChannelLevelForHeight(float m);
