#include "worldgen/noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The first steps of the shuffle, worked by hand from s = s * 1664525 + 1013904223:
// entry n is final once step n has run, since later steps only touch lower entries.
TEST(NoisePermutation, SeedZeroStillShufflesAndRepeats)
{
    NoisePermutation table{};
    SeedSimplexPermutation(table, 0);
    std::uint32_t s = 0;
    s = s * 1664525u + 1013904223u;
    const std::uint32_t first = s % 256u;
    EXPECT_EQ(first, 95u);
    EXPECT_EQ(table[255], first);
    s = s * 1664525u + 1013904223u;
    const std::uint32_t second = s % 255u;
    // Step 254 swaps entry 254 with entry `second`, which still holds its own value
    // unless it is the entry the first step changed.
    EXPECT_EQ(table[254], second == 95u ? 255u : second);

    int moved = 0;
    std::array<int, 256> seen{};
    for (int i = 0; i < 256; ++i) {
        moved += table[i] != i ? 1 : 0;
        ++seen[table[i]];
        EXPECT_EQ(table[256 + i], table[i]);
    }
    EXPECT_GT(moved, 200);
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
}

TEST(NoisePermutation, SeedsGiveDifferentTables)
{
    const std::int32_t seeds[] = {0, 1, -1, std::numeric_limits<std::int32_t>::max(),
                                  std::numeric_limits<std::int32_t>::min()};
    for (std::int32_t a : seeds) {
        for (std::int32_t b : seeds) {
            if (a == b) continue;
            NoisePermutation ta{};
            NoisePermutation tb{};
            SeedSimplexPermutation(ta, a);
            SeedSimplexPermutation(tb, b);
            EXPECT_NE(ta, tb) << a << " " << b;
        }
    }
}

TEST(SimplexNoise, StaysInRangeVariesAndIsZeroAtTheOrigin)
{
    const WorldGenerator generator(12345);
    EXPECT_EQ(SimplexNoise2D(generator, 0.0f, 0.0f), 0.0f);
    EXPECT_EQ(SimplexNoise3D(generator, 0.0f, 0.0f, 0.0f), 0.0f);
    float lo2 = 0.0f, hi2 = 0.0f, lo3 = 0.0f, hi3 = 0.0f, loR = 1.0f, hiR = 0.0f;
    for (int i = -200; i < 200; ++i) {
        for (int j = -50; j < 50; ++j) {
            const float x = static_cast<float>(i) * 0.173f;
            const float y = static_cast<float>(j) * 0.291f;
            const float n2 = SimplexNoise2D(generator, x, y);
            const float n3 = SimplexNoise3D(generator, x, y, x * 0.5f - y);
            const float f = FractalNoise2D(generator, x, y, 4, 2.0f, 0.5f);
            const float r = RidgedNoise2D(generator, x, y);
            lo2 = std::min(lo2, n2), hi2 = std::max(hi2, n2);
            lo3 = std::min(lo3, n3), hi3 = std::max(hi3, n3);
            loR = std::min(loR, r), hiR = std::max(hiR, r);
            ASSERT_LE(std::fabs(n2), 1.01f);
            ASSERT_LE(std::fabs(n3), 1.01f);
            ASSERT_LE(std::fabs(f), 1.01f);
            ASSERT_GE(r, 0.0f);
            ASSERT_LE(r, 1.0f);
        }
    }
    // Real noise uses most of its range; a constant or tiny output would not.
    EXPECT_LT(lo2, -0.7f);
    EXPECT_GT(hi2, 0.7f);
    EXPECT_LT(lo3, -0.6f);
    EXPECT_GT(hi3, 0.6f);
    EXPECT_LT(loR, 0.3f);
    EXPECT_GT(hiR, 0.7f);
}

TEST(SimplexNoise, NegativeCoordinatesAreNotAMirror)
{
    const WorldGenerator generator(7);
    int same = 0;
    for (int i = 1; i < 100; ++i) {
        const float x = static_cast<float>(i) * 0.37f;
        same += SimplexNoise2D(generator, x, 0.5f) == SimplexNoise2D(generator, -x, 0.5f) ? 1 : 0;
    }
    EXPECT_LT(same, 5);
}

TEST(SimplexNoise, OneOctaveFractalIsThePlainNoise)
{
    const WorldGenerator generator(99);
    for (int i = 0; i < 50; ++i) {
        const float x = static_cast<float>(i) * 1.3f - 20.0f;
        EXPECT_EQ(FractalNoise2D(generator, x, 3.0f, 1, 2.0f, 0.5f), SimplexNoise2D(generator, x, 3.0f));
        // Two octaves: (n(x) + 0.5 n(2x)) / 1.5.
        const float two = (SimplexNoise2D(generator, x, 3.0f) + SimplexNoise2D(generator, x * 2.0f, 6.0f) * 0.5f) / 1.5f;
        EXPECT_FLOAT_EQ(FractalNoise2D(generator, x, 3.0f, 2, 2.0f, 0.5f), two);
    }
}

