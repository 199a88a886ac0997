/*
 * Drives the particle system through emission, movement, bomb flight and drawing, and checks the
 * counts, velocities and sizes that come out. Each test builds its own ParticleSystem and reads
 * its particle and bomb lists directly, so no state passes from one test to the next. The movement
 * tests step Update with a fixed time step against a World holding at most a few hand-placed
 * blocks. Draws go to an InstancedDrawRecorder, whose record is then compared with the expected
 * block ids and instance values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "world/particle_system.h"
#include "world/world.h"
#include "instanced_draw_recorder.h"
#include "world_fixture.h"

using world_testing::AddColumn;
using world_testing::PutBlock;

namespace {

MeshData MeshWithIdVertices(BlockId id)
{
    // The vertex count carries the block id, which lets the draw test tell from a recorded draw
    // which block's mesh was used. The three indices have no bearing on that.
    MeshData data;
    data.vertices.resize(id);
    data.indices = {0, 1, 2};
    return data;
}

Particle ParticleAt(float x, float y, float z)
{
    Particle p;
    p.x = x;
    p.y = y;
    p.z = z;
    p.life = p.maxLife = 1.0f;
    p.size = 0.2f;
    p.block = blocks::kDirt;
    return p;
}

TEST(ParticleSystem, AnAmountBecomesACountAtTheDensity)
{
    struct Case {
        int amount;
        float density;
        int count;
    };
    // A positive amount is multiplied by the density and rounded to the nearest whole number, but
    // gives at least one particle: 3 * 0.5 = 1.5 gives 2, 4 * 0.3 = 1.2 gives 1, and 5 * 0 still
    // gives 1. An amount of zero or less emits nothing.
    for (const Case& c : {Case{1, 0.3f, 1}, Case{0, 1.0f, 0}, Case{-2, 1.0f, 0}, Case{3, 0.5f, 2}, Case{4, 0.3f, 1},
                          Case{10, 1.0f, 10}, Case{5, 0.0f, 1}}) {
        SCOPED_TRACE(c.amount);
        ParticleSystem system;
        system.SetDensity(c.density);
        system.EmitBurst({0.0f, 0.0f, 0.0f}, blocks::kStone, c.amount, 1.0f);
        EXPECT_EQ(static_cast<int>(system.particles.size()), c.count);
    }
}

TEST(ParticleSystem, AnImpactEmitsChipsGritAndSparksByStrength)
{
    struct Case {
        float strength;
        bool sparks;
        std::size_t chips;
        std::size_t grit;
        std::size_t sparksEmitted;
    };
    // Strength -1 gives four chips where strength 0 gives two, so a negative strength is a case of
    // its own and not a weaker impact. Grit appears only in the case of strength 1.
    for (const Case& c : {Case{1.0f, true, 3, 3, 6}, Case{-1.0f, false, 4, 0, 0}, Case{0.0f, true, 2, 0, 3}}) {
        SCOPED_TRACE(c.strength);
        ParticleSystem system;
        system.EmitImpact({1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, 1.0f}, blocks::kDirt, c.strength, c.sparks);
        std::size_t chips = 0, grit = 0, sparks = 0;
        // The three kinds are told apart by block id alone. The impact block therefore has to
        // differ from stone and the yellow flower, or chips would be counted as grit or sparks.
        for (const Particle& p : system.particles) {
            chips += p.block == blocks::kDirt ? 1 : 0;
            grit += p.block == blocks::kStone ? 1 : 0;
            if (p.block == blocks::kFlowerYellow) {
                ++sparks;
                EXPECT_EQ(p.glow, 1);
                EXPECT_EQ(p.gravity, 12.0f);
            }
        }
        EXPECT_EQ(chips, c.chips);
        EXPECT_EQ(grit, c.grit);
        EXPECT_EQ(sparks, c.sparksEmitted);
    }
}

TEST(ParticleSystem, EffectParticlesStopAtTheirCap)
{
    ParticleSystem system;
    ParticleEffect effect;
    // Has to stay above kMaxEffectParticles, otherwise the count would be the request and not the
    // cap.
    effect.count = 600;
    effect.lifeMin = 1.0f;
    // Zero gravity marks a mote that stops on contact and fades, so an effect asking for zero gets
    // a tiny gravity instead and keeps bouncing like other debris.
    effect.gravity = 0.0f;
    EmitEffectParticles(system, effect);
    ASSERT_EQ(system.particles.size(), kMaxEffectParticles);
    EXPECT_EQ(system.particles[0].gravity, 0.01f);  // never weightless
    EXPECT_EQ(system.particles[0].life, 1.0f);
}

TEST(ParticleSystem, AParticleBouncesOffTheGroundAndAWeightlessOneStopsAndFades)
{
    World world;
    AddColumn(world, 0, 0, nullptr);
    PutBlock(world, 4, 0, 4, blocks::kStone);
    ParticleSystem system;
    // The stone's top is at y = 1. One step of 0.02 at -5 moves the particle down by at least 0.1,
    // from 1.02 into the block, so the first update already collides. Gravity is added before the
    // bounce, which then keeps 0.35 of the vertical speed and 0.6 of the horizontal.
    Particle falling = ParticleAt(4.5f, 1.02f, 4.5f);
    falling.vx = 2.0f;
    falling.vy = -5.0f;
    system.particles.push_back(falling);
    const float dt = 0.02f;
    system.Update(dt, world);
    ASSERT_EQ(system.particles.size(), 1u);
    const Particle& bounced = system.particles[0];
    EXPECT_FLOAT_EQ(bounced.vy, -0.35f * (-5.0f - kParticleGravity * dt));
    EXPECT_FLOAT_EQ(bounced.vx, 1.2f);
    EXPECT_EQ(bounced.y, 1.02f);  // it stays where it was

    Particle mote = ParticleAt(4.5f, 1.02f, 4.5f);
    mote.gravity = 0.0f;
    mote.vy = -3.0f;
    mote.life = mote.maxLife = 8.0f;
    system.particles = {mote};
    system.Update(dt, world);
    ASSERT_EQ(system.particles.size(), 1u);
    EXPECT_EQ(system.particles[0].vy, 0.0f);
    // Contact cuts the remaining life from 8 to 0.6. The next 25 steps use up 0.5 of it and leave
    // the mote alive; ten more take another 0.2 and remove it.
    EXPECT_FLOAT_EQ(system.particles[0].life, 0.6f);
    for (int i = 0; i < 25; ++i) system.Update(dt, world);
    EXPECT_EQ(system.particles.size(), 1u);
    for (int i = 0; i < 10; ++i) system.Update(dt, world);
    EXPECT_TRUE(system.particles.empty());
}

TEST(ParticleSystem, ABombFlyingFourSecondsWithoutTouchingVanishesWithoutBlast)
{
    World world;
    AddColumn(world, 0, 0, nullptr);
    ParticleSystem system;
    system.LaunchBomb({16.5f, 250.0f, 16.5f}, {1.0f, 0.0f, 0.0f}, 2.0f, 3.0f);
    int frames = 0;
    // The frame limit ends the loop should the bomb not expire. Four seconds in steps of 0.05 are
    // 80 frames, with one frame of slack for rounding in the summed time.
    while (!system.bombs.empty() && frames < 200) {
        system.Update(0.05f, world);
        EXPECT_TRUE(system.Explosions().empty());
        ++frames;
    }
    EXPECT_NEAR(frames, 80, 1);
    std::vector<Vector3i> woken;
    world.TakeChangedBlocks(woken);
    EXPECT_TRUE(woken.empty());
}

TEST(ParticleSystem, ABombPassesTallGrassAndBlastsTheStoneCellItHits)
{
    World world;
    AddColumn(world, 0, 0, nullptr);
    PutBlock(world, 5, 10, 5, blocks::kTallGrass);
    PutBlock(world, 5, 4, 5, blocks::kStone);
    ParticleSystem system;
    system.LaunchBomb({5.5f, 12.5f, 5.5f}, {0.0f, -1.0f, 0.0f}, 10.0f, 1.0f);
    std::vector<Explosion> seen;
    for (int i = 0; i < 40 && !system.bombs.empty(); ++i) {
        system.Update(0.02f, world);
        // Gathered after each step, because the next update would replace the list and the blast
        // would be lost.
        for (const Explosion& e : system.Explosions()) seen.push_back(e);
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].x, 5);
    EXPECT_EQ(seen[0].y, 4);
    EXPECT_EQ(seen[0].z, 5);
    EXPECT_EQ(seen[0].radius, 1.0f);
    EXPECT_EQ(world.GetBlock(5, 4, 5), blocks::kAir);
    EXPECT_EQ(world.GetBlock(5, 10, 5), blocks::kTallGrass);
    system.Update(0.02f, world);
    EXPECT_TRUE(system.Explosions().empty());  // refilled by every update
}

TEST(ParticleSystem, DrawsOneInstancedDrawPerBlockWithItsMesh)
{
    InstancedDrawRecorder device;
    ParticleSystem system;
    BuildBlockItemMeshes(system, &device, MeshWithIdVertices);
    EXPECT_EQ(device.meshesCreated, 249);

    Particle air = ParticleAt(1.0f, 2.0f, 3.0f);
    air.block = blocks::kAir;
    Particle glowing = ParticleAt(1.0f, 2.0f, 3.0f);
    glowing.block = blocks::kFlowerYellow;
    glowing.glow = 1;
    glowing.life = 0.5f;
    Particle mote = ParticleAt(1.0f, 2.0f, 3.0f);
    mote.block = blocks::kFlowerYellow;
    mote.gravity = 0.0f;
    mote.life = 0.25f;
    Particle unnamed = ParticleAt(1.0f, 2.0f, 3.0f);
    unnamed.block = 250;
    // Block 250 has no mesh and is skipped, while air falls back to stone, so four particles and a
    // bomb end up as three draws.
    system.particles = {air, glowing, mote, unnamed};
    system.LaunchBomb({4.0f, 5.0f, 6.0f}, {1.0f, 0.0f, 0.0f}, 1.0f, 2.0f);
    system.Draw(&device);

    ASSERT_EQ(device.draws.size(), 3u);  // by block id: stone (for air), flower_red (the bomb), flower_yellow
    EXPECT_EQ(device.draws[0].mesh, blocks::kStone);
    ASSERT_EQ(device.draws[0].instances.size(), 1u);
    // A plain instance holds its size in w and its low corner in x, y and z: the centre y of 2
    // less half of 0.2 is 1.9. A negative w with 64 added marks a glowing one, and the mote gets
    // it too although its glow is unset.
    EXPECT_FLOAT_EQ(device.draws[0].instances[0].w, 0.2f);
    EXPECT_FLOAT_EQ(device.draws[0].instances[0].y, 1.9f);
    EXPECT_EQ(device.draws[1].mesh, blocks::kFlowerRed);
    ASSERT_EQ(device.draws[1].instances.size(), 1u);
    EXPECT_FLOAT_EQ(device.draws[1].instances[0].x, 3.75f);
    EXPECT_FLOAT_EQ(device.draws[1].instances[0].w, 0.5f);
    EXPECT_EQ(device.draws[2].mesh, blocks::kFlowerYellow);
    ASSERT_EQ(device.draws[2].instances.size(), 2u);
    // Glowing: k = 0.35 + 0.65 * 0.5 of the size; the weightless mote fades with min(life * 1.6, 1).
    EXPECT_FLOAT_EQ(device.draws[2].instances[0].w, -(0.675f * 0.2f + 64.0f));
    EXPECT_FLOAT_EQ(device.draws[2].instances[1].w, -(0.4f * 0.2f + 64.0f));

    ReleaseBlockItemMeshes(system, &device);
    EXPECT_EQ(device.meshesDestroyed, 250);
    EXPECT_TRUE(system.particles.empty());
    EXPECT_TRUE(system.bombs.empty());
    device.draws.clear();
    system.particles = {air};
    system.Draw(&device);
    EXPECT_TRUE(device.draws.empty());  // no mesh left to draw with
}

TEST(ParticleSystem, AmbientMotesFallOnlyIntoAirAndStopAtTheirCap)
{
    World world;
    AddColumn(world, 0, 0, nullptr);
    ParticleSystem system;
    system.EmitAmbient({16.0f, 100.0f, 16.0f}, 0.5f, 1.0f, world);  // 17 motes
    ASSERT_EQ(system.particles.size(), 17u);
    // The fraction of a mote left over is carried to the next call; this call comes out at a whole
    // 17, so almost nothing remains.
    EXPECT_NEAR(system.ambientCarry, 0.0f, 1e-4f);
    for (const Particle& p : system.particles) {
        EXPECT_EQ(p.gravity, 0.0f);
        EXPECT_LT(p.vy, -2.19f);
        EXPECT_GE(p.y, 110.0f);
        EXPECT_LT(p.y, 124.0f);
    }
    // Fills the list to the cap, so the same call that added 17 motes before now has to add none.
    system.particles.resize(kMaxAmbientParticles);
    system.EmitAmbient({16.0f, 100.0f, 16.0f}, 0.5f, 1.0f, world);
    EXPECT_EQ(system.particles.size(), kMaxAmbientParticles);
}

}  // namespace
