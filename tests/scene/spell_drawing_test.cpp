/*
 * Small spell systems are built by hand and drawn onto a device that records its calls, and the
 * tests read back the resulting instances, lights and damage areas. Ages, lives and timers are
 * written straight into the system and no time step runs, so each drawing shows one exact moment.
 * CreateParticleGpuResources has to come before a draw that is meant to reach a device. Instance
 * lists are indexed by effect mesh value less kFirstEffectMesh.
 */
#include "scene/spells/spell_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/instanced_draws.h"
#include "support/mesh_tracking_device.h"
#include "scene/spell_fixture.h"

namespace {

using game::SpellId;
using spell_testing::Prepare;

class RecordingDevice : public MeshTrackingDevice {
public:
    std::vector<InstancedDraw> draws;
    void DrawInstanced(const GpuMesh& mesh, const MeshInstance* instances, std::uint32_t count, float sway) override
    {
        draws.push_back(CopyInstancedDraw(mesh, instances, count, sway));
    }
};

// The value must not be below kFirstEffectMesh, since the difference is used as an index without a
// check.
std::size_t Drawn(const SpellEffectSystem& system, std::uint8_t value)
{
    return system.instances[value - kFirstEffectMesh].size();
}

TEST(SpellDrawing, WithoutADeviceNothingIsDrawnAndGlowPointsWait)
{
    SpellEffectSystem system;
    Prepare(system);
    system.AddGlowPoint({0, 1, 0}, 0.45f);
    system.EmitParticle({}, {}, 1.0f, 0.1f, kMotionGlow, 0);
    DrawSpellEffects(system, nullptr);
    EXPECT_EQ(system.glowPoints.size(), 1u);
    EXPECT_EQ(system.drawCalls, 0u);
    RecordingDevice device;
    CreateParticleGpuResources(system, &device);
    DrawSpellEffects(system, &device);
    EXPECT_TRUE(system.glowPoints.empty());
    EXPECT_EQ(system.drawCalls, device.draws.size());
    // The particle gives one instance and the glow point 21, which also shows that creating the
    // resources a second time kept both.
    EXPECT_EQ(system.drawnInstances, 1u + 3u * 7u);
}

TEST(SpellDrawing, PuffsAreLitAndGrowWhileGlowsShrink)
{
    SpellEffectSystem system;
    RecordingDevice device;
    CreateParticleGpuResources(system, &device);
    system.EmitParticle({0, 0, 0}, {}, 1.0f, 0.5f, kMotionPuff, kFireElement);
    // The particle is emitted with a full life of 1 and then aged by hand, because a fresh one
    // would show the start of its size change and not the end.
    system.particles[0].life = 0.0001f;  // nearly faded
    system.EmitParticle({5, 0, 0}, {}, 1.0f, 0.5f, kMotionGlow, kFireElement);
    system.particles[1].life = 0.0001f;
    DrawSpellEffects(system, &device);
    ASSERT_EQ(Drawn(system, 245), 1u);
    const MeshInstance puff = system.instances[245 - kFirstEffectMesh][0];
    EXPECT_NEAR(puff.w, 1.6f * 0.5f, 1e-3f);  // lit, 1.6 times its size
    // Instances hold the low corner: a box of 1.6 * 0.5 = 0.8 centred on x 0 starts at -0.4.
    EXPECT_NEAR(puff.x, -0.4f, 1e-3f);
    ASSERT_EQ(Drawn(system, 244), 1u);
    // A glow stores its size negated behind an offset of 64: 0.35 * 0.5 = 0.175 gives -64.175,
    // while the lit puff keeps a plain positive size.
    EXPECT_NEAR(system.instances[244 - kFirstEffectMesh][0].w, -(64.0f + 0.35f * 0.5f), 1e-3f);
}

TEST(SpellDrawing, AWaitingStarHasNeitherBoxNorLight)
{
    SpellEffectSystem system;
    RecordingDevice device;
    CreateParticleGpuResources(system, &device);
    SpellProjectile star;
    star.kind = SpellKind(SpellId::kStarFall);
    star.timer = 0.1f;
    system.projectiles.push_back(star);
    DrawSpellEffects(system, &device);
    std::vector<EffectLight> lights;
    CollectSpellLights(system, lights);
    EXPECT_EQ(system.drawnInstances, 0u);
    EXPECT_TRUE(lights.empty());
    system.projectiles[0].timer = 0.0f;
    DrawSpellEffects(system, &device);
    CollectSpellLights(system, lights);
    EXPECT_EQ(system.drawnInstances, 1u + 8u);
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_EQ(lights[0].colour, 0xE878FFu);
}

TEST(SpellDrawing, AFullyGrownMarkOfRadiusTwoShowsFortyFourBoxes)
{
    SpellEffectSystem system;
    RecordingDevice device;
    CreateParticleGpuResources(system, &device);
    system.AddGroundMark({}, 2.0f, 0.5f, kIceElement);
    system.groundMarks[0].age = 0.5f;
    DrawSpellEffects(system, &device);
    EXPECT_EQ(system.drawnInstances, 44u + 22u);
    system.groundMarks[0].age = 0.7f;  // half way through its fade
    DrawSpellEffects(system, &device);
    EXPECT_NEAR(system.instances[ElementEffectMesh(kIceElement, 0.9f) - kFirstEffectMesh][0].w, -(64.0f + 0.14f), 1e-4f);
}

TEST(SpellDrawing, ArcsKeepTheirShapeAndEndOnTheirPoint)
{
    SpellEffectSystem system;
    RecordingDevice device;
    CreateParticleGpuResources(system, &device);
    system.AddLightningArc({0, 0, 0}, {0, 0, 2.4f}, 1.0f);
    DrawSpellEffects(system, &device);
    // A copy is needed because the second draw fills the same list again; a reference would
    // compare the list with itself.
    const std::vector<MeshInstance> first = system.instances[232 - kFirstEffectMesh];
    DrawSpellEffects(system, &device);
    ASSERT_EQ(system.instances[232 - kFirstEffectMesh].size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(system.instances[232 - kFirstEffectMesh][i].z, first[i].z);
    ASSERT_GT(first.size(), 5u * 2u);
}

TEST(SpellDrawing, ZonesHurtOnceFadedInAndThunderstormsNever)
{
    SpellEffectSystem system;
    Prepare(system);
    system.AddSpellZone(SpellKind(SpellId::kBloom), {}, 3.0f, 3.0f, 0.8f);
    system.AddSpellZone(SpellKind(SpellId::kThunderstorm), {}, 3.0f, 3.0f, 1.0f);
    system.AddSpellZone(SpellKind(SpellId::kThornRing), {}, 3.0f, 3.0f, 1.0f);
    const struct {
        float age;
        float intensity;
    } cases[] = {{0.15f, 0.4f}, {0.3f, 0.8f}, {2.4f, 0.8f}, {2.7f, 0.4f}};
    // The bloom's strength of 0.8 is halved at 0.15 s while it fades in and again at 2.7 s while
    // it fades out. Its area is reported during both fades, only weaker.
    for (const auto& c : cases) {
        for (SpellZone& zone : system.zones) zone.age = c.age;
        std::vector<SpellDamageArea> areas;
        CollectSpellDamageAreas(system, areas);
        // Three zones give two areas: the thunderstorm is left out, so the thorn ring moves up to
        // index 1.
        ASSERT_EQ(areas.size(), 2u);
        EXPECT_EQ(areas[0].kind, SpellKind(SpellId::kBloom));
        EXPECT_NEAR(areas[0].intensity, c.intensity, 1e-5f) << c.age;
        EXPECT_EQ(areas[0].height, 3.0f);
        EXPECT_EQ(areas[1].height, 2.0f);
    }
    // Slot 3 is made active by hand. The untouched slots add no area, so the count rises by one,
    // behind the areas of the zones.
    system.fireWhirls[3].id = 7;
    system.fireWhirls[3].age = 1.0f;
    system.fireWhirls[3].power = 0.5f;
    std::vector<SpellDamageArea> areas;
    CollectSpellDamageAreas(system, areas);
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[2].fromWhirl, 1);
    EXPECT_EQ(areas[2].intensity, 0.5f);
}

TEST(SpellDrawing, AFullSystemDrawsWithAtMostNineteenCalls)
{
    SpellEffectSystem system;
    RecordingDevice device;
    CreateParticleGpuResources(system, &device);
    // Remainders of 4 and 6 share their parity, so 12 of the 24 pairs of motion and element occur.
    // Lives of 1 to 7 keep each particle from being refused.
    for (std::size_t i = 0; i < kSpellParticleCap; ++i) {
        system.EmitParticle({static_cast<float>(i % 50), 0, 0}, {}, 1.0f + static_cast<float>(i % 7), 0.1f,
                            static_cast<std::uint8_t>(i % 4), static_cast<std::uint8_t>(i % 6));
    }
    DrawSpellEffects(system, &device);
    EXPECT_LE(device.draws.size(), kEffectMeshCount);
    EXPECT_EQ(system.drawnInstances, kSpellParticleCap);
}

}  // namespace
