// Where colossal structures stand: the roll's gates, the claim of the earlier definition,
// the regions an older world keeps, and the reach of the near query.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "colossal/colossal_code.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_siting.h"
#include "content/world_gen_settings.h"
#include "core/list_keys.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

ColossalDefinition Raiz(std::int32_t priority)
{
    ColossalDefinition d;
    d.id = priority == 1 ? "raiz" : "raiz_b";
    d.priority = priority;
    d.chance = 100;
    d.weight = 10;
    d.minPeak = 0;  // any summit will do
    d.kmMin = 0.0f;
    d.kmMax = 1000.0f;
    return d;
}

struct Siting {
    std::vector<ColossalDefinition> definitions;
    WorldGenSettings settings;
    WorldGenerator generator{kSeed};

    explicit Siting(std::vector<ColossalDefinition> list) : definitions(std::move(list))
    {
        generator.lowHeight = false;
        generator.settingsOverride = &settings;
        generator.colossal = MakeColossalCode(definitions);
    }
    void SetLegacy(std::vector<std::uint64_t> keys)
    {
        generator.SetLegacyCellKeys(std::make_shared<const std::vector<std::uint64_t>>(std::move(keys)));
    }
};

// A region near the origin where the lone raiz plans, found once for the seed.
struct PlannedRegion {
    std::int32_t rx = 0;
    std::int32_t rz = 0;
    bool found = false;
};

PlannedRegion FindPlannedRegion()
{
    Siting siting({Raiz(1)});
    for (std::int32_t rz = -1; rz <= 0; ++rz)
        for (std::int32_t rx = -1; rx <= 0; ++rx)
            if (ColossalPlanForRegion(siting.generator, rx, rz, 0, false) != nullptr) return {rx, rz, true};
    return {};
}

const PlannedRegion& Planned()
{
    static const PlannedRegion region = FindPlannedRegion();
    return region;
}

TEST(ColossalSiting, ClosedGatesPlanNothing)
{
    ASSERT_TRUE(Planned().found);
    struct Gate {
        const char* name;
        std::int32_t chance;
        std::int32_t weight;
        bool dungeons;
    };
    const Gate gates[] = {{"chance 0", 0, 10, true}, {"weight 0", 100, 0, true}, {"dungeons off", 100, 10, false}};
    for (const Gate& gate : gates) {
        ColossalDefinition d = Raiz(1);
        d.chance = gate.chance;
        d.weight = gate.weight;
        Siting siting({d});
        siting.settings.dungeons = gate.dungeons;
        EXPECT_EQ(ColossalPlanForRegion(siting.generator, Planned().rx, Planned().rz, 0, false), nullptr) << gate.name;
        EXPECT_EQ(ColossalPlanForRegion(siting.generator, Planned().rx, Planned().rz, 0, true), nullptr) << gate.name;
    }
}

// Two kinds with the same peak search want the same summit: the later one never stands
// within the earlier one's box + 16, even where the earlier one is kept out of the region.
TEST(ColossalSiting, EarlierPriorityClaimsTheSiteEvenWhenItsRegionIsKept)
{
    ASSERT_TRUE(Planned().found);
    const std::int32_t rx = Planned().rx;
    const std::int32_t rz = Planned().rz;
    const auto clearOf = [](const DungeonPlan& first, const std::shared_ptr<const DungeonPlan>& second) {
        return second == nullptr || second->maxX < first.minX - 16 || second->minX > first.maxX + 16 ||
               second->maxZ < first.minZ - 16 || second->minZ > first.maxZ + 16;
    };
    Siting free({Raiz(1), Raiz(2)});
    const auto first = ColossalPlanForRegion(free.generator, rx, rz, 0, false);
    ASSERT_NE(first, nullptr);
    const auto second = ColossalPlanForRegion(free.generator, rx, rz, 1, false);
    EXPECT_TRUE(clearOf(*first, second));

    Siting kept({Raiz(1), Raiz(2)});
    kept.SetLegacy({ColossalRegionLegacyKey(rx, rz, 1)});
    EXPECT_EQ(ColossalPlanForRegion(kept.generator, rx, rz, 0, false), nullptr);
    const auto keptSecond = ColossalPlanForRegion(kept.generator, rx, rz, 1, false);
    EXPECT_TRUE(clearOf(*first, keptSecond));
    EXPECT_EQ(keptSecond == nullptr, second == nullptr);
    if (keptSecond && second) {
        EXPECT_EQ(keptSecond->entranceX, second->entranceX);
    }
    const auto forced = ColossalPlanForRegion(kept.generator, rx, rz, 0, true);  // forced still plans
    ASSERT_NE(forced, nullptr);
    EXPECT_EQ(forced->entranceX, first->entranceX);

    // Alone, the second kind takes the summit the first one claims.
    Siting alone({Raiz(2)});
    const auto onItsOwn = ColossalPlanForRegion(alone.generator, rx, rz, 0, false);
    ASSERT_NE(onItsOwn, nullptr);
    EXPECT_FALSE(clearOf(*first, onItsOwn));
}

