/*
 * Runs the spell system step by step and checks the state it leaves behind: hits, particles,
 * ground marks, flashes and fire whirls. A test prepares a system, puts records in it directly or
 * through its own calls, then advances it with UpdateParticles or the fixture's Steps. Hits can be
 * queued between steps, and the next step hands them over ahead of those it finds itself. The
 * times worked out below rest on kStep being a sixtieth of a second.
 */
#include "scene/spells/spell_step.h"

#include <gtest/gtest.h>

#include "scene/spells/spell_ground.h"
#include "scene/spell_fixture.h"

namespace {

using game::SpellId;
using spell_testing::kStep;
using spell_testing::Prepare;

TEST(SpellStep, AStepOfNoTimeOnlyHandsOverTheQueuedHits)
{
    SpellEffectSystem system;
    Prepare(system);
    World world;
    system.blasts.push_back({1, 2, 3, 2.0f});
    system.AddPendingHit(3, {1, 1, 1}, 1.5f, 0, 1.0f);
    system.EmitParticle({}, {1, 0, 0}, 1.0f, 0.1f, kMotionLine, 0);
    system.AddGroundMark({}, 2.0f, 0.4f, 0);
    // With a time of zero the step still takes over the world, clears the blasts and moves the
    // pending hits across, but the clock, lives and ages stay put. The particle count also stays 0
    // although a particle is in the list.
    UpdateParticles(system, 0.0f, &world, nullptr, nullptr);
    EXPECT_EQ(system.world, &world);
    EXPECT_TRUE(system.blasts.empty());
    ASSERT_EQ(system.hits.size(), 1u);
    EXPECT_TRUE(system.pendingHits.empty());
    EXPECT_EQ(system.clock, 0.0f);
    EXPECT_EQ(system.particles[0].life, 1.0f);
    EXPECT_EQ(system.groundMarks[0].age, 0.0f);
    EXPECT_EQ(system.particleCount, 0u);
}

TEST(SpellStep, QueuedHitsComeAheadOfTheStepsOwn)
{
    SpellEffectSystem system;
    Prepare(system);
    spell_testing::BallCreatures creatures;
    creatures.Add({0, 0, 0.2f});
    SpellProjectile bolt;
    bolt.kind = SpellKind(SpellId::kIceBolt);
    // At 6 a second the bolt covers 0.1 in one step while the creature's centre lies 0.2 ahead, so
    // the hit comes from the size of the bodies and not from reaching the centre.
    bolt.velocity = {0, 0, 6};
    bolt.life = 4.0f;
    system.projectiles.push_back(bolt);
    system.AddPendingHit(SpellKind(SpellId::kIceNova), {}, 3.0f, 0, 1.0f);
    UpdateParticles(system, kStep, nullptr, nullptr, &creatures);
    ASSERT_EQ(system.hits.size(), 2u);
    EXPECT_EQ(system.hits[0].kind, SpellKind(SpellId::kIceNova));
    EXPECT_EQ(system.hits[1].kind, SpellKind(SpellId::kIceBolt));
    EXPECT_EQ(system.hits[1].targetId, 1);
}

TEST(SpellStep, AnEndedWhirlTakesItsDebrisWithItInTheSameStep)
{
    SpellEffectSystem system;
    Prepare(system);
    SpawnFireWhirl(system, nullptr, {0, 70, 0}, {1, 0, 0}, 1.0f);
    spell_testing::Steps(system, 30, nullptr, nullptr);
    EXPECT_GT(system.whirlParticles.size(), 0u);
    EXPECT_EQ(system.activeWhirls, 1u);
    EXPECT_GT(system.fireWhirls[0].position.x, 0.0f);  // it drifts along the view
    // Puts the whirl 0.001 s before its end, less than one step, so the next step must end it. An
    // ended whirl keeps its place in the list and is marked by id 0.
    system.fireWhirls[0].age = system.fireWhirls[0].duration - 0.001f;
    spell_testing::Steps(system, 1, nullptr, nullptr);
    EXPECT_EQ(system.fireWhirls[0].id, 0);
    EXPECT_TRUE(system.whirlParticles.empty());
    EXPECT_EQ(system.activeWhirls, 0u);
}

TEST(SpellStep, AFullDebrisListCapsTheWhirlsDebtButNotItsFlames)
{
    SpellEffectSystem system;
    Prepare(system);
    SpawnFireWhirl(system, nullptr, {0, 70, 0}, {1, 0, 0}, 1.0f);
    system.fireWhirls[0].age = 1.0f;  // fully faded in
    system.fireWhirls[0].emitDebt = 50.0f;
    WhirlParticle high;
    // Debris that stays below the limit isn't removed, so the list remains full and the whirl has
    // no room to pay off its debt.
    high.height = -100.0f;  // stays below the limit
    system.whirlParticles.assign(kWhirlParticleCap, high);
    for (int i = 0; i < 10; ++i) UpdateParticles(system, kStep, nullptr, nullptr, nullptr);
    EXPECT_LE(system.whirlParticles.size(), kWhirlParticleCap);
    // The bound is one particle plus one step at 780 a second, 1 + 13 = 14. The starting debt of
    // 50 must therefore have been cut, or a burst would follow once the list had room.
    EXPECT_LE(system.fireWhirls[0].emitDebt, 1.0f + 780.0f * kStep);
    EXPECT_GT(spell_testing::CountMotion(system, kMotionGlow), 0);  // the flames still rise
}

TEST(SpellStep, RecordsEndWhenTheirTimeRunsOut)
{
    SpellEffectSystem system;
    Prepare(system);
    // A life of 0.01 s is shorter than one step, so this particle goes in the first step despite
    // its speed.
    system.EmitParticle({0, 0, 0}, {5, 0, 0}, 0.01f, 0.1f, kMotionLine, 0);
    system.AddGroundMark({}, 2.0f, 0.4f, 0);
    system.AddFlash({}, 0.1f, 0.1f, 1.0f, 0xFFFFFF);
    spell_testing::Steps(system, 1, nullptr, nullptr);
    EXPECT_TRUE(system.particles.empty()) << "removed without moving";
    // Together with the first step this makes 47, and 47 / 60 = 0.783. Two more make 49, or 0.817,
    // so the mark's end is pinned between those ages.
    spell_testing::Steps(system, 46, nullptr, nullptr);  // age 0.783
    EXPECT_EQ(system.groundMarks.size(), 1u);
    EXPECT_TRUE(system.flashes.empty());
    spell_testing::Steps(system, 2, nullptr, nullptr);  // age 0.817
    EXPECT_TRUE(system.groundMarks.empty());
}

TEST(SpellStep, ParticlesMoveByTheirMotion)
{
    SpellEffectSystem system;
    Prepare(system);
    system.EmitParticle({}, {1, 0, 0}, 1.0f, 0.1f, kMotionLine, 0);
    system.EmitParticle({}, {0, 0, 0}, 1.0f, 0.1f, kMotionSpark, 0);
    system.EmitParticle({}, {0, 0, 0}, 1.0f, 0.1f, kMotionGlow, kFireElement);
    system.EmitParticle({}, {0, 0, 0}, 1.0f, 0.1f, kMotionGlow, kIceElement);
    spell_testing::Steps(system, 1, nullptr, nullptr);
    EXPECT_FLOAT_EQ(system.particles[0].position.x, kStep);
    // The three particles at rest gain one step of acceleration: sparks fall at 12, fire glow
    // rises at 3.5 and ice glow sinks at 2. The element alone separates the two glows.
    EXPECT_FLOAT_EQ(system.particles[1].velocity.y, -12.0f * kStep);
    EXPECT_FLOAT_EQ(system.particles[2].velocity.y, 3.5f * kStep);
    EXPECT_FLOAT_EQ(system.particles[3].velocity.y, -2.0f * kStep);
    EXPECT_EQ(system.particleCount, 4u);
}

}  // namespace
