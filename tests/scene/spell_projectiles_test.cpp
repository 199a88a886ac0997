/*
 * Flies projectiles through small worlds and checks what each one leaves behind: hits, a burst or
 * an unbroken flight. Apart from the lances cast at creatures, they are built by Flying and put
 * straight into the list, past the casting code, so a test fixes its own path and timing. Step
 * counts follow from distance over speed at 60 steps a second. A hit on one creature carries its
 * id and radius 0, while the closing burst of the ball carries a radius and id 0.
 */
#include "scene/spells/spell_projectiles.h"

#include <gtest/gtest.h>

#include "scene/spells/spell_casting.h"
#include "scene/spell_fixture.h"

namespace {

using game::SpellId;
using spell_testing::BallCreatures;
using spell_testing::Prepare;
using spell_testing::StepsCollectingHits;

// Fields not set here keep their defaults, so a test that needs power, timer, radius or target
// sets them before pushing the projectile.
SpellProjectile Flying(SpellId kind, const Vector3& from, const Vector3& velocity)
{
    SpellProjectile p;
    p.kind = SpellKind(kind);
    p.position = from;
    p.velocity = velocity;
    p.life = 4.0f;
    return p;
}

TEST(SpellProjectiles, AFrostLancePiercesThreeCreaturesAndEndsAtTheFourth)
{
    for (const int count : {3, 4, 5}) {
        SpellEffectSystem system;
        Prepare(system);
        BallCreatures creatures;
        for (int i = 0; i < count; ++i) creatures.Add({0, 0, 3.0f + 3.0f * static_cast<float>(i)});
        SpawnSpellEffect(system, SpellKind(SpellId::kFrostLance), {0, 0, 0}, {0, 0, 1}, 20.0f, 0.0f, &creatures);
        const std::vector<SpellHit> hits = StepsCollectingHits(system, 60, nullptr, &creatures);
        // The fourth creature is hit as well and stops the lance, so a fifth at z 15 gives no hit.
        const int pierced = std::min(count, 4);
        ASSERT_EQ(static_cast<int>(hits.size()), pierced) << count;
        for (int i = 0; i < pierced; ++i) {
            EXPECT_EQ(hits[static_cast<std::size_t>(i)].kind, SpellKind(SpellId::kFrostLance));
            EXPECT_EQ(hits[static_cast<std::size_t>(i)].targetId, i + 1) << "each creature once, in order";
            EXPECT_EQ(hits[static_cast<std::size_t>(i)].radius, 0.0f);
        }
        if (count == 3) {
            ASSERT_EQ(system.projectiles.size(), 1u) << "three pierced, it flies on";
            EXPECT_GT(system.projectiles[0].position.z, 12.0f);
        } else {
            EXPECT_TRUE(system.projectiles.empty()) << "ends at the fourth";
        }
    }
}

TEST(SpellProjectiles, AFrostLanceAtAWallBurstsWithoutAHit)
{
    World world;
    world_testing::PutBlock(world, 0, 0, 5, blocks::kStone);
    SpellEffectSystem system;
    Prepare(system);
    // The wall face is 4.5 blocks away, reached at 30 blocks per second after about 9 of the 20
    // steps.
    system.projectiles.push_back(Flying(SpellId::kFrostLance, {0.5f, 0.5f, 0.5f}, {0, 0, 30}));
    const std::vector<SpellHit> hits = StepsCollectingHits(system, 20, &world, nullptr);
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(system.projectiles.empty());
    EXPECT_GT(system.particles.size(), 0u);
}

TEST(SpellProjectiles, MeteorsPassLeavesWhereFireballsStop)
{
    const struct {
        SpellId kind;
        bool passes;
    } cases[] = {{SpellId::kMeteor, true}, {SpellId::kBlizzard, true}, {SpellId::kFireball, false},
                 {SpellId::kIceBolt, false}};
    for (const auto& c : cases) {
        World world;
        world_testing::PutBlock(world, 0, 0, 3, blocks::kLeaves);
        SpellEffectSystem system;
        Prepare(system);
        SpellProjectile p = Flying(c.kind, {0.5f, 0.5f, 0.5f}, {0, 0, 10});
        system.projectiles.push_back(p);
        spell_testing::Steps(system, 24, &world, nullptr);  // 4 blocks, leaves at z 3
        if (c.passes) {
            ASSERT_EQ(system.projectiles.size(), 1u) << int(c.kind);
            // 24 steps at 10 blocks per second lead from z 0.5 to about 4.5, just beyond the
            // leaves that fill z 3 to 4.
            EXPECT_GT(system.projectiles[0].position.z, 4.0f);
        } else {
            EXPECT_TRUE(system.projectiles.empty()) << int(c.kind);
        }
    }
}

TEST(SpellProjectiles, AFireballInWaterWithNobodyThereHitsNothing)
{
    World world;
    world_testing::PutBlock(world, 0, 0, 2, blocks::kWater);
    SpellEffectSystem system;
    Prepare(system);
    SpellProjectile fireball = Flying(SpellId::kFireball, {0.5f, 0.5f, 0.5f}, {0, 0, 10});
    fireball.power = 1.0f;
    system.projectiles.push_back(fireball);
    // Water begins 1.5 blocks ahead, about 9 steps away. The fireball ends there without a hit,
    // and the water block stays.
    const std::vector<SpellHit> hits = StepsCollectingHits(system, 20, &world, nullptr);
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(system.projectiles.empty());
    EXPECT_TRUE(system.blasts.empty());
    EXPECT_EQ(world.GetBlock(0, 0, 2), blocks::kWater);
}

TEST(SpellProjectiles, BallLightningZapsTwoEveryPulseAndBurstsAtAWall)
{
    World world;
    world_testing::PutBlock(world, 0, 0, 6, blocks::kStone);
    SpellEffectSystem system;
    Prepare(system);
    BallCreatures creatures;
    creatures.Add({0.5f, 0.5f, 3.0f});  // on the path: the ball passes through it
    for (int i = 0; i < 3; ++i) creatures.Add({2.0f, 0.5f, 2.0f + static_cast<float>(i)});
    SpellProjectile ball = Flying(SpellId::kBallLightning, {0.5f, 0.5f, 0.5f}, {0, 0, 6});
    // After 0.675 s the next pulse would come at 1.125 s, but the wall is met first, 5.5 blocks
    // away at 6 per second, so four zaps and one burst are expected.
    ball.timer = 0.225f;
    system.projectiles.push_back(ball);
    const std::vector<SpellHit> hits = StepsCollectingHits(system, 70, &world, &creatures);
    // Pulses at 0.225 s and 0.675 s, two creatures each; the wall at 0.92 s.
    ASSERT_EQ(hits.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(hits[i].radius, 0.0f);
        EXPECT_EQ(hits[i].scale, 0.6f);
        EXPECT_NE(hits[i].targetId, 0);
    }
    EXPECT_EQ(hits[4].radius, 2.5f);
    EXPECT_EQ(hits[4].targetId, 0);
    EXPECT_GE(hits[4].point.z, 6.0f);
    EXPECT_TRUE(system.projectiles.empty());
}

TEST(SpellProjectiles, AStarWaitsUnseenThenPassesTheRoofAboveItsLanding)
{
    World world;
    spell_testing::AddStoneGround(world);
    for (int x = -3; x <= 3; ++x)
        for (int z = -6; z <= 3; ++z) world_testing::PutBlock(world, x, 66, z, blocks::kStone);  // a roof
    SpellEffectSystem system;
    Prepare(system);
    // Going 22 blocks down and 3 ahead in 0.7 s leads from the start straight to the target.
    SpellProjectile star = Flying(SpellId::kStarFall, {0.5f, 82.0f, -2.5f}, {0, -22.0f / 0.7f, 3.0f / 0.7f});
    star.target = {0.5f, 60.0f, 0.5f};
    star.timer = 0.2f;
    star.radius = 2.0f;
    star.life = 2.7f;
    system.projectiles.push_back(star);
    spell_testing::Steps(system, 6, &world, nullptr);
    EXPECT_EQ(system.projectiles[0].position.y, 82.0f) << "still waiting";
    std::vector<SpellHit> hits = StepsCollectingHits(system, 80, &world, nullptr);
    ASSERT_EQ(hits.size(), 1u);
    // The roof at y 66 did not stop the star; it ends inside the top stone layer, between 59 and
    // 60, just under its target height.
    EXPECT_LT(hits[0].point.y, 60.0f);
    EXPECT_GE(hits[0].point.y, 59.0f);
    EXPECT_EQ(hits[0].radius, 2.0f);
}

TEST(SpellProjectiles, AnAbsurdSpeedCannotStallTheStep)
{
    SpellEffectSystem system;
    Prepare(system);
    // 3.0e37 still fits in a float but its square does not, and one step covers about 5e35 blocks,
    // far too many to walk through piece by piece.
    system.projectiles.push_back(Flying(SpellId::kIceBolt, {0, 0, 0}, {0, 0, 3.0e37f}));
    spell_testing::Steps(system, 2, nullptr, nullptr);
    EXPECT_LT(system.updateMs, 1000.0f);
}

}  // namespace
