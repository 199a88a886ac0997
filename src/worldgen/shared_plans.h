#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <utility>
#include <vector>

#include "worldgen/plan_inputs.h"
#include "worldgen/shared_river_levels.h"
#include "worldgen/world_generator.h"

// The settlement, dungeon and road plans that every generator of one world hands to the
// others: the first generator that needs a plan makes it, the rest read it. A plan is never
// changed once put on its shelf. A shelf holds the plans of one set of inputs (the
// PlanInputsFingerprint they were made under); a generator with other inputs finds nothing
// there, and the shelf is emptied for the inputs of the next plan put on it.
// It is emptied whole past `Limit` plans, as the generators' own caches are.
template <typename Value, std::size_t Limit>
class SharedPlanShelf {
public:
    // True with `out` set when a plan of `key` made under `inputs` is on the shelf.
    bool Find(std::uint64_t inputs, std::uint64_t key, Value& out) const
    {
        std::shared_lock lock(mutex_);
        if (inputs != inputs_) return false;
        const auto found = plans_.find(key);
        if (found == plans_.end()) return false;
        out = found->second;
        return true;
    }

    // Puts `plan` on the shelf unless another generator put one for the key first; gives back
    // the plan that is on the shelf, so all generators go on with the same one.
    Value Put(std::uint64_t inputs, std::uint64_t key, Value plan)
    {
        std::unique_lock lock(mutex_);
        if (inputs != inputs_) {
            plans_.clear();
            inputs_ = inputs;
        } else if (const auto found = plans_.find(key); found != plans_.end()) {
            return found->second;
        }
        MakeRoomInPlanCache(plans_, Limit);
        plans_.emplace(key, plan);
        return plan;
    }

private:
    mutable std::shared_mutex mutex_;
    std::uint64_t inputs_ = 0;
    PlanCache<Value> plans_;
};

struct SharedPlans {
    SharedPlanShelf<std::shared_ptr<const DungeonPlan>, kDungeonPlanCacheLimit> dungeons;
    SharedPlanShelf<std::shared_ptr<const CityPlan>, kCityPlanCacheLimit> cities;
    SharedPlanShelf<std::shared_ptr<const std::vector<StructurePlacement>>, kStructureCellCacheLimit> structureCells;
    SharedPlanShelf<std::optional<StructurePlacement>, kStructureCellCacheLimit> villageWells;
    SharedPlanShelf<std::shared_ptr<const std::vector<std::shared_ptr<const RoadPath>>>, kRoadCellCacheLimit> roadCells;
    SharedPlanShelf<std::shared_ptr<const RoadPath>, kRoadPathCacheLimit> roadPaths;
    SharedPlanShelf<std::shared_ptr<const DungeonPlan>, kColossalRegionCacheLimit> colossalRegions;
    SharedPlanShelf<ColossalSiteSpot, kColossalSiteCacheLimit> colossalSites;
    SharedRiverLevels rivers;
};

// The plan of `key` on the generator's shared shelf, else `make()` put there; a generator
// that shares no plans simply makes it.
template <typename Value, std::size_t Limit, typename Make>
Value SharedPlanOr(const WorldGenerator& generator, SharedPlanShelf<Value, Limit> SharedPlans::*shelf,
                   std::uint64_t key, Make&& make)
{
    if (generator.sharedPlans == nullptr) return make();
    SharedPlanShelf<Value, Limit>& plans = generator.sharedPlans.get()->*shelf;
    const std::uint64_t inputs = PlanInputsFingerprint(generator);
    Value plan;
    if (plans.Find(inputs, key, plan)) return plan;
    return plans.Put(inputs, key, make());
}
