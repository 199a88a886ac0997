/*
 * The rules of the spell system's own state are checked one at a time: caps that refuse new
 * entries, ids that wrap, the lifetime of meshes, the random sequence and the choice of a target.
 * Tests that add entries call Prepare first and then act on the system directly, without running a
 * time step. A refused particle shows only as an unchanged count, while a refused zone comes back
 * as null.
 */
#include "scene/spells/spell_effect_system.h"

#include <gtest/gtest.h>

#include "support/mesh_tracking_device.h"
#include "scene/spells/spell_ground.h"
#include "scene/spell_fixture.h"

namespace {

using spell_testing::Prepare;

TEST(SpellEffectSystem, EmittingAtTheCapOrWithNoLifeAddsNothing)
{
    SpellEffectSystem system;
    Prepare(system);
    system.EmitParticle({}, {}, 0.0f, 0.1f, kMotionGlow, 0);
    system.EmitParticle({}, {}, -1.0f, 0.1f, kMotionGlow, 0);
    EXPECT_TRUE(system.particles.empty());
    // Resizing fills the list to the cap at once. The life of 1 that follows is valid, so only the
    // cap can refuse the particle.
    system.particles.resize(kSpellParticleCap);
    system.EmitParticle({}, {}, 1.0f, 0.1f, kMotionGlow, 0);
    EXPECT_EQ(system.particles.size(), kSpellParticleCap);
}

TEST(SpellEffectSystem, TheTwentyFifthZoneIsRefused)
{
    SpellEffectSystem system;
    Prepare(system);
    for (int i = 0; i < 24; ++i) {
        SpellZone* zone = system.AddSpellZone(SpellKind(game::SpellId::kBloom), {}, 3.0f, 5.0f, 1.0f);
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->age, 0.0f);
    }
    EXPECT_EQ(system.AddSpellZone(SpellKind(game::SpellId::kBloom), {}, 3.0f, 5.0f, 1.0f), nullptr);
    EXPECT_EQ(system.zones.size(), kSpellZoneCap);
    // A refused ground spell still shows its burst but adds no zone.
    const std::size_t before = system.particles.size();
    SpawnGroundSpellEffect(system, SpellKind(game::SpellId::kBloom), nullptr, {0, 70, 0}, {0, 0, 1}, 1.0f);
    EXPECT_EQ(system.zones.size(), kSpellZoneCap);
    EXPECT_GT(system.particles.size(), before);
}

TEST(SpellEffectSystem, DistanceFactorFollowsTheViewer)
{
    SpellEffectSystem system;
    EXPECT_EQ(system.ParticleDistanceFactor({100, 0, 0}), 1.0f);
    system.SetViewer({1, 2, 3});
    EXPECT_FLOAT_EQ(system.ParticleDistanceFactor({1, 2, 3}), 0.1f);
    // The factor is the distance over 2.5, held between 0.1 and 1: 1.25 blocks away gives 0.5.
    EXPECT_FLOAT_EQ(system.ParticleDistanceFactor({1, 2, 4.25f}), 0.5f);
    EXPECT_FLOAT_EQ(system.ParticleDistanceFactor({1, 2, 5.5f}), 1.0f);
    EXPECT_FLOAT_EQ(system.ParticleDistanceFactor({1, 2, 30}), 1.0f);
}

TEST(SpellEffectSystem, SurfaceHeightSkipsAirAndLeaves)
{
    World world;
    world_testing::PutBlock(world, 3, 50, 3, blocks::kGrass);
    world_testing::PutBlock(world, 3, 55, 3, blocks::kLeaves);
    // The search passes the leaves in cell 55 and stops at the grass in cell 50, whose top is 51.
    EXPECT_EQ(SurfaceHeightBelow(&world, {3.5f, 60.2f, 3.5f}, 0), 51.0f);
    // Twenty cells of air: the height given back unchanged.
    EXPECT_EQ(SurfaceHeightBelow(&world, {3.5f, 90.7f, 3.5f}, 0), 90.7f);
    EXPECT_EQ(SurfaceHeightBelow(&world, {3.5f, 66.0f, 3.5f}, 2), 51.0f);
    // Without a world the height comes back as it was, with nothing added for the last argument.
    EXPECT_EQ(SurfaceHeightBelow(nullptr, {3.5f, 68.0f, 3.5f}, 2), 68.0f);
}

