#include <algorithm>
#include <memory>
#include <mutex>

#include "world/world.h"

void World::SetLegacyKeys(std::vector<std::uint64_t>& keys)
{
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    auto list = std::make_shared<const std::vector<std::uint64_t>>(std::move(keys));
    keys.clear();
    ChunkJobPool& pool = streaming.jobPool;
    GenerationParams params;
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        params = pool.params;
    }
    params.legacyCellKeys = std::move(list);
    // The World's own generator answers like the workers', so it is made from the same parameters.
    if (pool.makeColumnSource) generator = pool.makeColumnSource(params);
    SetChunkJobGenerationParams(pool, params);
    // Every column is weighed again under the new list.
    streaming.centreCx = kUnknownCentre;
    streaming.centreCz = kUnknownCentre;
    streaming.wantedColumns.clear();
}

const std::vector<std::uint64_t>& World::LegacyKeys() const
{
    static const std::vector<std::uint64_t> kNone;
    const std::shared_ptr<const std::vector<std::uint64_t>>& list = streaming.jobPool.params.legacyCellKeys;
    return list != nullptr ? *list : kNone;
}
