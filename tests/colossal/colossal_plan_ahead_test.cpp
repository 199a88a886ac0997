// Planning ahead: a worker that plans round a point leaves on the shelf the generators share
// every colossal plan a column near that point uses, and the column, made by another worker's
// generator, adds nothing to the shelf.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "colossal/colossal_plan.h"
#include "colossal/colossal_siting.h"
#include "colossal/generation_inputs.h"
#include "support/shipped_colossals.h"
#include "support/shipped_world_content.h"
#include "world/chunk_section.h"
#include "worldgen/plan_inputs.h"
#include "worldgen/shared_plans.h"
#include "worldgen/world_column_source.h"

namespace {

constexpr std::int32_t kSeed = 20261;

GeneratorInputs SharingInputs(const std::shared_ptr<SharedPlans>& shared)
{
    GeneratorInputs inputs = MakeGeneratorInputs(ShippedWorldContent(), ShippedColossals());
    inputs.sharedPlans = shared;
    return inputs;
}

// What the shelf holds for every definition of the 4 x 4 regions round the origin.
std::map<std::uint64_t, std::shared_ptr<const DungeonPlan>> Shelved(const SharedPlans& shared,
                                                                    const WorldGenerator& generator)
{
    std::map<std::uint64_t, std::shared_ptr<const DungeonPlan>> held;
    for (std::int32_t rz = -2; rz <= 1; ++rz) {
        for (std::int32_t rx = -2; rx <= 1; ++rx) {
            for (const ColossalDefinition& definition : ShippedColossals()) {
                const std::uint64_t key = ColossalStructureKey(rx, rz, definition.priority);
                std::shared_ptr<const DungeonPlan> plan;
                if (shared.colossalRegions.Find(PlanInputsFingerprint(generator), key, plan)) held[key] = plan;
            }
        }
    }
    return held;
}

TEST(ColossalPlanAhead, AColumnNearThePointFindsEveryPlanItUsesMade)
{
    // A structure whose box comes within 1536 blocks of the origin, found by a generator of its own.
    WorldColumnSource scout(ShippedGenerationParams(kSeed), SharingInputs(nullptr));
    std::vector<std::shared_ptr<const DungeonPlan>> near;
    CollectColossalsNear(scout.Generator(), 0, 0, 1536, near);
    ASSERT_FALSE(near.empty()) << "no colossal structure within 1536 blocks of the origin of seed " << kSeed;
    const DungeonPlan& target = *near.front();
    const std::int32_t x = std::clamp(0, target.minX, target.maxX);
    const std::int32_t z = std::clamp(0, target.minZ, target.maxZ);

    const auto shared = std::make_shared<SharedPlans>();
    WorldColumnSource worker(ShippedGenerationParams(kSeed), SharingInputs(shared));
    WorldColumnSource other(ShippedGenerationParams(kSeed), SharingInputs(shared));
    ASSERT_TRUE(Shelved(*shared, worker.Generator()).empty());

    worker.PlanAhead(0, 0);
    const auto ahead = Shelved(*shared, worker.Generator());

    std::vector<std::shared_ptr<const DungeonPlan>> used;
    CollectColossalsNear(other.Generator(), x, z, 16, used);
    ASSERT_FALSE(used.empty());
    for (const std::shared_ptr<const DungeonPlan>& plan : used) {
        const auto found = ahead.find(plan->siteKey);
        ASSERT_NE(found, ahead.end()) << "plan " << plan->siteKey << " was not made ahead";
        EXPECT_EQ(found->second, plan) << "the column planned " << plan->siteKey << " again";
    }

    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    std::array<ChunkSection*, kColumnSlotCount> slots{};
    for (int s = 0; s < kColumnSlotCount; ++s) {
        owned[s] = std::make_unique<ChunkSection>();
        slots[s] = owned[s].get();
    }
    other.GenerateColumn(x >> 5, z >> 5, slots);
    EXPECT_EQ(Shelved(*shared, worker.Generator()), ahead) << "the column made colossal plans of its own";
}

}  // namespace
