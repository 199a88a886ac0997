// Four block columns at a time for the deep pass: the lane types, loads and stores, the
// comparisons packed to bits and bytes, and the blend every lattice field is read with.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace deep_lanes {

// The block columns of a section's row.
inline constexpr int kEdge = 32;

// Four block columns at a time, each lane doing what the one-column loop did, operation for
// operation, so every float and block comes out the same.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = std::int32_t __attribute__((vector_size(16)));
inline constexpr int kLanes = 4;

inline Float4 Load4(const float* from)
{
    Float4 v;
    std::memcpy(&v, from, sizeof v);
    return v;
}
inline void Store4(float* to, Float4 v) { std::memcpy(to, &v, sizeof v); }
// |v| in every lane: the sign bit cleared, as fabs does.
inline Float4 Magnitude4(Float4 v)
{
    Int4 bits;
    std::memcpy(&bits, &v, sizeof bits);
    bits &= 0x7FFFFFFF;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
inline Float4 Splat4(float v) { return Float4{v, v, v, v}; }
// The lesser and the greater of a and b in every lane.
inline Float4 Min4(Float4 a, Float4 b)
{
#if defined(__SSE2__)
    return _mm_min_ps(a, b);
#else
    return a < b ? a : b;
#endif
}
inline Float4 Max4(Float4 a, Float4 b)
{
#if defined(__SSE2__)
    return _mm_max_ps(a, b);
#else
    return a < b ? b : a;
#endif
}
inline Int4 Splat4(std::int32_t v) { return Int4{v, v, v, v}; }
// One row of block columns as eight groups of four lanes.
using RowLanes = std::array<Int4, kEdge / kLanes>;

// The row's lanes (each 0..255) as its 32 bytes, lane order kept; made in its callers' loops.
__attribute__((always_inline)) inline void PackRow(const RowLanes& lanes, std::uint8_t* out)
{
#if defined(__SSE2__)
    for (int half = 0; half < 2; ++half) {
        __m128i v[4];
        std::memcpy(v, lanes.data() + 4 * half, sizeof v);
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(v[0], v[1]), _mm_packs_epi32(v[2], v[3]));
        std::memcpy(out + 16 * half, &bytes, sizeof bytes);
    }
#else
    for (int x = 0; x < kEdge; ++x) out[x] = static_cast<std::uint8_t>(lanes[x / kLanes][x % kLanes]);
#endif
}

// Byte i of entry b is 0xFF where bit i of b is set.
inline constexpr std::array<std::uint64_t, 256> kByteMasks = [] {
    std::array<std::uint64_t, 256> masks{};
    for (std::uint32_t b = 0; b < 256; ++b) {
        for (int i = 0; i < 8; ++i) masks[b] |= ((b >> i) & 1u) != 0 ? 0xFFull << (8 * i) : 0;
    }
    return masks;
}();
// a + (b - a) * t in every lane: the blend every field is read with. At t 0 that is a itself
// (but for the sign of a zero, which no comparison of a field sees).
__attribute__((always_inline)) inline void Blend(const float* a, const float* b, float t, float* out)
{
    if (t == 0.0f) {
        std::memcpy(out, a, kEdge * sizeof(float));
        return;
    }
    const Float4 t4 = Splat4(t);
    // Unrolled: the blend is read for every flag and layer of every row, and its loop's own
    // counting cost as much as the blend.
#pragma GCC unroll 8
    for (int x = 0; x < kEdge; x += kLanes) {
        const Float4 low = Load4(a + x);
        Store4(out + x, low + (Load4(b + x) - low) * t4);
    }
}

// Bit l set where lane l is true.
inline std::uint32_t LaneBits(Int4 lanes)
{
#if defined(__SSE2__)
    __m128 v;
    std::memcpy(&v, &lanes, sizeof v);
    return static_cast<std::uint32_t>(_mm_movemask_ps(v));
#else
    std::uint32_t bits = 0;
    for (int l = 0; l < kLanes; ++l) bits |= static_cast<std::uint32_t>(lanes[l] != 0) << l;
    return bits;
#endif
}


}  // namespace deep_lanes