TEST(SpellEffectSystem, WhirlIdsSkipZeroWhenTheyWrap)
{
    SpellEffectSystem system;
    Prepare(system);
    // 65535 is the largest sixteen-bit value, so plain counting would go on to 0; the counter has
    // to continue at 1.
    system.nextWhirlId = 65535;
    SpawnFireWhirl(system, nullptr, {0, 70, 0}, {1, 0, 0}, 0.5f);
    EXPECT_EQ(system.fireWhirls[0].id, 65535);
    EXPECT_EQ(system.nextWhirlId, 1);
    SpawnFireWhirl(system, nullptr, {0, 70, 0}, {1, 0, 0}, 0.5f);
    EXPECT_EQ(system.fireWhirls[1].id, 1);
}

TEST(SpellEffectSystem, GpuResourcesMakeNineteenMeshesAndTwelveWhirlSlots)
{
    SpellEffectSystem system;
    // Starting from 20 slots shows that the call sets the number and does not only add missing
    // ones.
    system.fireWhirls.resize(20);
    MeshTrackingDevice device;
    CreateParticleGpuResources(system, &device);
    EXPECT_EQ(system.fireWhirls.size(), kFireWhirlSlots);
    EXPECT_EQ(device.liveMeshes.size(), kEffectMeshCount);
    for (const GpuMesh& mesh : system.meshes) EXPECT_NE(mesh.indexCount, 0u);
    // Again after a renderer switch: the old meshes are not leaked.
    CreateParticleGpuResources(system, &device);
    EXPECT_EQ(device.liveMeshes.size(), kEffectMeshCount);
    ReleaseParticleGpuResources(system, &device);
    EXPECT_TRUE(device.liveMeshes.empty());
}

TEST(SpellEffectSystem, RandomValuesUseTheTopBits)
{
    SpellEffectSystem system;
    std::uint32_t x = kSpellRandomSeed;
    for (int i = 0; i < 100; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        const float u = system.NextRandom();
        // Dropping the low 8 bits leaves 24, which a float holds exactly; the largest result is
        // 16777215 / 16777216, so rounding can't reach 1. The local x must advance in step with
        // the system, one round per call.
        ASSERT_EQ(u, static_cast<float>(x >> 8) / 16777216.0f);
        ASSERT_LT(u, 1.0f);
    }
}

TEST(SpellEffectSystem, SpellTargetTakesThePickedCreatureElseTheNarrowCone)
{
    SpellEffectSystem system;
    Prepare(system);
    spell_testing::BallCreatures creatures;
    std::int32_t id = 0;
    Vector3 point;
    EXPECT_FALSE(system.FindSpellTarget(nullptr, {}, {0, 0, 1}, 30, id, point));
    const std::int32_t offLine = creatures.Add({0.9f, 0, 10});   // cos 0.996: in the cone, missed by the ray
    const std::int32_t wide = creatures.Add({3, 0, 10});         // cos 0.958: outside the cone
    ASSERT_TRUE(system.FindSpellTarget(&creatures, {}, {0, 0, 1}, 30, id, point));
    EXPECT_EQ(id, offLine);
    // Its centre lies 0.2 from the ray, within the body radius of 0.5, so it wins although offLine
    // is nearer, at about 10 blocks against 20.
    const std::int32_t onLine = creatures.Add({0, 0.2f, 20});
    ASSERT_TRUE(system.FindSpellTarget(&creatures, {}, {0, 0, 1}, 30, id, point));
    EXPECT_EQ(id, onLine);
    EXPECT_EQ(point.z, 20.0f);
    (void)wide;
}

}  // namespace
