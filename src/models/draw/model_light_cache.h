#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "core/hash.h"

// The light of placed models, one entry per block cell, sampled again only when it grows old.
inline constexpr std::size_t kModelLightCacheLimit = 131072;  // emptied past this many entries

struct ModelLightEntry {
    float blockLight = 0.0f;  // 0..1
    float skyLight = 1.0f;    // 0..1
    std::uint32_t stamp = 0;  // frame of the last sampling; 0: never sampled
};

// Keyed by the cell packed into 64 bits (MakeBlockPosKey).
using ModelLightCache = std::unordered_map<std::uint64_t, ModelLightEntry, Fnv1aKeyHash>;
