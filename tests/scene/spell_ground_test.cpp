/*
 * Follows ground spells from the charge that sets their power to the marks, blasts and pushes they
 * leave. UpdateSpellCharge builds the charge and ReleaseSpellCharge turns it into a power;
 * SpawnGroundSpellEffect or a more direct call then starts a spell, which is checked at once or
 * stepped until it lands. The stone ground has its surface at y 60, and expected heights are
 * counted from there, not from the aimed point. Particle totals are exact, so a changed count in
 * an effect shows up here.
 */
#include "scene/spells/spell_ground.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scene/spell_fixture.h"

namespace {

using game::SpellId;
using spell_testing::BallCreatures;
using spell_testing::kStep;
using spell_testing::Prepare;

// The charge a staff held for a time releases, one frame of 1/60 s at a time.
float ChargeFor(SpellEffectSystem& system, float seconds)
{
    // Rounding matters: 0.6 s divided by the step may come out just under 36, and plain truncation
    // would then lose a frame.
    const int frames = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < frames; ++i) UpdateSpellCharge(system, kStep, {0, 70, 0}, SpellKind(SpellId::kMeteor));
    return ReleaseSpellCharge(system);
}

TEST(SpellCharge, TheHeldTimeSetsThePower)
{
    const struct {
        float seconds;
        float power;
    } cases[] = {{0.6f, 0.5f}, {1.2f, 1.0f}, {2.0f, 1.0f}, {3.0f, 1.0f}};
    // Power is the held time over 1.2 s, stopped at 1: 0.6 s gives 0.5, while 2 s and 3 s give no
    // more than 1.2 s does.
    for (const auto& c : cases) {
        SpellEffectSystem system;
        Prepare(system);
        EXPECT_NEAR(ChargeFor(system, c.seconds), c.power, 1e-4f) << c.seconds;
        EXPECT_FALSE(system.IsCharging());
        EXPECT_EQ(system.ChargeLevel(), 0.0f);
        ASSERT_EQ(system.flashes.size(), 1u);  // the release flash
    }
}

TEST(SpellCharge, AShortChargeFizzlesWithSixPuffs)
{
    SpellEffectSystem system;
    Prepare(system);
    EXPECT_EQ(ReleaseSpellCharge(system), 0.0f);  // nothing was charging
    // Twelve frames are 0.2 s: the level already shows, yet the release below returns 0 because
    // the charge is too short.
    for (int i = 0; i < 12; ++i) UpdateSpellCharge(system, kStep, {0, 70, 0}, SpellKind(SpellId::kIceNova));
    EXPECT_TRUE(system.IsCharging());
    EXPECT_NEAR(system.ChargeLevel(), 12 * kStep / kFullChargeSeconds, 1e-5f);
    // Counted beforehand so that puffs made while charging are not taken for the six of the
    // fizzle.
    const int puffsBefore = spell_testing::CountMotion(system, kMotionPuff);
    EXPECT_EQ(ReleaseSpellCharge(system), 0.0f);
    EXPECT_EQ(spell_testing::CountMotion(system, kMotionPuff) - puffsBefore, 6);
    EXPECT_TRUE(system.flashes.empty());
    for (const SpellParticle& p : system.particles) EXPECT_EQ(p.element, kIceElement);
}

