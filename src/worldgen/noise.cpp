#include "worldgen/noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

constexpr std::uint32_t kLcgMultiplier = 1664525u;
constexpr std::uint32_t kLcgIncrement = 1013904223u;

constexpr float kSkew2 = 0.36602542f;
constexpr float kUnskew2 = 0.21132487f;
constexpr float kTwiceUnskew2 = 0.42264974f;
constexpr float kScale2 = 70.0f;

constexpr float kSkew3 = 1.0f / 3.0f;
constexpr float kUnskew3 = 1.0f / 6.0f;
constexpr float kScale3 = 32.0f;

constexpr float kRidgedLacunarity = 2.03f;
constexpr float kRidgedGain = 0.4f;
constexpr float kRidgedWeighting = 1.8f;

// Floor by truncation, corrected for negatives.
inline int FastFloor(float v)
{
    const int i = static_cast<int>(v);
    return v < static_cast<float>(i) ? i - 1 : i;
}

// The gradients as coefficients, so a corner's value takes no branch on its hash:
// eight directions in the plane, twelve edges of the cube in space. A coefficient of 0
// adds only a zero, so each sum equals the two-term one it stands for.
struct Gradient2 {
    float x, y;
};
constexpr Gradient2 kGradients2[8] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};

struct Gradient3 {
    float x, y, z;
};
constexpr Gradient3 kGradients3[12] = {{1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {1, 0, 1},  {-1, 0, 1},
                                       {1, 0, -1}, {-1, 0, -1}, {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1}};

// A corner outside its reach (t <= 0) gives nothing.
inline float Corner2(float t, int hash, float x, float y)
{
    const Gradient2& g = kGradients2[hash & 7];
    const float reach = t > 0.0f ? t : 0.0f;
    const float t2 = reach * reach;
    return t2 * t2 * (g.x * x + g.y * y);
}

__attribute__((always_inline)) inline float Corner3(float t, int hash, float x, float y, float z)
{
    const Gradient3& g = kGradients3[hash % 12];
    const float reach = t > 0.0f ? t : 0.0f;
    const float t2 = reach * reach;
    return t2 * t2 * (g.x * x + g.y * y + g.z * z);
}

}  // namespace

void SeedSimplexPermutation(NoisePermutation& table, std::int32_t seed)
{
    for (int i = 0; i < 256; ++i) {
        table[i] = static_cast<std::uint8_t>(i);
    }
    std::uint32_t s = static_cast<std::uint32_t>(seed);
    for (std::uint32_t n = 255; n >= 1; --n) {
        s = s * kLcgMultiplier + kLcgIncrement;
        const std::uint32_t j = s % (n + 1u);
        std::swap(table[n], table[j]);
    }
    for (int i = 0; i < 256; ++i) {
        table[256 + i] = table[i];
    }
}

float SimplexNoise2D(const WorldGenerator& generator, float x, float y)
{
    const std::uint8_t* p = generator.permutation.data();
    const float s = (x + y) * kSkew2;
    const int i = FastFloor(x + s);
    const int j = FastFloor(y + s);
    const float t = static_cast<float>(i + j) * kUnskew2;
    const float x0 = x - (static_cast<float>(i) - t);
    const float y0 = y - (static_cast<float>(j) - t);

    const int i1 = x0 > y0 ? 1 : 0;
    const int j1 = 1 - i1;
    const float x1 = x0 - static_cast<float>(i1) + kUnskew2;
    const float y1 = y0 - static_cast<float>(j1) + kUnskew2;
    const float x2 = x0 - 1.0f + kTwiceUnskew2;
    const float y2 = y0 - 1.0f + kTwiceUnskew2;

    const int ii = i & 255;
    const int jj = j & 255;
    const int g0 = p[ii + p[jj]];
    const int g1 = p[ii + i1 + p[jj + j1]];
    const int g2 = p[ii + 1 + p[jj + 1]];

    const float n0 = Corner2(0.5f - x0 * x0 - y0 * y0, g0, x0, y0);
    const float n1 = Corner2(0.5f - x1 * x1 - y1 * y1, g1, x1, y1);
    const float n2 = Corner2(0.5f - x2 * x2 - y2 * y2, g2, x2, y2);
    return kScale2 * (n0 + n1 + n2);
}

