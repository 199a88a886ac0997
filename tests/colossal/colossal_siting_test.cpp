// Where colossal structures stand: the roll's gates, the claim of the earlier definition,
// the regions an older world keeps, the reach of the near query and the ground round a site.
#include <gtest/gtest.h>

#include <cmath>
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

// Runs the region planner on real generators with one fixed seed, and the site ring test on
// invented columns. Siting ties a definition list, settings and a generator together, so a test
// can close a gate, add a rival kind or keep a region out. The region tests share one region,
// searched for once, and assert that it was found before using it. Plans are asked for by index in
// the definition list, while the keys are built from the priority; the two numbers differ. The
// ring tests need no generator, since a lambda answers for each column.
constexpr std::int32_t kSeed = 20261220;

// Kinds made here differ only in id and priority, so two of them look for the same summit. The
// full chance and the wide distance range leave the choice to the terrain and to rival claims.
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

// The generator holds the address of settings, so a Siting must stay where it was built. Members
// are destroyed in reverse order, which keeps settings alive until the generator is gone.
struct Siting {
    std::vector<ColossalDefinition> definitions;
    WorldGenSettings settings;
    WorldGenerator generator{kSeed};

    explicit Siting(std::vector<ColossalDefinition> list) : definitions(std::move(list))
    {
        generator.lowHeight = false;
        generator.settingsOverride = &settings;
        // This must read the member: the parameter has been moved from by now.
        generator.colossal = MakeColossalCode(definitions);
    }
    // Replaces the set of kept regions. Even an empty list makes the generator plan anew, which
    // the cache test relies on.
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

// Tries the four regions that meet at the origin, row by row from (-1, -1), without forcing. If
// none plans, the default result comes back with found false.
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
    // A local static is set on the first call, so the search runs once at most, whichever test
    // asks first.
    static const PlannedRegion region = FindPlannedRegion();
    return region;
}

