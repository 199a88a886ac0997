// Drawers get a sculpted weapon's model through a cache keyed by the base model and the cuts'
// text, built once per key.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/vector_math.h"
#include "models/assets/held_model.h"
#include "models/draw/sculpt_cuts.h"

class IRenderDevice;
struct ModelLibrary;

// The cache is emptied when a new key arrives while it holds more than this many entries.
inline constexpr std::size_t kSculptCacheLimit = 256;

// A sculpted model in the library and where its voxel origin lies from the base model's.
struct SculptCacheEntry {
    std::uint16_t model = 0xFFFF;
    Vector3 offset{0.0f, 0.0f, 0.0f};
};

// The sculpted models by key: the base model id in decimal, ':', the encoded cuts. The
// generated models are freed from the library when the cache is emptied, so a long game
// with many sculptures keeps a bounded number of them.
struct SculptCache {
    std::unordered_map<std::string, SculptCacheEntry> entries;
};

// The placement drawn with the sculpted model (made once per key, uploaded at once when a
// device is given), grip and tip moved with it; the placement itself without cuts or model,
// or for cuts the forge could not have made on that model.
HeldModel SculptedModel(SculptCache& cache, ModelLibrary& library, IRenderDevice* device, const HeldModel& placement,
                        const std::vector<SculptCut>& cuts);