float SimplexNoise3D(const WorldGenerator& generator, float x, float y, float z)
{
    const std::uint8_t* p = generator.permutation.data();
    const float s = (x + y + z) * kSkew3;
    const int i = FastFloor(x + s);
    const int j = FastFloor(y + s);
    const int k = FastFloor(z + s);
    const float t = static_cast<float>(i + j + k) * kUnskew3;
    const float x0 = x - (static_cast<float>(i) - t);
    const float y0 = y - (static_cast<float>(j) - t);
    const float z0 = z - (static_cast<float>(k) - t);

    // The simplex corners from the ranking of the offsets, without a branch: the second
    // corner steps along the largest offset, the third along the two largest.
    const bool xy = x0 >= y0;
    const bool yz = y0 >= z0;
    const bool xz = x0 >= z0;
    const int i1 = xy && xz;
    const int j1 = !xy && yz;
    const int k1 = !yz && !xz;
    const int i2 = xy || xz;
    const int j2 = !xy || yz;
    const int k2 = !yz || !xz;

    const float x1 = x0 - static_cast<float>(i1) + kUnskew3;
    const float y1 = y0 - static_cast<float>(j1) + kUnskew3;
    const float z1 = z0 - static_cast<float>(k1) + kUnskew3;
    const float x2 = x0 - static_cast<float>(i2) + 2.0f * kUnskew3;
    const float y2 = y0 - static_cast<float>(j2) + 2.0f * kUnskew3;
    const float z2 = z0 - static_cast<float>(k2) + 2.0f * kUnskew3;
    const float x3 = x0 - 1.0f + 3.0f * kUnskew3;
    const float y3 = y0 - 1.0f + 3.0f * kUnskew3;
    const float z3 = z0 - 1.0f + 3.0f * kUnskew3;

    const int ii = i & 255;
    const int jj = j & 255;
    const int kk = k & 255;
    const int g0 = p[ii + p[jj + p[kk]]];
    const int g1 = p[ii + i1 + p[jj + j1 + p[kk + k1]]];
    const int g2 = p[ii + i2 + p[jj + j2 + p[kk + k2]]];
    const int g3 = p[ii + 1 + p[jj + 1 + p[kk + 1]]];

    const float n0 = Corner3(0.6f - x0 * x0 - y0 * y0 - z0 * z0, g0, x0, y0, z0);
    const float n1 = Corner3(0.6f - x1 * x1 - y1 * y1 - z1 * z1, g1, x1, y1, z1);
    const float n2 = Corner3(0.6f - x2 * x2 - y2 * y2 - z2 * z2, g2, x2, y2, z2);
    const float n3 = Corner3(0.6f - x3 * x3 - y3 * y3 - z3 * z3, g3, x3, y3, z3);
    return kScale3 * (n0 + n1 + n2 + n3);
}

namespace {

// Four lanes of the same arithmetic: each lane's additions, products and comparisons are the
// single-precision operations of the one-point function, in its order, so every value is equal.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = std::int32_t __attribute__((vector_size(16)));

Float4 ToFloat(Int4 v) { return __builtin_convertvector(v, Float4); }

// Truncation, then one down where that rounded up (negative values), as FastFloor.
Int4 FastFloor4(Float4 v)
{
    const Int4 i = __builtin_convertvector(v, Int4);
    return i + (v < ToFloat(i));  // a true comparison is -1
}

Int4 Ones(Int4 mask) { return mask & 1; }

// The gradient of every permutation value (0..255), as the x, y, z of four floats: one load
// per lane instead of a division and three scattered reads.
struct GradientRows3 {
    float rows[256][4];
};
constexpr GradientRows3 kGradientRows3 = [] {
    GradientRows3 table{};
    for (int hash = 0; hash < 256; ++hash) {
        const Gradient3& g = kGradients3[hash % 12];
        table.rows[hash][0] = g.x;
        table.rows[hash][1] = g.y;
        table.rows[hash][2] = g.z;
    }
    return table;
}();

__attribute__((always_inline)) inline Float4 GradientRow3(int hash)
{
    Float4 row;
    std::memcpy(&row, kGradientRows3.rows[hash], sizeof row);
    return row;
}

// The gradients of a corner in the four lanes, read straight from the permutation values.
struct Gradients3 {
    Float4 x, y, z;
};

__attribute__((always_inline)) inline Gradients3 SplitRows3(const Float4 (&rows)[4])
{
    // Four rows of x, y, z to the x, y and z of each lane.
    const Float4 xy01 = __builtin_shufflevector(rows[0], rows[1], 0, 4, 1, 5);
    const Float4 xy23 = __builtin_shufflevector(rows[2], rows[3], 0, 4, 1, 5);
    const Float4 zw01 = __builtin_shufflevector(rows[0], rows[1], 2, 6, 3, 7);
    const Float4 zw23 = __builtin_shufflevector(rows[2], rows[3], 2, 6, 3, 7);
    return {__builtin_shufflevector(xy01, xy23, 0, 1, 4, 5), __builtin_shufflevector(xy01, xy23, 2, 3, 6, 7),
            __builtin_shufflevector(zw01, zw23, 0, 1, 4, 5)};
}

Float4 Corner4(Float4 t, const Gradients3& g, Float4 x, Float4 y, Float4 z)
{
    const Float4 zero = {0.0f, 0.0f, 0.0f, 0.0f};
    const Float4 reach = t > zero ? t : zero;
    const Float4 t2 = reach * reach;
    return t2 * t2 * (g.x * x + g.y * y + g.z * z);
}

__attribute__((always_inline)) inline Float4 Load(const NoiseLanes& v)
{
    static_assert(sizeof(NoiseLanes) == sizeof(Float4));
    Float4 lanes;
    std::memcpy(&lanes, &v, sizeof lanes);
    return lanes;
}

}  // namespace