TEST(ColossalSiting, ClosedGatesPlanNothing)
{
    // Without this, a failed search would leave region (0, 0), where null would prove nothing
    // about the gates.
    ASSERT_TRUE(Planned().found);
    struct Gate {
        const char* name;
        std::int32_t chance;
        std::int32_t weight;
        bool dungeons;
    };
    // Each row closes one gate and leaves the other two open, so a null answer can be laid to that
    // gate.
    const Gate gates[] = {{"chance 0", 0, 10, true}, {"weight 0", 100, 0, true}, {"dungeons off", 100, 10, false}};
    for (const Gate& gate : gates) {
        ColossalDefinition d = Raiz(1);
        d.chance = gate.chance;
        d.weight = gate.weight;
        Siting siting({d});
        // Set before the first plan is asked for; the generator reads these settings through its
        // pointer.
        siting.settings.dungeons = gate.dungeons;
        EXPECT_EQ(ColossalPlanForRegion(siting.generator, Planned().rx, Planned().rz, 0, false), nullptr) << gate.name;
        // Forcing does not open these gates, though it does override a kept region in the next
        // test.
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
    // No second plan counts as clear. Otherwise the boxes must be apart on at least one axis by
    // more than 16: with first.maxX at 500, a second box starting at 516 still touches the margin
    // and one starting at 517 is clear.
    const auto clearOf = [](const DungeonPlan& first, const std::shared_ptr<const DungeonPlan>& second) {
        return second == nullptr || second->maxX < first.minX - 16 || second->minX > first.maxX + 16 ||
               second->maxZ < first.minZ - 16 || second->minZ > first.maxZ + 16;
    };
    Siting free({Raiz(1), Raiz(2)});
    const auto first = ColossalPlanForRegion(free.generator, rx, rz, 0, false);
    ASSERT_NE(first, nullptr);
    // Index 1 is the kind with priority 2. It may find no other site, so null is accepted here.
    const auto second = ColossalPlanForRegion(free.generator, rx, rz, 1, false);
    EXPECT_TRUE(clearOf(*first, second));

    Siting kept({Raiz(1), Raiz(2)});
    // The key takes priority 1, while the plan call below names the same kind by index 0.
    kept.SetLegacy({ColossalRegionLegacyKey(rx, rz, 1)});
    EXPECT_EQ(ColossalPlanForRegion(kept.generator, rx, rz, 0, false), nullptr);
    const auto keptSecond = ColossalPlanForRegion(kept.generator, rx, rz, 1, false);
    EXPECT_TRUE(clearOf(*first, keptSecond));
    // Keeping the first kind out must not change what the second does: it plans in both worlds or
    // in neither, and at the same entrance.
    EXPECT_EQ(keptSecond == nullptr, second == nullptr);
    if (keptSecond && second) {
        EXPECT_EQ(keptSecond->entranceX, second->entranceX);
    }
    const auto forced = ColossalPlanForRegion(kept.generator, rx, rz, 0, true);  // forced still plans
    ASSERT_NE(forced, nullptr);
    EXPECT_EQ(forced->entranceX, first->entranceX);

    // Alone, the second kind takes the summit the first one claims.
    Siting alone({Raiz(2)});
    // Shows that the clear results above come from the claim and not from two kinds that would
    // never have met. The index is 0 because this list has a single entry.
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
    // Comparing addresses means something because a still owns its plan, so the new one cannot
    // have been given the same memory.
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
    // The middle of the z range leaves the x edge alone to decide the two queries.
    const std::int32_t z = (plan->minZ + plan->maxZ) / 2;
    std::vector<std::shared_ptr<const DungeonPlan>> near;
    // With a reach of 0 the column at maxX still counts, so the box bounds are inclusive; one
    // block further finds nothing.
    CollectColossalsNear(siting.generator, plan->maxX, z, 0, near);
    ASSERT_EQ(near.size(), 1u);
    // The same object comes back, not an equal one planned again.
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
    // The top byte is the tag, the next 24 bits are rx and the low 32 bits are rz, both in two's
    // complement. For (3, -2) and priority 30 that gives 9E, 000003 and FFFFFFFE. Priorities 7 and
    // 30 are tagged 0x80 + priority, while priority 1 has the tag 5D.
    const Row rows[] = {{0, 0, 1, 0x5D00000000000000ull},
                        {0, 0, 7, 0x8700000000000000ull},
                        {-1, -1, 1, 0x5DFFFFFFFFFFFFFFull},
                        {3, -2, 30, 0x9E000003FFFFFFFEull}};
    for (const Row& row : rows)
        EXPECT_EQ(ColossalRegionLegacyKey(row.rx, row.rz, row.priority), row.key) << row.priority;
}

// The valley ring: the centre, 8 columns at 100 and 16 at the valley's radius. A few low
// or wet columns at the rim are allowed; one anywhere nearer sinks the site.
TEST(ColossalSiting, ValleyRingAllowsAFewLowColumnsOnlyAtTheRim)
{
    ColossalDefinition valley;
    valley.site = kSiteValle;
    valley.shape = kShapeCielo;
    valley.sky.valley = 240;
    // The order matters, because these values index the seen counters below.
    enum Ring { kCentre, kInner, kOuter };
    struct Row {
        const char* name;
        Ring ring;         // where the odd columns are
        int odd;           // how many of that ring's columns are odd, the first ones asked
        std::int32_t height;
        float water;
        ColossalRingVerdict verdict;
    };
    // Columns that are not odd stand dry at 80. The low ones at 60 are only 20 below that, so they
    // fail as low ground and not as steep; 145 - 80 = 65 is too steep and 64 is not.
    const Row rows[] = {
        {"3 low outer columns", kOuter, 3, 60, 0.0f, ColossalRingVerdict::kPass},
        {"4 wet outer columns", kOuter, 4, 80, 0.6f, ColossalRingVerdict::kPass},
        {"5 low outer columns", kOuter, 5, 60, 0.0f, ColossalRingVerdict::kNoFirmGround},
        {"1 low inner column", kInner, 1, 64, 0.0f, ColossalRingVerdict::kNoFirmGround},
        {"1 wet inner column", kInner, 1, 80, 0.5f, ColossalRingVerdict::kNoFirmGround},
        {"a low centre", kCentre, 1, 60, 0.0f, ColossalRingVerdict::kNoFirmGround},
        {"an outer column 65 over the rest", kOuter, 1, 145, 0.0f, ColossalRingVerdict::kTooSteep},
        {"an outer column 64 over the rest", kOuter, 1, 144, 0.0f, ColossalRingVerdict::kPass},
    };
    // A centre away from the origin shows that the sampler is handed world coordinates and not
    // offsets.
    constexpr std::int32_t kX = 1000;
    constexpr std::int32_t kZ = -3000;
    for (const Row& row : rows) {
        int seen[3] = {0, 0, 0};
        std::vector<std::int32_t> radii;
        const ColossalRingVerdict verdict =
            TestColossalSiteRing(valley, kX, kZ, [&](std::int32_t x, std::int32_t z) {
                const double r = std::hypot(x - kX, z - kZ);
                radii.push_back(static_cast<std::int32_t>(std::lround(r)));
                // 170 is halfway between the radii 100 and 240, so rounding to whole blocks cannot
                // put a column in the wrong ring.
                const Ring ring = r < 1.0 ? kCentre : r < 170.0 ? kInner : kOuter;
                PlannedColumn sample;
                sample.height = 80;
                // The count rises only for columns of the row's own ring, and after the
                // comparison: with odd at 3, the columns numbered 0, 1 and 2 are changed.
                if (ring == row.ring && seen[ring]++ < row.odd) {
                    sample.height = row.height;
                    sample.water = row.water;
                }
                return sample;
            });
        EXPECT_EQ(verdict, row.verdict) << row.name;
        // The full walk of 1 + 8 + 16 = 25 columns is required only of a pass, since a failing
        // ring may stop early.
        if (row.verdict == ColossalRingVerdict::kPass) {
            ASSERT_EQ(radii.size(), 25u) << row.name;
            EXPECT_EQ(radii[0], 0);
            for (std::size_t i = 1; i < 9; ++i) EXPECT_NEAR(radii[i], 100, 1) << row.name << " inner " << i;
            for (std::size_t i = 9; i < 25; ++i) EXPECT_NEAR(radii[i], 240, 1) << row.name << " outer " << i;
        }
    }
}

// Trenches, holes and lava are never firm ground, even at the rim.
TEST(ColossalSiting, NoGroundAnywhereOnTheRingSinksTheSite)
{
    ColossalDefinition valley;
    valley.site = kSiteValle;
    valley.shape = kShapeCielo;
    struct Row {
        const char* name;
        float trench, voidness, lava;
        ColossalRingVerdict verdict;
    };
    // Any trench sinks the site, even 0.01. Holes and lava do so only above 0.5, and each is
    // judged by itself: 0.5 of both passes although they add up to 1.
    const Row rows[] = {
        {"a trench", 0.01f, 0.0f, 0.0f, ColossalRingVerdict::kNoFirmGround},
        {"a hole", 0.0f, 0.51f, 0.0f, ColossalRingVerdict::kNoFirmGround},
        {"lava", 0.0f, 0.0f, 0.51f, ColossalRingVerdict::kNoFirmGround},
        {"half a hole and half lava", 0.0f, 0.5f, 0.5f, ColossalRingVerdict::kPass},
    };
    for (const Row& row : rows) {
        int asked = 0;
        const ColossalRingVerdict verdict = TestColossalSiteRing(valley, 0, 0, [&](std::int32_t, std::int32_t) {
            PlannedColumn sample;
            sample.height = 80;
            // One bad column at the rim is enough here, whereas four low or wet ones are let
            // through, so these grounds do not share that allowance.
            if (++asked == 25) {  // the last column of the outer ring
                sample.trench = row.trench;
                sample.voidness = row.voidness;
                sample.lava = row.lava;
            }
            return sample;
        });
        EXPECT_EQ(verdict, row.verdict) << row.name;
    }
}

}  // namespace
