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
// Octaves summed at doubling frequency and halving amplitude (callers pass 2 and 0.5), about -1..1.
float FractalNoise2D(const WorldGenerator& generator, float x, float y, int octaves, float lacunarity, float gain);
// Three weighted ridge octaves, 0..1.
float RidgedNoise2D(const WorldGenerator& generator, float x, float y);

// Noises of one place asked for first and made together: their octaves share the lanes of
// the four-point calls, so a sampler pays for full calls instead of half-empty ones. Each
// value equals the one-noise function's (FractalNoise2D with 2 and 0.5, or SimplexNoise2D).
class NoiseBatch {
public:
    static constexpr int kMaxNoises = 12;
    static constexpr int kMaxLanes = 40;
    static constexpr int kMaxOctaves = 8;

    // The handle of FractalNoise2D(x, y, octaves, 2, 0.5) in this batch, octaves 1..kMaxOctaves.
    __attribute__((always_inline)) int Fractal(float x, float y, int octaves) { return Add(x, y, octaves, octaves); }
    // The handle of SimplexNoise2D(x, y): one lane, its value taken as it is (no sum to turn a
    // negative zero positive).
    __attribute__((always_inline)) int Simplex(float x, float y) { return Add(x, y, 1, kPlain); }
    // Makes every value asked for so far.
    void Run(const WorldGenerator& generator);
    __attribute__((always_inline)) float operator[](int handle) const { return values_[handle]; }

private:
    // The frequency of each octave as FractalNoise2D steps it, doubling from 1: powers of two,
    // so each product is the one the running frequency gives.
    static constexpr float kOctaveFrequency[kMaxOctaves] = {1, 2, 4, 8, 16, 32, 64, 128};
    // The octave count of a plain simplex value.
    static constexpr std::uint8_t kPlain = 0;

    // Plain arrays and forced inlining here and in the noise functions: a sampler asks for its
    // noises per column, and the checked test build, which inlines no helper called twice, would
    // otherwise make a call for every lane read.
    __attribute__((always_inline)) int Add(float x, float y, int lanes, int octaves)
    {
        const int handle = noises_++;
        first_[handle] = static_cast<std::uint8_t>(lanes_);
        octaves_[handle] = static_cast<std::uint8_t>(octaves);
        for (int octave = 0; octave < lanes; ++octave) {
            x_[lanes_] = x * kOctaveFrequency[octave];
            y_[lanes_] = y * kOctaveFrequency[octave];
            ++lanes_;
        }
        return handle;
    }

    // Only what was asked for is written: Run zeroes the lanes past the last octave in its
    // last group of four, and the other entries are never read.
    float x_[kMaxLanes];
    float y_[kMaxLanes];
    std::uint8_t first_[kMaxNoises];
    std::uint8_t octaves_[kMaxNoises];
    float values_[kMaxNoises];
    int noises_ = 0;
    int lanes_ = 0;
};