NoiseLanes SimplexNoise3DFour(const WorldGenerator& generator, const NoiseLanes& xs, const NoiseLanes& ys,
                              const NoiseLanes& zs)
{
    const std::uint8_t* p = generator.permutation.data();
    const Float4 x = Load(xs);
    const Float4 y = Load(ys);
    const Float4 z = Load(zs);
    const Float4 s = (x + y + z) * kSkew3;
    const Int4 i = FastFloor4(x + s);
    const Int4 j = FastFloor4(y + s);
    const Int4 k = FastFloor4(z + s);
    const Float4 t = ToFloat(i + j + k) * kUnskew3;
    const Float4 x0 = x - (ToFloat(i) - t);
    const Float4 y0 = y - (ToFloat(j) - t);
    const Float4 z0 = z - (ToFloat(k) - t);

    const Int4 xy = x0 >= y0;
    const Int4 yz = y0 >= z0;
    const Int4 xz = x0 >= z0;
    const Int4 i1 = Ones(xy & xz);
    const Int4 j1 = Ones(~xy & yz);
    const Int4 k1 = Ones(~yz & ~xz);
    const Int4 i2 = Ones(xy | xz);
    const Int4 j2 = Ones(~xy | yz);
    const Int4 k2 = Ones(~yz | ~xz);

    const Float4 x1 = x0 - ToFloat(i1) + kUnskew3;
    const Float4 y1 = y0 - ToFloat(j1) + kUnskew3;
    const Float4 z1 = z0 - ToFloat(k1) + kUnskew3;
    const Float4 x2 = x0 - ToFloat(i2) + 2.0f * kUnskew3;
    const Float4 y2 = y0 - ToFloat(j2) + 2.0f * kUnskew3;
    const Float4 z2 = z0 - ToFloat(k2) + 2.0f * kUnskew3;
    const Float4 x3 = x0 - 1.0f + 3.0f * kUnskew3;
    const Float4 y3 = y0 - 1.0f + 3.0f * kUnskew3;
    const Float4 z3 = z0 - 1.0f + 3.0f * kUnskew3;

    Float4 rows0[4], rows1[4], rows2[4], rows3[4];
    for (int lane = 0; lane < 4; ++lane) {
        const int ii = i[lane] & 255;
        const int jj = j[lane] & 255;
        const int kk = k[lane] & 255;
        rows0[lane] = GradientRow3(p[ii + p[jj + p[kk]]]);
        rows1[lane] = GradientRow3(p[ii + i1[lane] + p[jj + j1[lane] + p[kk + k1[lane]]]]);
        rows2[lane] = GradientRow3(p[ii + i2[lane] + p[jj + j2[lane] + p[kk + k2[lane]]]]);
        rows3[lane] = GradientRow3(p[ii + 1 + p[jj + 1 + p[kk + 1]]]);
    }

    const Float4 n0 = Corner4(0.6f - x0 * x0 - y0 * y0 - z0 * z0, SplitRows3(rows0), x0, y0, z0);
    const Float4 n1 = Corner4(0.6f - x1 * x1 - y1 * y1 - z1 * z1, SplitRows3(rows1), x1, y1, z1);
    const Float4 n2 = Corner4(0.6f - x2 * x2 - y2 * y2 - z2 * z2, SplitRows3(rows2), x2, y2, z2);
    const Float4 n3 = Corner4(0.6f - x3 * x3 - y3 * y3 - z3 * z3, SplitRows3(rows3), x3, y3, z3);
    const Float4 sum = kScale3 * (n0 + n1 + n2 + n3);
    NoiseLanes values;
    std::memcpy(&values, &sum, sizeof values);
    return values;
}

