/*
 * Swaps a held weapon's placement for one that draws its sculpted model. A request without cuts or
 * a model passes straight through; a known key is answered from the cache. An unknown key has its
 * cuts checked, the cache emptied if it has outgrown its limit, and the model built and registered
 * before the entry is stored. Hits and misses then share the same last step, which moves grip and
 * tip.
 */
#include "models/draw/sculpted_weapons.h"

#include <algorithm>
#include <string>

#include "models/model_library.h"

namespace {

void FreeCachedModels(SculptCache& cache, ModelLibrary& library, IRenderDevice* device)
{
    std::vector<std::uint16_t> ids;
    ids.reserve(cache.entries.size());
    for (const auto& [key, entry] : cache.entries)
        ids.push_back(entry.model);
    // Sorting puts equal ids side by side for unique, so an id held by two entries is freed once.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (std::uint16_t id : ids)
        library.FreeGenerated(id, device);
    cache.entries.clear();
}

}  // namespace

HeldModel SculptedModel(SculptCache& cache, ModelLibrary& library, IRenderDevice* device, const HeldModel& placement,
                        const std::vector<SculptCut>& cuts)
{
    if (cuts.empty() || placement.model == kNoModel)
        return placement;
    std::string key = std::to_string(placement.model) + ":" + EncodeSculptCuts(cuts);
    auto found = cache.entries.find(key);
    if (found == cache.entries.end()) {
        const VoxelModel* base = library.GetModel(placement.model);
        // Cuts the forge could not have made (a peer's or a damaged save's) draw the plain weapon.
        if (base == nullptr || !IsSculptBuildable(*base, cuts))
            return placement;
        // The test comes before the insertion, so the cache can reach 257 entries; the next new
        // key frees them all.
        if (cache.entries.size() > kSculptCacheLimit)
            FreeCachedModels(cache, library, device);
        SculptCacheEntry entry;
        VoxelModel sculpted;
        ApplySculptCuts(sculpted, *base, cuts, entry.offset);
        entry.model = library.AddGenerated("sculpt" + std::to_string(cache.entries.size()) + "_" + key, sculpted);
        if (device != nullptr)
            library.UploadPending(device);
        found = cache.entries.emplace(std::move(key), entry).first;
    }
    HeldModel result = placement;
    const SculptCacheEntry& entry = found->second;
    result.model = entry.model;
    result.grip = {placement.grip.x + entry.offset.x, placement.grip.y + entry.offset.y,
                   placement.grip.z + entry.offset.z};
    result.tip = {placement.tip.x + entry.offset.x, placement.tip.y + entry.offset.y, placement.tip.z + entry.offset.z};
    return result;
}
