/*
 * Checks how a species' voxel model maps into the world and how the spacing of its body segments
 * depends on the remaining health fraction. Both tests start from InitCreatureSpecies and override
 * just the fields they need.
 */
#include "creatures/ai/species_geometry.h"

#include <gtest/gtest.h>

namespace creatures {
namespace {

TEST(SpeciesGeometry, ModelPointsTurnWithTheFacing)
{
    game::CreatureSpecies species;
    game::InitCreatureSpecies(species);
    species.voxelSize = 0.1f;
    const Vector3 at{10.0f, 64.0f, 10.0f};
    struct Case {
        float yaw;
        Vector3 expected;
    };
    // Ten voxels ahead and five up, at double size.
    const Case cases[] = {
        {0.0f, {10.0f, 65.0f, 12.0f}},
        {1.5707963f, {12.0f, 65.0f, 10.0f}},
        {3.1415927f, {10.0f, 65.0f, 8.0f}},
    };
    for (const Case& c : cases) {
        // Voxels become blocks through voxelSize times scale: 10 * 0.1 * 2 = 2 ahead and 5 * 0.1 *
        // 2 = 1 up.
        const Vector3 p = ModelPointToWorld(species, at, c.yaw, 2.0f, {0.0f, 5.0f, 10.0f});
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.yaw;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.yaw;
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f) << c.yaw;
    }
    // A point to the side turns the other way round: +x goes to −z at a quarter turn.
    const Vector3 side = ModelPointToWorld(species, at, 1.5707963f, 1.0f, {10.0f, 0.0f, 0.0f});
    EXPECT_NEAR(side.z, 9.0f, 1e-4f);
}

TEST(SpeciesGeometry, SegmentsTightenFromTheCompassPhase)
{
    game::CreatureSpecies species;
    game::InitCreatureSpecies(species);
    // Without the attack added below, even a fraction of 0.1 keeps the wide spacing.
    EXPECT_FLOAT_EQ(SegmentSpacing(species, 0.1f), 2.0f / 3.0f);
    species.boss.phases.resize(3);
    species.boss.phases[0].below = 0.75f;
    species.boss.phases[1].below = 0.5f;
    species.boss.phases[2].below = 0.25f;
    game::BossAttack compass;
    compass.kind = 110;
    // Phase 2 begins once two thresholds are passed, so phases[1].below = 0.5 decides. The
    // comparison is strict: 0.5 still gives 2/3, while 0.4 gives 0.5.
    compass.from = 2;
    species.boss.attacks.push_back(compass);
    struct Case {
        float fraction;
        float spacing;
    };
    const Case cases[] = {{0.9f, 2.0f / 3.0f}, {0.6f, 2.0f / 3.0f}, {0.5f, 2.0f / 3.0f}, {0.4f, 0.5f}, {0.1f, 0.5f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(SegmentSpacing(species, c.fraction), c.spacing) << c.fraction;
    }
}

}  // namespace
}  // namespace creatures