namespace {

// The plane gradient of every permutation value (0..255) as one x, y pair, loaded whole.
using Float2 = float __attribute__((vector_size(8)));
struct GradientRows2 {
    Gradient2 rows[256];
};
constexpr GradientRows2 kGradientRows2 = [] {
    GradientRows2 table{};
    for (int hash = 0; hash < 256; ++hash) table.rows[hash] = kGradients2[hash & 7];
    return table;
}();

static_assert(sizeof(Gradient2) == sizeof(Float2));

__attribute__((always_inline)) inline Float2 GradientRow2(int hash)
{
    Float2 row;
    std::memcpy(&row, &kGradientRows2.rows[hash], sizeof row);
    return row;
}

// Four lanes' x, y pairs to the x and the y of each lane.
__attribute__((always_inline)) inline void SplitRows2(const Float2 (&rows)[4], Float4& gx, Float4& gy)
{
    const Float4 xy01 = __builtin_shufflevector(rows[0], rows[1], 0, 2, 1, 3);
    const Float4 xy23 = __builtin_shufflevector(rows[2], rows[3], 0, 2, 1, 3);
    gx = __builtin_shufflevector(xy01, xy23, 0, 1, 4, 5);
    gy = __builtin_shufflevector(xy01, xy23, 2, 3, 6, 7);
}

// SimplexNoise2D at four points at once, each lane exactly the one-point function's.
// Made in the loop of each caller: its own call cost a tenth of it.
__attribute__((always_inline)) inline Float4 Simplex2DLanes(const std::uint8_t* p, Float4 x, Float4 y)
{
    const Float4 s = (x + y) * kSkew2;
    const Int4 i = FastFloor4(x + s);
    const Int4 j = FastFloor4(y + s);
    const Float4 t = ToFloat(i + j) * kUnskew2;
    const Float4 x0 = x - (ToFloat(i) - t);
    const Float4 y0 = y - (ToFloat(j) - t);

    const Int4 i1 = Ones(x0 > y0);
    const Int4 j1 = 1 - i1;
    const Float4 x1 = x0 - ToFloat(i1) + kUnskew2;
    const Float4 y1 = y0 - ToFloat(j1) + kUnskew2;
    const Float4 x2 = x0 - 1.0f + kTwiceUnskew2;
    const Float4 y2 = y0 - 1.0f + kTwiceUnskew2;

    Float2 rows0[4], rows1[4], rows2[4];
    for (int lane = 0; lane < 4; ++lane) {
        const int ii = i[lane] & 255;
        const int jj = j[lane] & 255;
        // The middle corner steps along x or along y: p[ii + i1 + p[jj + j1]] from the two reads
        // of the outer corners.
        const int row = p[jj];
        const int nextRow = p[jj + 1];
        rows0[lane] = GradientRow2(p[ii + row]);
        rows1[lane] = GradientRow2(i1[lane] != 0 ? p[ii + 1 + row] : p[ii + nextRow]);
        rows2[lane] = GradientRow2(p[ii + 1 + nextRow]);
    }
    Float4 gx0, gy0, gx1, gy1, gx2, gy2;
    SplitRows2(rows0, gx0, gy0);
    SplitRows2(rows1, gx1, gy1);
    SplitRows2(rows2, gx2, gy2);
    const Float4 zero = {0.0f, 0.0f, 0.0f, 0.0f};
    const auto corner = [&zero](Float4 reach, Float4 gx, Float4 gy, Float4 cx, Float4 cy) {
        reach = reach > zero ? reach : zero;
        const Float4 t2 = reach * reach;
        return t2 * t2 * (gx * cx + gy * cy);
    };
    const Float4 n0 = corner(0.5f - x0 * x0 - y0 * y0, gx0, gy0, x0, y0);
    const Float4 n1 = corner(0.5f - x1 * x1 - y1 * y1, gx1, gy1, x1, y1);
    const Float4 n2 = corner(0.5f - x2 * x2 - y2 * y2, gx2, gy2, x2, y2);
    return kScale2 * (n0 + n1 + n2);
}

}  // namespace


