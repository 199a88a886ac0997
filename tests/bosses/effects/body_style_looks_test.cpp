// The looks of a boss's body: the shadow a flyer casts, a dragon's steps and cauldron aura,
// a giant's footprints and dragged hand, a crawler's dust.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bosses/effects/attack_look_scene.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::AttackLookScene;
using effects_testing::EffectsBossScene;

constexpr std::uint8_t kPerch = 19;
constexpr std::uint8_t kDive = 14;
constexpr std::uint8_t kGrounded = 35;
constexpr std::uint8_t kLand = 38;
constexpr std::uint8_t kCauldron = 43;
constexpr float kFloor = EffectsBossScene::kFloor;

std::size_t ShakesOf(const AttackLookScene& scene, float strength)
{
    const auto& shakes = scene.creatures.bossEffects.shakes;
    return static_cast<std::size_t>(std::count_if(shakes.begin(), shakes.end(), [strength](const auto& shake) {
        return std::fabs(shake.strength - strength) < 1e-6f;
    }));
}

TEST(BodyStyleLooks, AFlyerCastsItsShadowOnlyBetweenOneAndEightyBlocksUp)
{
    struct Case {
        float height;
        std::uint8_t attack;
        std::uint8_t step;
        bool shadow;
    };
    const Case cases[] = {
        {1.0f, 0, 0, false},   {1.05f, 0, 0, true},     {40.0f, 0, 0, true},
        {79.5f, 0, 0, true},   {80.0f, 0, 0, false},    {10.0f, kPerch, 1, false},
        {10.0f, kPerch, 2, false}, {10.0f, kPerch, 0, true},
    };
    for (const Case& c : cases) {
        AttackLookScene scene;
        scene.kind->movementType = game::MovementType::kAir;
        AddAttack(*scene.kind, kDive);
        scene.PlaceBoss({0.5f, kFloor + c.height, 0.5f});
        scene.Attack(c.attack, c.step);
        scene.Pass();
        EXPECT_EQ(!scene.Lists().warningCells.empty(), c.shadow) << "at " << c.height << " in " << int(c.attack);
    }
}

TEST(BodyStyleLooks, TheShadowIsAnEllipseAcrossTheWingsThatShrinksWithHeight)
{
    struct Case {
        float height;
        float wide;  // half-width across the wings
    };
    // 1.1 × the width of 10, times 1 - h/60 but never below 45 %.
    for (const Case& c : {Case{6.0f, 11.0f * 0.9f}, Case{40.0f, 11.0f * 0.45f}, Case{70.0f, 11.0f * 0.45f}}) {
        AttackLookScene scene;
        scene.kind->movementType = game::MovementType::kAir;
        scene.kind->width = 10.0f;
        AddAttack(*scene.kind, kDive);
        scene.PlaceBoss({0.5f, kFloor + c.height, 0.5f});
        scene.Pass();
        float across = 0.0f;
        float along = 0.0f;
        for (const creatures::GroundCell& cell : scene.Lists().warningCells) {
            EXPECT_EQ(cell.y, 63) << "the cells are the ground's blocks";
            across = std::max(across, std::fabs(static_cast<float>(cell.x)));
            along = std::max(along, std::fabs(static_cast<float>(cell.z)));
        }
        // The boss faces +z: the wings span x, the body z at 0.6 of the span.
        EXPECT_LE(across, c.wide) << c.height;
        EXPECT_GT(across, c.wide - 1.0f) << c.height;
        EXPECT_LE(along, 0.6f * c.wide) << c.height;
        EXPECT_GT(along, 0.6f * c.wide - 1.0f) << c.height;
    }
}

TEST(BodyStyleLooks, AGroundedDragonStepsFasterAsItWalksFasterAndNeverStandingStill)
{
    struct Case {
        float speed;
        int steps;  // in one second
    };
    // A step every 0.55 s at 2 blocks a second or more, half as often at 1, none standing.
    for (const Case& c : {Case{0.0f, 0}, Case{1.0f, 1}, Case{2.0f, 2}, Case{6.0f, 2}}) {
        AttackLookScene scene;
        scene.kind->flight = 2;
        AddAttack(*scene.kind, kLand);
        scene.PlaceBoss();
        scene.Attack(kGrounded, 0);
        scene.Boss().velocity = {0.0f, 0.0f, c.speed};
        int steps = 0;
        for (int pass = 0; pass < 60; ++pass) {
            scene.Pass();
            steps += static_cast<int>(ShakesOf(scene, 0.4f));
        }
        EXPECT_EQ(steps, c.steps) << c.speed;
    }
}

TEST(BodyStyleLooks, TheCauldronAuraDriftsAshOnlyFromItsPhaseOn)
{
    struct Case {
        const char* what;
        bool entry;
        float health;  // share; the phases begin below 0.6 and 0.3
        bool ash;
    };
    const Case cases[] = {
        {"in the cauldron's phase", true, 0.5f, true},
        {"before it", true, 1.0f, false},
        {"without a cauldron", false, 0.5f, false},
    };
    for (const Case& c : cases) {
        AttackLookScene scene;
        scene.kind->flight = 2;
        AddAttack(*scene.kind, kLand);
        if (c.entry) bosses_testing::BossScene::AddAttack(*scene.kind, kCauldron, 1);
        scene.PlaceBoss();
        scene.Boss().stats.health = c.health * scene.Boss().stats.maxHealth;
        for (int pass = 0; pass < 120; ++pass) scene.Pass();
        // The ash falls from 16 blocks over the boss; embers and smoke start low on the body.
        const std::size_t ash = scene.CountParticles([](const Particle& p) { return p.y > kFloor + 12.0f; });
        EXPECT_EQ(ash > 0, c.ash) << c.what;
    }
}

