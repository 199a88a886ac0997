/*
 * Checks the spells that stay in place for a while and act from there: storms, orbs, grasping
 * hands, drains and vortices. A test makes a zone through the spawning call or with AddSpellZone,
 * advances the system, and reads the hits, arcs, projectiles or pushes that come out.
 * BallCreatures stands in for the creature world; its ids start at 1 in the order of adding, and a
 * target of 0 means that nobody was hit. Several tests set a zone's age to 1 to get past the
 * fade-in, during which a zone may hold back its strikes.
 */
#include "scene/spells/spell_zones.h"

#include <gtest/gtest.h>

#include "scene/spells/spell_ground.h"
#include "scene/spell_fixture.h"

namespace {

using game::SpellId;
using spell_testing::BallCreatures;
using spell_testing::kStep;
using spell_testing::Prepare;
using spell_testing::StepsCollectingHits;

TEST(SpellZones, AThunderstormStrikesOnlyOnceFadedInAndHitsTheGroundWithNobodyNear)
{
    World world;
    spell_testing::AddStoneGround(world);
    SpellEffectSystem system;
    Prepare(system);
    // The spell is cast at y 62 while the stone surface lies at y 60, so the height of the hits
    // below shows that the bolts look for the ground.
    SpawnGroundSpellEffect(system, SpellKind(SpellId::kThunderstorm), &world, {0.5f, 62, 0.5f}, {0, 0, 1}, 1.0f);
    ASSERT_EQ(system.zones.size(), 1u);
    EXPECT_EQ(system.zones[0].radius, 7.0f);
    EXPECT_EQ(system.zones[0].duration, 5.0f);
    EXPECT_TRUE(StepsCollectingHits(system, 5, &world, nullptr).empty()) << "no bolt in the first 0.09 s";
    // These 120 steps are two seconds, well inside the storm's five, so the count isn't cut short
    // by its end.
    const std::vector<SpellHit> hits = StepsCollectingHits(system, 120, &world, nullptr);
    ASSERT_GE(hits.size(), 5u);
    for (const SpellHit& hit : hits) {
        EXPECT_EQ(hit.targetId, 0);
        EXPECT_EQ(hit.point.y, 60.0f) << "on the ground";
        EXPECT_EQ(hit.radius, 1.2f);
        EXPECT_EQ(hit.scale, 1.0f);
    }
}

TEST(SpellZones, AThunderstormWithCreaturesStrikesThem)
{
    SpellEffectSystem system;
    Prepare(system);
    BallCreatures creatures;
    creatures.Add({1, 1, 0});
    creatures.Add({-1, 1, 0});
    // The zone is made with a power of 0.5, which must reach each hit unchanged. No world is
    // given, so the bolts have creatures but no ground to find.
    system.AddSpellZone(SpellKind(SpellId::kThunderstorm), {0, 0, 0}, 5.0f, 5.0f, 0.5f);
    const std::vector<SpellHit> hits = StepsCollectingHits(system, 200, nullptr, &creatures);
    ASSERT_GE(hits.size(), 5u);
    for (const SpellHit& hit : hits) {
        EXPECT_TRUE(hit.targetId == 1 || hit.targetId == 2);
        EXPECT_EQ(hit.scale, 0.5f);
    }
}

TEST(SpellZones, ATeslaOrbStrikesTheThreeNearestWithOneSound)
{
    for (const int count : {0, 5}) {
        SpellEffectSystem system;
        Prepare(system);
        int zaps = 0;
        system.sound = [&](const SpellSound& sound) { zaps += sound.sound == kSpellZapSound ? 1 : 0; };
        BallCreatures creatures;
        // The creatures stand at x 5, 4, 3, 2 and 1 with ids 1 to 5. The nearest three are thus 5,
        // 4 and 3, and a strike that took them in the order of adding would fail.
        for (int i = 0; i < count; ++i) creatures.Add({static_cast<float>(5 - i), 2.4f, 0});  // nearest added last
        SpellZone* zone = system.AddSpellZone(SpellKind(SpellId::kTeslaOrb), {0, 0, 0}, 6.0f, 4.0f, 1.0f);
        zone->age = 1.0f;  // fully faded in
        // Half a step is left on the timer, so exactly one strike falls into the single step that
        // follows.
        zone->strikeTimer = kStep / 2;
        UpdateParticles(system, kStep, nullptr, nullptr, &creatures);
        if (count == 0) {
            EXPECT_TRUE(system.hits.empty());
            EXPECT_EQ(system.arcs.size(), 1u) << "one harmless arc";
            EXPECT_EQ(zaps, 0);
        } else {
            ASSERT_EQ(system.hits.size(), 3u);
            EXPECT_EQ(system.hits[0].targetId, 5);
            EXPECT_EQ(system.hits[1].targetId, 4);
            EXPECT_EQ(system.hits[2].targetId, 3);
            // A zap carries 0.6 of the zone's power, which is 1 here.
            EXPECT_EQ(system.hits[0].scale, 0.6f);
            EXPECT_EQ(system.arcs.size(), 3u);
            // Three arcs share one sound, so the number of zaps counts strikes and not victims.
            EXPECT_EQ(zaps, 1);
        }
    }
}

TEST(SpellZones, GraveHandsGrabUpToEightAndAlwaysShowFour)
{
    const struct {
        int creatures;
        // The hands follow the creatures between 4 and 8, while the hits follow them from 0 to 8.
        // Two creatures give 2 hits but 4 hands, and ten give 8 of both.
        std::size_t hits;
        std::size_t hands;
    } cases[] = {{0, 0, 4}, {2, 2, 4}, {10, 8, 8}};
    for (const auto& c : cases) {
        SpellEffectSystem system;
        Prepare(system);
        BallCreatures creatures;
        for (int i = 0; i < c.creatures; ++i) creatures.Add({0.3f * static_cast<float>(i), 1, 0});
        SpawnGroundSpellEffect(system, SpellKind(SpellId::kGraveHands), nullptr, {0, 0, 0}, {0, 0, 1}, 1.0f);
        // The same vector of creatures is stepped twice for 40 steps: the first run holds the
        // grab, and the second shows that it doesn't repeat.
        const std::vector<SpellHit> hits = StepsCollectingHits(system, 40, nullptr, &creatures);
        EXPECT_EQ(hits.size(), c.hits) << c.creatures;
        EXPECT_EQ(system.graveHands.size(), c.hands) << c.creatures;
        for (const SpellHit& hit : hits) EXPECT_EQ(hit.scale, 1.0f);
        EXPECT_TRUE(StepsCollectingHits(system, 40, nullptr, &creatures).empty()) << "they close once";
    }
}

TEST(SpellZones, ALifeDrainEndsWhenItsVictimDies)
{
    SpellEffectSystem system;
    Prepare(system);
    BallCreatures creatures;
    const std::int32_t victim = creatures.Add({0, 1, 5});
    SpellZone* zone = system.AddSpellZone(SpellKind(SpellId::kShadowDrain), {0, 1, 5}, 0.6f, 1.0f, 1.0f);
    zone->targetId = victim;
    // Ten steps are a sixth of a second, so the zone is still far from running out and its end
    // after the kill can't be put down to its age.
    spell_testing::Steps(system, 10, nullptr, &creatures);
    ASSERT_EQ(system.zones.size(), 1u);
    EXPECT_GT(system.particles.size(), 0u);
    creatures.Kill(victim);
    spell_testing::Steps(system, 1, nullptr, &creatures);
    EXPECT_TRUE(system.zones.empty());
    // Without a creature world it ends at once.
    system.AddSpellZone(SpellKind(SpellId::kShadowDrain), {0, 1, 5}, 0.6f, 1.0f, 1.0f)->targetId = 1;
    spell_testing::Steps(system, 1, nullptr, nullptr);
    EXPECT_TRUE(system.zones.empty());
}

TEST(SpellZones, BlizzardShardsFallFromEightAboveOntoTheirAim)
{
    SpellEffectSystem system;
    Prepare(system);
    SpellZone* zone = system.AddSpellZone(SpellKind(SpellId::kBlizzard), {0, 0, 0}, 3.0f, 4.0f, 1.0f);
    // Past the fade-in the first step drops a shard at once.
    zone->age = 1.0f;
    spell_testing::Steps(system, 1, nullptr, nullptr);
    ASSERT_EQ(system.projectiles.size(), 1u);
    const SpellProjectile& shard = system.projectiles[0];
    EXPECT_EQ(shard.kind, SpellKind(SpellId::kBlizzard));
    // The aim is at 2 and the shard starts 8 higher, at 10. That exact height after a whole step
    // also shows that a new shard isn't moved in the step that makes it.
    EXPECT_FLOAT_EQ(shard.position.y, 2.0f + 8.0f) << "no world: the aim stays 2 above the zone";
    EXPECT_NEAR(shard.velocity.Length(), 22.0f, 1e-3f);
    EXPECT_EQ(shard.hitScale, 0.45f);
    // The fall time is height over downward speed. Straight down it would be 8 / 22 = 0.364 s; a
    // slight slant takes some of the speed and gives about 0.37.
    EXPECT_NEAR(8.0f / -shard.velocity.y, 0.37f, 0.01f);
    // A full projectile list holds the shards back.
    SpellProjectile waiting;
    waiting.life = 100.0f;
    // The long life keeps these from expiring and freeing a place. Replacing the list also ends
    // the use of the shard reference above, which points into it.
    system.projectiles.assign(kSpellProjectileCap, waiting);
    system.zones[0].strikeTimer = 0.0f;
    spell_testing::Steps(system, 1, nullptr, nullptr);
    // The timer runs past zero and stays there, so the shard remains due until there is room.
    EXPECT_LT(system.zones[0].strikeTimer, 0.0f);
}

TEST(SpellZones, AShadowVortexPullsItsSurroundings)
{
    SpellEffectSystem system;
    Prepare(system);
    BallCreatures creatures;
    SpellZone* zone = system.AddSpellZone(SpellKind(SpellId::kShadowVortex), {0, 0, 0}, 4.0f, 4.0f, 1.0f);
    zone->age = 1.0f;
    spell_testing::Steps(system, 1, nullptr, &creatures);
    ASSERT_EQ(creatures.pushes.size(), 1u);
    EXPECT_EQ(creatures.pushes[0].radius, 6.0f);
    // A negative push draws creatures inwards. It is scaled by the step, 7 a second, so the pull
    // doesn't depend on the step rate, and it reaches out to 6, beyond the zone's own 4.
    EXPECT_FLOAT_EQ(creatures.pushes[0].push, -7.0f * kStep);
}

}  // namespace
