#pragma once

#include <array>
#include <cstdint>

#include "worldgen/world_generator.h"

// Seeded simplex noise. Every function reads only the generator's permutation and
// allocates nothing; results are deterministic floats.

// Shuffles 0..255 with a linear congruential sequence from the seed, then repeats them.
void SeedSimplexPermutation(NoisePermutation& table, std::int32_t seed);

// About -1..1.
float SimplexNoise2D(const WorldGenerator& generator, float x, float y);
float SimplexNoise3D(const WorldGenerator& generator, float x, float y, float z);
// SimplexNoise3D at four points at once, each value exactly the one-point function's.
using NoiseLanes = std::array<float, 4>;
NoiseLanes SimplexNoise3DFour(const WorldGenerator& generator, const NoiseLanes& x, const NoiseLanes& y,
                              const NoiseLanes& z);
// SimplexNoise2D at four points at once, each value exactly the one-point function's.
NoiseLanes SimplexNoise2DFour(const WorldGenerator& generator, const NoiseLanes& x, const NoiseLanes& y);
// Octaves summed at doubling frequency and halving amplitude (callers pass 2 and 0.5), about -1..1.
float FractalNoise2D(const WorldGenerator& generator, float x, float y, int octaves, float lacunarity, float gain);
// Three weighted ridge octaves, 0..1.
float RidgedNoise2D(const WorldGenerator& generator, float x, float y);