TEST(GroundSpells, APowerOneMeteorLandsOnTheGroundPointWithinASecondWithRadiusTwo)
{
    World world;
    spell_testing::AddStoneGround(world);
    SpellEffectSystem system;
    Prepare(system);
    BallCreatures creatures;
    const Vector3 aimed{10.5f, 61.0f, 10.5f};
    SpawnGroundSpellEffect(system, SpellKind(SpellId::kMeteor), &world, aimed, {1, 0, 0}, 1.0f);
    ASSERT_EQ(system.projectiles.size(), 1u);
    // The reference is read only before the first step; landing removes the projectile and would
    // leave it dangling.
    const SpellProjectile& meteor = system.projectiles[0];
    EXPECT_EQ(meteor.position.x, 6.5f);  // 4 behind along the view
    EXPECT_EQ(meteor.position.y, 60.0f + 26.0f);
    EXPECT_EQ(meteor.power, 2.0f);
    EXPECT_EQ(meteor.radius, 5.0f);
    EXPECT_EQ(meteor.velocity.y, -26.0f);

    int landedAt = -1;
    std::vector<SpellHit> hits;
    // A steady 26 blocks per second would need 60 steps for the 26 blocks, so that is the upper
    // limit. The loop ends with the step that lands, while its blast is still listed.
    for (int step = 1; step <= 60 && landedAt < 0; ++step) {
        UpdateParticles(system, kStep, &world, nullptr, &creatures);
        if (!system.blasts.empty()) landedAt = step;
        hits.insert(hits.end(), system.hits.begin(), system.hits.end());
    }
    ASSERT_GT(landedAt, 45) << "falls from 26 blocks, speeding up a little";
    ASSERT_EQ(system.blasts.size(), 1u);
    EXPECT_EQ(system.blasts[0].radius, 2.0f);
    EXPECT_NEAR(system.blasts[0].x, 10, 1);
    EXPECT_EQ(system.blasts[0].y, 59);
    EXPECT_EQ(world.GetBlock(system.blasts[0].x, 59, system.blasts[0].z), blocks::kAir);  // blasted
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].kind, SpellKind(SpellId::kMeteor));
    EXPECT_EQ(hits[0].radius, 5.0f);
    ASSERT_FALSE(creatures.pushes.empty());
    // Creatures are pushed over 2 + 4.5 = 6.5 blocks, farther than the blast radius of 2 and the
    // hit radius of 5.
    EXPECT_EQ(creatures.pushes.back().radius, 2.0f + 4.5f);
    EXPECT_TRUE(system.projectiles.empty());
    EXPECT_EQ(system.groundMarks.size(), 1u);
}

TEST(GroundSpells, TheRemoteMeteorPushesButBreaksNothing)
{
    World world;
    spell_testing::AddStoneGround(world);
    SpellEffectSystem system;
    Prepare(system, true);
    BallCreatures creatures;
    SpawnGroundSpellEffect(system, SpellKind(SpellId::kMeteor), &world, {10.5f, 61, 10.5f}, {1, 0, 0}, 1.0f);
    bool blasted = false;
    for (int step = 0; step < 70; ++step) {
        UpdateParticles(system, kStep, &world, nullptr, &creatures);
        // Blasts are gathered step by step, since a look after the last step could miss one from
        // an earlier step.
        blasted |= !system.blasts.empty();
    }
    EXPECT_FALSE(blasted);
    EXPECT_TRUE(system.projectiles.empty());
    EXPECT_EQ(creatures.pushes.size(), 1u);
    for (int x = 5; x <= 12; ++x) EXPECT_EQ(world.GetBlock(x, 59, 10), blocks::kStone);
}

TEST(GroundSpells, AMeteorInWaterOnlySteams)
{
    SpellEffectSystem system;
    Prepare(system);
    BallCreatures creatures;
    SpellProjectile meteor;
    meteor.kind = SpellKind(SpellId::kMeteor);
    meteor.power = 2.0f;
    // The true marks a landing in water. 40 particles, 40 of them puffs, means that nothing else
    // was emitted.
    DetonateMeteor(system, meteor, {0, 60, 0}, true, nullptr, nullptr, &creatures);
    EXPECT_EQ(system.particles.size(), 40u);
    EXPECT_EQ(spell_testing::CountMotion(system, kMotionPuff), 40);
    EXPECT_TRUE(system.blasts.empty());
    EXPECT_TRUE(system.flashes.empty());
    EXPECT_TRUE(creatures.pushes.empty());
}