struct GiantWalk {
    AttackLookScene scene;
    std::int32_t steps = 0;

    // A giant of width 2 (a stride of 1.5) far from where its last step was, facing +z.
    explicit GiantWalk(bool withHand)
    {
        scene.kind->giant = 1;
        scene.kind->width = 2.0f;
        AddAttack(*scene.kind, kLand);
        if (withHand) {
            game::ModelPart hand;
            hand.bone = game::BoneId::kHandR;
            hand.at = {8.0f, 10.0f, 0.0f};
            scene.kind->parts.push_back(hand);
            scene.kind->boneIndex[static_cast<std::size_t>(game::BoneId::kHandR)] = 0;
        }
        scene.PlaceBoss({1.0f, kFloor, -20.5f});
        scene.Boss().body.onGround = 1;
    }
    // Walks forward by the distance each pass, counting the steps' shakes.
    void Walk(int passes, float perPass)
    {
        for (int i = 0; i < passes; ++i) {
            scene.Boss().position.z += perPass;
            scene.Pass();
            steps += static_cast<std::int32_t>(ShakesOf(scene, 0.45f));
        }
    }
    std::vector<creatures::FrostPatch> MarksLasting(float seconds) const
    {
        std::vector<creatures::FrostPatch> found;
        for (const creatures::FrostPatch& mark : scene.creatures.bossEffects.frostPatches) {
            if (mark.total == seconds) found.push_back(mark);
        }
        return found;
    }
};

TEST(BodyStyleLooks, AWalkingGiantLeavesAFourPartFootprintEachStrideFromAlternateFeet)
{
    GiantWalk walk(false);
    walk.scene.Pass();  // the first look only notes where the giant is
    walk.Walk(24, 0.25f);
    EXPECT_EQ(walk.steps, 4);
    const auto prints = walk.MarksLasting(5.0f);
    ASSERT_EQ(prints.size(), 16u);
    // Four marks round each foot, the feet 0.3 × the width either side of the body.
    for (std::size_t step = 0; step < 4; ++step) {
        float x = 0.0f;
        for (std::size_t k = 0; k < 4; ++k) x += prints[4 * step + k].position.x / 4.0f;
        const float side = step % 2 == 0 ? 1.0f : -1.0f;
        EXPECT_NEAR(x, 1.0f + side * 0.6f, 1e-3f)
            << step;
        EXPECT_FLOAT_EQ(prints[4 * step].position.y, kFloor);
    }
}

TEST(BodyStyleLooks, AGiantInTheAirOrJustTeleportedMakesNoStep)
{
    struct Case {
        const char* what;
        bool onGround;
        float firstMove;
    };
    for (const Case& c : {Case{"in the air", false, 0.25f}, Case{"after a jump of 30 blocks", true, 30.0f}}) {
        GiantWalk walk(false);
        walk.scene.Pass();
        walk.scene.Boss().body.onGround = c.onGround ? 1 : 0;
        walk.Walk(1, c.firstMove);
        walk.Walk(5, 0.25f);  // 1.25 blocks on: less than a stride from where the jump ended
        EXPECT_EQ(walk.steps, 0) << c.what;
    }
}

TEST(BodyStyleLooks, AGiantOverADropOfMoreThanTwoBlocksStampsButLeavesNoPrint)
{
    GiantWalk walk(false);
    // A pit three blocks deep under the right foot's column.
    for (std::int32_t z = -25; z <= -10; ++z) {
        for (std::int32_t y = 61; y <= 63; ++y) walk.scene.Put(1, y, z, blocks::kAir);
    }
    walk.scene.Pass();
    walk.Walk(6, 0.25f);
    EXPECT_EQ(walk.steps, 1);
    EXPECT_TRUE(walk.MarksLasting(5.0f).empty());
}

TEST(BodyStyleLooks, AGiantDragsItsHandWhenNotAttackingOneMarkPerHalfBlockAndMore)
{
    GiantWalk walk(true);
    walk.scene.Pass();
    walk.Walk(12, 0.25f);  // 3 blocks: a mark every 0.75, as the walk passes 0.55
    const auto trail = walk.MarksLasting(8.0f);
    ASSERT_EQ(trail.size(), 4u);
    for (const creatures::FrostPatch& mark : trail) {
        EXPECT_NEAR(mark.position.x, 1.0f + 0.8f, 1e-4f) << "under the right hand";
        EXPECT_FLOAT_EQ(mark.position.y, kFloor);
    }
    walk.scene.Attack(kLand, 0);
    walk.Walk(12, 0.25f);
    EXPECT_EQ(walk.MarksLasting(8.0f).size(), 4u) << "no marks during an attack";
}

TEST(BodyStyleLooks, CrawlingDustComesAtOnceWhenTheCrawlerSpeedsUp)
{
    AttackLookScene scene;
    scene.kind->crawl = 1;
    AddAttack(*scene.kind, kLand);
    scene.PlaceBoss();
    scene.Boss().velocity = {0.0f, 0.0f, 1.0f};
    for (int pass = 0; pass < 30; ++pass) scene.Pass();
    EXPECT_TRUE(scene.particles.particles.empty()) << "too slow for dust";
    scene.Boss().velocity = {0.0f, 0.0f, 2.0f};
    scene.Pass();
    EXPECT_EQ(scene.particles.particles.size(), 3u);
    scene.Pass();
    EXPECT_EQ(scene.particles.particles.size(), 3u) << "then a puff every 0.18 s";
}

}  // namespace
