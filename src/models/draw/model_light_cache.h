// The light of placed models, one entry per block cell, sampled again only when it grows old.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>


inline constexpr std::size_t kModelLightCacheLimit = 131072;  // emptied past this many entries

struct ModelLightEntry {
    float blockLight = 0.0f;  // 0..1
    float skyLight = 1.0f;    // 0..1
    std::uint32_t stamp = 0;  // frame of the last sampling; 0: never sampled
};

// One multiply and shift spread the packed cell's bits; cheaper than a byte-wise hash on the
// pass's ten thousand lookups a frame.
struct CellKeyHash {
    std::size_t operator()(std::uint64_t key) const noexcept
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 17);
    }
};

// Keyed by the cell packed into 64 bits (MakeBlockPosKey).
using ModelLightCache = std::unordered_map<std::uint64_t, ModelLightEntry, CellKeyHash>;