// The four-point noises are the one-point noises bit for bit: at points spread over both signs
// and far from the origin, on the lattice, and where two offsets tie.
TEST(SimplexNoise, FourPointNoiseEqualsTheOnePointNoise)
{
    const WorldGenerator generator(20261);
    std::uint32_t state = 12345u;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;  // 0..1
    };
    for (int round = 0; round < 4000; ++round) {
        NoiseLanes x{}, y{}, z{};
        const float scale = round % 3 == 0 ? 4.0f : (round % 3 == 1 ? 3000.0f : 2.0e6f);
        for (int lane = 0; lane < 4; ++lane) {
            x[lane] = (next() - 0.5f) * scale;
            y[lane] = (next() - 0.5f) * scale;
            z[lane] = (next() - 0.5f) * scale;
        }
        if (round % 5 == 0) {
            x[1] = std::floor(x[1]);  // on the lattice
            y[1] = std::floor(y[1]);
            z[1] = std::floor(z[1]);
            y[2] = x[2];  // two offsets tie
            z[3] = y[3];
        }
        const NoiseLanes four = SimplexNoise3DFour(generator, x, y, z);
        NoiseBatch plane;
        std::array<int, 4> flatHandles{};
        for (int lane = 0; lane < 4; ++lane) flatHandles[lane] = plane.Simplex(x[lane], y[lane]);
        plane.Run(generator);
        for (int lane = 0; lane < 4; ++lane) {
            const float one = SimplexNoise3D(generator, x[lane], y[lane], z[lane]);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(four[lane]), std::bit_cast<std::uint32_t>(one))
                << x[lane] << ", " << y[lane] << ", " << z[lane];
            const float flat = SimplexNoise2D(generator, x[lane], y[lane]);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(plane[flatHandles[lane]]), std::bit_cast<std::uint32_t>(flat))
                << x[lane] << ", " << y[lane];
        }
    }
}

// The octaves, sampled four at a time, still sum to exactly what adding the one-point noise
// octave by octave gives: with fewer octaves than lanes, a full set, and one past it.
TEST(FractalNoise, OctavesInLanesSumAsOneAtATime)
{
    const WorldGenerator generator(20261);
    const std::array<std::array<float, 2>, 4> points = {{{0.0f, 0.0f}, {-1234.5f, 77.25f}, {0.0031f, -0.0007f},
                                                         {9.0e5f, -4.4e5f}}};
    for (int octaves = 1; octaves <= 6; ++octaves) {
        for (const auto& [x, y] : points) {
            float frequency = 1.0f;
            float amplitude = 1.0f;
            float sum = 0.0f;
            float norm = 0.0f;
            for (int octave = 0; octave < octaves; ++octave) {
                sum += SimplexNoise2D(generator, x * frequency, y * frequency) * amplitude;
                norm += amplitude;
                frequency *= 2.0f;
                amplitude *= 0.5f;
            }
            ASSERT_EQ(std::bit_cast<std::uint32_t>(FractalNoise2D(generator, x, y, octaves, 2.0f, 0.5f)),
                      std::bit_cast<std::uint32_t>(sum / norm))
                << octaves << " octaves at " << x << ", " << y;
        }
    }
    EXPECT_EQ(FractalNoise2D(generator, 3.0f, 4.0f, 0, 2.0f, 0.5f), 0.0f);
}

// Noises asked of one batch share lane groups, an octave run straddling two of them, and each
// still equals its own function bit for bit, the plain simplex value included.
TEST(NoiseBatch, PackedNoisesEqualTheirOwnFunctions)
{
    const WorldGenerator generator(20261);
    struct Ask {
        float x, y;
        int octaves;  // 0: the plain simplex value
    };
    const std::array<Ask, 10> asks = {{{0.0f, 0.0f, 2},
                                      {-1234.5f, 77.25f, 3},
                                      {0.0031f, -0.0007f, 0},
                                      {9.0e5f, -4.4e5f, 5},
                                      {17.3f, -41.1f, 4},
                                      {-0.5f, 0.5f, 0},
                                      {3.0f, 3.0f, 1},
                                      {211.0f, -87.0f, 3},
                                      {-6007.0f, 401.0f, 2},
                                      {0.37f, -12.5f, NoiseBatch::kMaxOctaves}}};
    for (int round = 0; round < 50; ++round) {
        const float shift = static_cast<float>(round) * 13.37f;
        NoiseBatch batch;
        std::array<int, asks.size()> handles{};
        for (std::size_t n = 0; n < asks.size(); ++n) {
            const Ask& a = asks[n];
            handles[n] = a.octaves == 0 ? batch.Simplex(a.x + shift, a.y - shift)
                                        : batch.Fractal(a.x + shift, a.y - shift, a.octaves);
        }
        batch.Run(generator);
        for (std::size_t n = 0; n < asks.size(); ++n) {
            const Ask& a = asks[n];
            const float alone = a.octaves == 0 ? SimplexNoise2D(generator, a.x + shift, a.y - shift)
                                               : FractalNoise2D(generator, a.x + shift, a.y - shift, a.octaves, 2.0f, 0.5f);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(batch[handles[n]]), std::bit_cast<std::uint32_t>(alone))
                << "noise " << n << " round " << round;
        }
    }
}

}  // namespace