namespace {

// The next `count` octaves (at most four) of a point, one lane each, with the running frequency
// and amplitude stepped on as a sum taken one octave at a time steps them.
struct OctaveLanes {
    Float4 x{};
    Float4 y{};
    float amplitude[4]{};
};

__attribute__((always_inline)) inline OctaveLanes NextOctaves(float x, float y, int count, float lacunarity,
                                                              float gain, float& frequency, float& amplitude)
{
    OctaveLanes lanes;
    float f[4]{};
    for (int lane = 0; lane < count; ++lane) {
        f[lane] = frequency;
        lanes.amplitude[lane] = amplitude;
        frequency *= lacunarity;
        amplitude *= gain;
    }
    // Built in registers: the lanes go straight into the noise without a trip through memory.
    const Float4 frequencies = {f[0], f[1], f[2], f[3]};
    lanes.x = x * frequencies;
    lanes.y = y * frequencies;
    return lanes;
}

}  // namespace

// The octaves are sampled four at a time, one lane each, and summed in their own order.
float FractalNoise2D(const WorldGenerator& generator, float x, float y, int octaves, float lacunarity, float gain)
{
    float frequency = 1.0f;
    float amplitude = 1.0f;
    float sum = 0.0f;
    float norm = 0.0f;
    for (int first = 0; first < octaves; first += 4) {
        const int count = std::min(4, octaves - first);
        const OctaveLanes lanes = NextOctaves(x, y, count, lacunarity, gain, frequency, amplitude);
        const Float4 values = Simplex2DLanes(generator.permutation.data(), lanes.x, lanes.y);
        for (int lane = 0; lane < count; ++lane) {
            sum += values[lane] * lanes.amplitude[lane];
            norm += lanes.amplitude[lane];
        }
    }
    return norm > 0.0f ? sum / norm : 0.0f;
}

float RidgedNoise2D(const WorldGenerator& generator, float x, float y)
{
    float frequency = 1.0f;
    float amplitude = 1.0f;
    const OctaveLanes lanes = NextOctaves(x, y, 3, kRidgedLacunarity, kRidgedGain, frequency, amplitude);
    const Float4 values = Simplex2DLanes(generator.permutation.data(), lanes.x, lanes.y);
    float weight = 1.0f;
    float sum = 0.0f;
    float norm = 0.0f;
    for (int octave = 0; octave < 3; ++octave) {
        const float r = 1.0f - std::fabs(values[octave]);
        const float r2 = r * r;
        sum += r2 * weight * lanes.amplitude[octave];
        norm += lanes.amplitude[octave];
        // The weight of this octave is the one the previous octave left.
        weight = std::fmin(1.0f, r2 * weight * kRidgedWeighting);
    }
    return sum / norm;
}

namespace {

// The amplitude of each octave, halving from 1, and the sum of the first n of them, as
// FractalNoise2D steps and sums them with gain 0.5: both exact in single precision.
struct OctaveWeights {
    float amplitude[NoiseBatch::kMaxOctaves];
    float norm[NoiseBatch::kMaxOctaves + 1];  // the sum of the first n amplitudes
};
constexpr OctaveWeights kOctaves = [] {
    OctaveWeights weights{};
    float amplitude = 1.0f;
    for (int n = 0; n < NoiseBatch::kMaxOctaves; ++n) {
        weights.amplitude[n] = amplitude;
        weights.norm[n + 1] = weights.norm[n] + amplitude;
        amplitude *= 0.5f;
    }
    return weights;
}();

}  // namespace

void NoiseBatch::Run(const WorldGenerator& generator)
{
    // Whole lane groups are read and written: the lanes past the last octave hold zeros.
    for (int lane = lanes_; lane % 4 != 0; ++lane) {
        x_[lane] = 0.0f;
        y_[lane] = 0.0f;
    }
    float lanes[kMaxLanes];
    for (int first = 0; first < lanes_; first += 4) {
        Float4 x;
        Float4 y;
        std::memcpy(&x, x_ + first, sizeof x);
        std::memcpy(&y, y_ + first, sizeof y);
        const Float4 values = Simplex2DLanes(generator.permutation.data(), x, y);
        std::memcpy(lanes + first, &values, sizeof values);
    }
    for (int handle = 0; handle < noises_; ++handle) {
        const float* octaves = lanes + first_[handle];
        if (octaves_[handle] == kPlain) {
            values_[handle] = octaves[0];
            continue;
        }
        float sum = 0.0f;
        for (int octave = 0; octave < octaves_[handle]; ++octave) sum += octaves[octave] * kOctaves.amplitude[octave];
        const float norm = kOctaves.norm[octaves_[handle]];
        values_[handle] = norm > 0.0f ? sum / norm : 0.0f;
    }
}
