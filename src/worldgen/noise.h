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

    // The handle of FractalNoise2D(x, y, octaves, 2, 0.5) in this batch.
    int Fractal(float x, float y, int octaves) { return Add(x, y, octaves, false); }
    // The handle of SimplexNoise2D(x, y).
    int Simplex(float x, float y) { return Add(x, y, 1, true); }
    // Makes every value asked for so far.
    void Run(const WorldGenerator& generator);
    float operator[](int handle) const { return values_[handle]; }

private:
    int Add(float x, float y, int octaves, bool plain)
    {
        const int handle = noises_++;
        first_[handle] = static_cast<std::uint8_t>(lanes_);
        octaves_[handle] = static_cast<std::uint8_t>(octaves);
        plain_[handle] = plain;
        // The running frequency and amplitude step as FractalNoise2D steps them.
        float frequency = 1.0f;
        float amplitude = 1.0f;
        for (int octave = 0; octave < octaves; ++octave) {
            x_[lanes_] = x * frequency;
            y_[lanes_] = y * frequency;
            amplitude_[lanes_] = amplitude;
            ++lanes_;
            frequency *= 2.0f;
            amplitude *= 0.5f;
        }
        return handle;
    }

    std::array<float, kMaxLanes> x_{};
    std::array<float, kMaxLanes> y_{};
    std::array<float, kMaxLanes> amplitude_{};
    std::array<std::uint8_t, kMaxNoises> first_{};
    std::array<std::uint8_t, kMaxNoises> octaves_{};
    std::array<bool, kMaxNoises> plain_{};
    std::array<float, kMaxNoises> values_{};
    int noises_ = 0;
    int lanes_ = 0;
};