TEST(GroundSpells, AFireBurstIsEmbersSmokeAndSparksWithoutAFlash)
{
    SpellEffectSystem system;
    Prepare(system);
    SpawnElementBurst(system, {0, 70, 0}, kFireElement, 1.0f);
    EXPECT_EQ(spell_testing::CountMotion(system, kMotionGlow), 140);
    EXPECT_EQ(spell_testing::CountMotion(system, kMotionPuff), 40);
    EXPECT_EQ(spell_testing::CountMotion(system, kMotionSpark), 30);
    EXPECT_TRUE(system.flashes.empty());
    SpawnElementBurst(system, {0, 70, 0}, kIceElement, 1.0f);
    // Fire left 140 + 40 + 30 = 210 particles, so ice adds 114, and the one flash is its own.
    EXPECT_EQ(system.particles.size(), 210u + 70u + 20u + 24u);
    EXPECT_EQ(system.flashes.size(), 1u);
}

TEST(GroundSpells, WithEveryWhirlSlotBusyANewWhirlDoesNothing)
{
    SpellEffectSystem system;
    Prepare(system);
    for (int i = 0; i < 12; ++i) SpawnFireWhirl(system, nullptr, {0, 70, 0}, {0, 0, 1}, 1.0f);
    // Each whirl that starts adds one flash, so an unchanged count after the thirteenth call shows
    // that it was refused.
    EXPECT_EQ(system.flashes.size(), 12u);
    EXPECT_EQ(system.fireWhirls[11].radius, 1.0f + 1.6f);
    SpawnGroundSpellEffect(system, SpellKind(SpellId::kFireWhirl), nullptr, {0, 70, 0}, {0, 0, 1}, 1.0f);
    EXPECT_EQ(system.flashes.size(), 12u);
}

TEST(GroundSpells, StarFallLandsBelowTheAimAndAroundIt)
{
    World world;
    spell_testing::AddStoneGround(world);
    SpellEffectSystem system;
    Prepare(system);
    const Vector3 aimed{3.5f, 61.5f, -4.5f};
    SpawnGroundSpellEffect(system, SpellKind(SpellId::kStarFall), &world, aimed, {0, 0, 1}, 1.0f);
    ASSERT_EQ(system.projectiles.size(), 5u);
    EXPECT_EQ(system.projectiles[0].target.x, aimed.x);
    EXPECT_EQ(system.projectiles[0].target.z, aimed.z);
    for (const SpellProjectile& star : system.projectiles) {
        // Targets sit on the ground at 60 although the aim is at 61.5, so the stars start at 60 +
        // 22 = 82.
        EXPECT_EQ(star.target.y, 60.0f);
        const float dx = star.target.x - aimed.x;
        const float dz = star.target.z - aimed.z;
        EXPECT_LE(std::sqrt(dx * dx + dz * dz), 3.5f + 1e-4f);
        EXPECT_NEAR(star.position.y, star.target.y + 22.0f, 1e-4f);
        EXPECT_NEAR(star.position.z, star.target.z - 3.0f, 1e-4f);  // from behind the view
        EXPECT_GT(star.timer, 0.0f);
    }
}

TEST(GroundSpells, TheLevelUpRingIsDenserAroundAFarViewer)
{
    SpellEffectSystem near;
    Prepare(near);
    // The viewer is about 1.6 blocks from the ring's centre, which leaves out 40 particles. A
    // system with no viewer set gets the full number.
    near.SetViewer({0.2f, 71.6f, 0.2f});
    SpawnGroundRing(near, {0, 70, 0});
    EXPECT_EQ(near.particles.size(), 56u + 110u);
    SpellEffectSystem far;
    Prepare(far);
    SpawnGroundRing(far, {0, 70, 0});
    EXPECT_EQ(far.particles.size(), 56u + 110u + 40u);
    EXPECT_EQ(far.flashes.size(), 1u);
}

}  // namespace
