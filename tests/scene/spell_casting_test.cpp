/*
 * Checks what SpawnSpellEffect leaves in a SpellEffectSystem right after a cast: pending hits,
 * arcs, projectiles, zones, particles and flashes. Each test prepares a new system, casts straight
 * into it and reads those lists without running the spell any further. CastChain serves the chain
 * lightning tests that need creatures; it updates the system once before the cast so that the
 * world is known when the lightning looks for its next target. Several tests fill a list
 * beforehand to see what a cast does at its cap.
 */
#include "scene/spells/spell_casting.h"

#include <gtest/gtest.h>

#include <set>

#include "scene/spell_fixture.h"

namespace {

using game::SpellId;
using spell_testing::BallCreatures;
using spell_testing::Prepare;

std::vector<SpellHit> CastChain(SpellEffectSystem& system, World* world, BallCreatures& creatures,
                                const Vector3& from, const Vector3& to)
{
    UpdateParticles(system, 0.0f, world, nullptr, &creatures);  // the step stores the world
    SpawnSpellEffect(system, SpellKind(SpellId::kChainLightning), from, to, 0.0f, 0.0f, &creatures);
    return system.pendingHits;
}

TEST(SpellCasting, ChainLightningStopsAtAWall)
{
    // The run without a wall is the control: it proves that the second creature is within reach,
    // so the single hit in the other run is the wall's doing.
    for (const bool wall : {true, false}) {
        World world;
        if (wall) {
            // The wall stands at z = 12, between the creatures at z = 10 and z = 15, and spans the
            // height 62.5 at which the lightning jumps.
            for (int y = 60; y < 66; ++y)
                for (int x = -2; x <= 2; ++x) world_testing::PutBlock(world, x, y, 12, blocks::kStone);
        }
        SpellEffectSystem system;
        Prepare(system);
        BallCreatures creatures;
        const std::int32_t first = creatures.Add({0.5f, 62.5f, 10.0f});
        const std::int32_t second = creatures.Add({0.5f, 62.5f, 15.0f});
        const std::vector<SpellHit> hits = CastChain(system, &world, creatures, {0.5f, 62.5f, 0}, {0.5f, 62.5f, 10});
        ASSERT_GE(hits.size(), 1u);
        EXPECT_EQ(hits[0].targetId, first);
        EXPECT_EQ(hits[0].scale, 1.0f);
        EXPECT_EQ(hits[0].radius, 0.0f);
        if (wall) {
            EXPECT_EQ(hits.size(), 1u) << "the wall stops the jump";
        } else {
            ASSERT_EQ(hits.size(), 2u);
            EXPECT_EQ(hits[1].targetId, second);
            EXPECT_EQ(hits[1].scale, 0.7f);
        }
        EXPECT_EQ(system.arcs.size(), hits.size());
    }
}

TEST(SpellCasting, ChainLightningNeverStrikesACreatureTwice)
{
    SpellEffectSystem system;
    Prepare(system);
    BallCreatures creatures;
    creatures.Add({0, 0, 10});
    creatures.Add({0, 0, 12});
    const std::vector<SpellHit> hits = CastChain(system, nullptr, creatures, {0, 0, 0}, {0, 0, 10});
    ASSERT_EQ(hits.size(), 2u);  // two creatures: the second jump finds nobody new
    std::set<std::int32_t> struck;
    // insert() reports false in second for an id already in the set, so a jump back to the first
    // creature fails here.
    for (const SpellHit& hit : hits) EXPECT_TRUE(struck.insert(hit.targetId).second);
    EXPECT_EQ(hits[1].scale, 0.7f);
}

TEST(SpellCasting, ChainLightningWithoutATargetStrikesTheAimedPoint)
{
    SpellEffectSystem system;
    Prepare(system);
    std::vector<SpellSound> sounds;
    system.sound = [&](const SpellSound& sound) { sounds.push_back(sound); };
    SpawnSpellEffect(system, SpellKind(SpellId::kChainLightning), {0, 0, 0}, {0, 0, 8}, 0.0f, 0.0f, nullptr);
    // With no creatures to search, the strike lands on the aimed point and spreads: radius 1 at
    // scale 0.5, where a direct hit has radius 0 and scale 1.
    ASSERT_EQ(system.pendingHits.size(), 1u);
    EXPECT_EQ(system.pendingHits[0].point.z, 8.0f);
    EXPECT_EQ(system.pendingHits[0].radius, 1.0f);
    EXPECT_EQ(system.pendingHits[0].scale, 0.5f);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].sound, kSpellZapSound);
}