TEST(ColossalSiting, SamePlanOnEveryGeneratorAndAfterACacheReset)
{
    ASSERT_TRUE(Planned().found);
    Siting first({Raiz(1)});
    Siting second({Raiz(1)});
    const auto a = ColossalPlanForRegion(first.generator, Planned().rx, Planned().rz, 0, false);
    first.SetLegacy({});
    const auto b = ColossalPlanForRegion(first.generator, Planned().rx, Planned().rz, 0, false);
    const auto c = ColossalPlanForRegion(second.generator, Planned().rx, Planned().rz, 0, false);
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(a, b);  // planned anew after the reset
    for (const auto& other : {b, c}) {
        EXPECT_EQ(other->siteKey, a->siteKey);
        EXPECT_EQ(other->entranceX, a->entranceX);
        EXPECT_EQ(other->entranceZ, a->entranceZ);
        EXPECT_EQ(other->minX, a->minX);
        EXPECT_EQ(other->maxZ, a->maxZ);
        EXPECT_EQ(other->colossal->facing, a->colossal->facing);
    }
    EXPECT_EQ(a->siteKey, ColossalStructureKey(Planned().rx, Planned().rz, 1));
}

TEST(ColossalSiting, NearQueryReachesTheBoxEdgeAndFootprintsFollowTheHints)
{
    ASSERT_TRUE(Planned().found);
    Siting siting({Raiz(1)});
    const auto plan = ColossalPlanForRegion(siting.generator, Planned().rx, Planned().rz, 0, false);
    ASSERT_NE(plan, nullptr);
    const std::int32_t z = (plan->minZ + plan->maxZ) / 2;
    std::vector<std::shared_ptr<const DungeonPlan>> near;
    CollectColossalsNear(siting.generator, plan->maxX, z, 0, near);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0], plan);
    near.clear();
    CollectColossalsNear(siting.generator, plan->maxX + 1, z, 0, near);
    EXPECT_TRUE(near.empty());

    std::vector<ColossalFootprintRef> footprints;
    CollectColossalFootprints(siting.generator, plan->maxX, z, 0, footprints);
    ASSERT_EQ(footprints.size(), 1u);
    const ColossalFootprint& footprint = *footprints[0];
    EXPECT_TRUE(footprint.hasDetails);
    EXPECT_EQ(footprint.id, plan->siteKey);
    EXPECT_EQ(footprint.topHeight, plan->maxY);
    EXPECT_EQ(footprint.slotReach, plan->colossal->sectionReach);
    EXPECT_EQ(footprint.slotMask, plan->colossal->sectionMask);
    EXPECT_GT(footprint.overallReach, 0);
}

TEST(ColossalSiting, LegacyKeysCarryThePriorityTag)
{
    struct Row {
        std::int32_t rx, rz, priority;
        std::uint64_t key;
    };
    const Row rows[] = {{0, 0, 1, 0x5D00000000000000ull},
                        {0, 0, 7, 0x8700000000000000ull},
                        {-1, -1, 1, 0x5DFFFFFFFFFFFFFFull},
                        {3, -2, 30, 0x9E000003FFFFFFFEull}};
    for (const Row& row : rows)
        EXPECT_EQ(ColossalRegionLegacyKey(row.rx, row.rz, row.priority), row.key) << row.priority;
}

}  // namespace