TEST(SpellCasting, BallLightningKeepsAMinimumSpeed)
{
    const struct {
        float cast;
        float flies;
    } cases[] = {{10.0f, 6.0f}, {40.0f, 12.0f}};
    // A cast speed of 40 flies at 12, a share of 0.3. The same share of 10 would be 3, which is
    // raised to the minimum of 6.
    for (const auto& c : cases) {
        SpellEffectSystem system;
        Prepare(system);
        SpawnSpellEffect(system, SpellKind(SpellId::kBallLightning), {0, 0, 0}, {0, 0, 0}, c.cast, 0.0f, nullptr);
        ASSERT_EQ(system.projectiles.size(), 1u);
        // From and to alike: the spell flies along +z.
        EXPECT_FLOAT_EQ(system.projectiles[0].velocity.z, c.flies);
        EXPECT_EQ(system.projectiles[0].velocity.x, 0.0f);
        EXPECT_EQ(system.projectiles[0].life, 3.5f);
    }
}

TEST(SpellCasting, FullProjectileListsCutVolleysButNotTheirBurst)
{
    SpellEffectSystem system;
    Prepare(system);
    // One place is left below the cap of 64, so the volley adds a single missile, yet its burst of
    // 16 particles and one flash still appears.
    system.projectiles.resize(63);
    SpawnSpellEffect(system, SpellKind(SpellId::kArcaneMissiles), {0, 0, 0}, {0, 0, 10}, 20.0f, 0.0f, nullptr);
    EXPECT_EQ(system.projectiles.size(), 64u);
    EXPECT_EQ(system.particles.size(), 16u);
    EXPECT_EQ(system.flashes.size(), 1u);
    // A single-bolt spell at the cap does nothing at all.
    SpawnSpellEffect(system, SpellKind(SpellId::kIceBolt), {0, 0, 0}, {0, 0, 10}, 20.0f, 0.0f, nullptr);
    EXPECT_EQ(system.particles.size(), 16u);
    EXPECT_EQ(system.flashes.size(), 1u);
}

TEST(SpellCasting, ShadowDrainWithEveryZoneTakenDoesNothing)
{
    SpellEffectSystem system;
    Prepare(system);
    BallCreatures creatures;
    creatures.Add({0, 0, 6});
    // With the zone list full the cast must stop before its particles and flash, or a drain that
    // never starts would still be seen. The same cast after clear() shows that the target itself
    // was valid.
    system.zones.resize(kSpellZoneCap);
    SpawnSpellEffect(system, SpellKind(SpellId::kShadowDrain), {0, 0, 0}, {0, 0, 6}, 0.0f, 0.0f, &creatures);
    EXPECT_TRUE(system.particles.empty());
    EXPECT_TRUE(system.flashes.empty());
    system.zones.clear();
    SpawnSpellEffect(system, SpellKind(SpellId::kShadowDrain), {0, 0, 0}, {0, 0, 6}, 0.0f, 0.0f, &creatures);
    ASSERT_EQ(system.zones.size(), 1u);
    EXPECT_EQ(system.zones[0].targetId, 1);
    // The drain point is the caster's end, z = 0, not the creature at z = 6.
    EXPECT_EQ(system.zones[0].drainPoint.z, 0.0f);
}

TEST(SpellCasting, GroundKindsAndUnknownKindsDoNothingHere)
{
    // The braces around 21 and 200 make them std::uint8_t like the others, as a braced list in a
    // range-for needs one type. int(kind) below prints the number instead of a character.
    for (const std::uint8_t kind : {SpellKind(SpellId::kMeteor), SpellKind(SpellId::kFireWhirl),
                                    SpellKind(SpellId::kNone), std::uint8_t{21}, std::uint8_t{200}}) {
        SpellEffectSystem system;
        Prepare(system);
        SpawnSpellEffect(system, kind, {0, 0, 0}, {0, 0, 10}, 20.0f, 1.0f, nullptr);
        EXPECT_TRUE(system.projectiles.empty() && system.particles.empty() && system.flashes.empty()) << int(kind);
    }
}

}  // namespace
