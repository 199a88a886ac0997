// The hazards of fliers, crawlers, dragons and giants: which entry a strike takes its values
// from, when the gust blows, how the dragon's fire and lava are laid, and the one launch mark
// every block shares.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "bosses/effects/boss_effects_scene.h"
#include "core/vector_math.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::EffectsBossScene;
using effects_testing::kStep;

constexpr std::uint8_t kGale = 16;
constexpr std::uint8_t kLightning = 17;
constexpr std::uint8_t kTempest = 18;
constexpr std::uint8_t kSpit = 25;
constexpr std::uint8_t kBoulder = 32;
constexpr std::uint8_t kFireBreath = 36;
constexpr std::uint8_t kStrafe = 37;
constexpr std::uint8_t kLand = 38;
constexpr std::uint8_t kGeysers = 41;
constexpr std::uint8_t kCauldron = 43;
constexpr float kFloor = EffectsBossScene::kFloor;

// The attack being run picks the entry for delay and damage: the lightning uses its own, other
// attacks the tempest's, or the lightning's if there is no tempest. The radius comes from the
// lightning entry in either case, so the tempest's 5 never shows up. A lightning run without its
// entry falls back to fixed values of 1.2 s, radius 2 and damage 15, not to the tempest's. Entry
// damage counts tenfold, so 2 becomes 20.
TEST(BodyStyleHazards, AFliersStrikeTakesItsTimingFromTheAttackAndItsWidthFromTheLightning)
{
    struct Case {
        const char* what;
        bool lightning;
        bool tempest;
        std::uint8_t attack;
        float delay;
        float radius;
        float damage;
    };
    // The lightning entry: delay 0.8, radius 3, damage 2; the tempest: 2, 5, 3.
    const Case cases[] = {
        {"lightning", true, true, kLightning, 0.8f, 3.0f, 20.0f},
        {"tempest", true, true, kTempest, 2.0f, 3.0f, 30.0f},
        {"any other attack moving the point", true, true, 1, 2.0f, 3.0f, 30.0f},
        {"only a tempest, running the lightning", false, true, kLightning, 1.2f, 2.0f, 15.0f},
        {"only a lightning, running a tempest", true, false, kTempest, 0.8f, 3.0f, 20.0f},
    };
    for (const Case& c : cases) {
        EffectsBossScene scene;
        scene.kind->movementType = game::MovementType::kAir;
        if (c.lightning) {
            game::BossAttack& entry = AddAttack(*scene.kind, kLightning);
            entry.delay = 0.8f;
            entry.radius = 3.0f;
            entry.damage = 2.0f;
        }
        if (c.tempest) {
            game::BossAttack& entry = AddAttack(*scene.kind, kTempest);
            entry.delay = 2.0f;
            entry.radius = 5.0f;
            entry.damage = 3.0f;
        }
        scene.PlaceBoss();
        scene.Attack(c.attack, 1);
        scene.Aim({4.5f, kFloor, 9.5f});
        scene.LaunchBodyStyle();
        scene.LaunchBodyStyle();  // the point stays: no second strike
        ASSERT_EQ(scene.Lists().lightning.size(), 1u) << c.what;
        const creatures::PendingLightning& strike = scene.Lists().lightning[0];
        EXPECT_FLOAT_EQ(strike.delayLeft, c.delay) << c.what;
        EXPECT_FLOAT_EQ(strike.delayTotal, c.delay) << c.what;
        EXPECT_FLOAT_EQ(strike.radius, c.radius) << c.what;
        EXPECT_FLOAT_EQ(strike.damage, c.damage) << c.what;
        EXPECT_FLOAT_EQ(strike.position.x, 4.5f) << c.what;
    }
}

// With a gale as its one attack this flier has nothing to strike with, so a set point adds no
// lightning and leaves the mark as it was. Clearing the point still takes the mark back to 0.
TEST(BodyStyleHazards, AFlierWithoutStrikesNeverMarksALaunchButForgetsOneWhenThePointGoes)
{
    EffectsBossScene scene;
    scene.kind->movementType = game::MovementType::kAir;
    AddAttack(*scene.kind, kGale);
    scene.PlaceBoss();
    scene.Boss().boss.lastLaunchSet = 1;
    scene.Aim({4.5f, kFloor, 9.5f});
    scene.LaunchBodyStyle();
    EXPECT_EQ(scene.Boss().boss.lastLaunchSet, 1);
    EXPECT_TRUE(scene.Lists().lightning.empty());
    scene.ClearAim();
    scene.LaunchBodyStyle();
    EXPECT_EQ(scene.Boss().boss.lastLaunchSet, 0);
}

TEST(BodyStyleHazards, TheGustBlowsInEveryPassOfTheGalesSecondStepOnly)
{
    EffectsBossScene scene;
    scene.kind->movementType = game::MovementType::kAir;
    game::BossAttack& gale = AddAttack(*scene.kind, kGale);
    gale.radius = 10.0f;
    gale.angle = 60.0f;
    gale.push = 7.0f;
    scene.PlaceBoss();
    for (std::uint8_t step = 0; step <= 3; ++step) {
        // The launch adds to the list without emptying it, so the cone of step 2 would otherwise
        // still be counted at step 3.
        scene.Lists().gales.clear();
        scene.Attack(kGale, step);
        scene.LaunchBodyStyle();
        ASSERT_EQ(scene.Lists().gales.size(), step == 2 ? 1u : 0u) << int(step);
    }
    scene.Lists().gales.clear();
    scene.Attack(kGale, 2);
    scene.LaunchBodyStyle();
    const creatures::GaleCone& cone = scene.Lists().gales[0];
    // The cone starts 0.96 blocks above the floor and reaches 0.6 further than the entry's radius,
    // 10.6 in all. The entry's angle is the full opening in degrees, so 60 gives a half angle of
    // 30 and a cosine of about 0.866.
    EXPECT_NEAR(cone.origin.y, kFloor + 2.4f * 0.4f, 1e-4f);
    EXPECT_NEAR(cone.length, 0.6f + 10.0f, 1e-4f);
    EXPECT_NEAR(cone.halfAngleCos, std::cos(30.0f * kPi / 180.0f), 1e-5f);
    EXPECT_FLOAT_EQ(cone.strength, 7.0f);
    EXPECT_FLOAT_EQ(cone.direction.z, 1.0f);
}

TEST(BodyStyleHazards, ACrawlerSpitsAtEveryMovedPointAndMarksTheLaunchEvenWithAFullList)
{
    EffectsBossScene scene;
    scene.kind->crawl = 1;
    game::BossAttack& spit = AddAttack(*scene.kind, kSpit);
    // The radius and the pool time pass unchanged into the glob, as its radius and cloudTime.
    spit.radius = 2.5f;
    spit.pool = 4.0f;
    scene.PlaceBoss();
    scene.Attack(kSpit, 1);
    scene.Aim({0.5f, kFloor, 12.5f});
    scene.LaunchBodyStyle();
    ASSERT_EQ(scene.Lists().globs.size(), 1u);
    const creatures::LobbedGlob& glob = scene.Lists().globs[0];
    EXPECT_FLOAT_EQ(glob.radius, 2.5f);
    EXPECT_FLOAT_EQ(glob.cloudTime, 4.0f);
    EXPECT_EQ(glob.bounces, 0);
    EXPECT_NEAR(glob.start.y, kFloor + 2.4f * 1.6f, 0.5f);
    // The flight lasts 0.7 s plus 0.025 s for each block of level distance, so a target 12 blocks
    // from the glob's start is reached after 1.0 s.
    EXPECT_NEAR(glob.flightTime, 0.7f + 0.025f * std::hypot(glob.target.x - glob.start.x, glob.target.z - glob.start.z),
                1e-5f);

    // Sixteen globs fill the list. A new point then adds none but is still recorded as the last
    // launch, so it counts as used up and the spit is dropped.
    scene.Lists().globs.resize(16);
    scene.Aim({0.5f, kFloor, 16.5f});
    scene.LaunchBodyStyle();
    EXPECT_EQ(scene.Lists().globs.size(), 16u);
    EXPECT_FLOAT_EQ(scene.Boss().boss.lastLaunchPoint.z, 16.5f);
}

// The species is both crawler and giant, and its one entry is the boulder. The crawler's part
// still takes the new point and marks it, so the giant's part finds no fresh point left. Giving
// each part its own mark would throw a glob and an ice block at once.
TEST(BodyStyleHazards, BlocksShareOneLaunchSoACrawlingGiantSpitsAndThrowsNoIce)
{
    EffectsBossScene scene;
    scene.kind->crawl = 1;
    scene.kind->giant = 1;
    AddAttack(*scene.kind, kBoulder);
    scene.PlaceBoss();
    scene.Attack(kBoulder, 1);
    scene.Aim({0.5f, kFloor, 12.5f});
    scene.LaunchBodyStyle();
    EXPECT_EQ(scene.Lists().globs.size(), 1u);
    EXPECT_TRUE(scene.Lists().iceBlocks.empty());
}

TEST(BodyStyleHazards, AGiantThrowsTheBlockItHeldOverItsHead)
{
    EffectsBossScene scene;
    scene.kind->giant = 1;
    game::BossAttack& boulder = AddAttack(*scene.kind, kBoulder);
    boulder.radius = 4.0f;
    boulder.damage = 3.0f;
    scene.PlaceBoss();
    // At scale 0.5 the block would measure 0.8, but the scale is held at 0.6 or more here, which
    // gives 0.96.
    scene.Boss().scale = 0.5f;
    scene.Attack(kBoulder, 1);
    scene.Aim({0.5f, kFloor, 20.5f});
    scene.LaunchBodyStyle();
    ASSERT_EQ(scene.Lists().iceBlocks.size(), 1u);
    const creatures::FallingIceBlock& block = scene.Lists().iceBlocks[0];
    EXPECT_FLOAT_EQ(block.size, 0.6f * 1.6f);  // never smaller than a 0.6 giant's
    EXPECT_FLOAT_EQ(block.radius, 4.0f);
    EXPECT_FLOAT_EQ(block.damage, 30.0f);
    EXPECT_FLOAT_EQ(block.landing.z, 20.5f);
    EXPECT_GT(block.start.y, kFloor);
    // The flight takes 0.9 s plus 0.03 s per block of level distance from where the block was
    // held, so 20 blocks would take 1.5 s.
    EXPECT_NEAR(block.flightTime, 0.9f + 0.03f * std::hypot(block.start.x - 0.5f, block.start.z - 20.5f), 1e-5f);
}

// A dragon with one attack, whose burn, damage and radius lie behind the strip values expected
// below. The entry pointer leads into the species, so a test can still change a value after the
// boss is placed and the next launch will use it.
struct DragonScene : EffectsBossScene {
    game::BossAttack* entry = nullptr;

    DragonScene(std::uint8_t attack)
    {
        kind->flight = 2;
        entry = &AddAttack(*kind, attack);
        entry->burn = 5.0f;
        entry->damage = 2.0f;
        entry->radius = 6.0f;
        PlaceBoss();
    }
    // Fire, lava and the geysers' warnings share this one list, so the count covers them together.
    std::size_t Strips() { return Lists().burningGround.size(); }
};

TEST(BodyStyleHazards, ASweepingBreathLaysAFanOfStripsAboutATenthOfARadianApart)
{
    DragonScene scene(kFireBreath);
    // The entry holds its angle in degrees, so the 1.2 rad are converted, to about 68.8.
    scene.entry->angle = 1.2f * 180.0f / kPi;  // the sweep covers 1.2 rad in one step
    const float duration = 1.0f;
    // The 61 passes run from 0 to the full second, and the first alone counts as a new step. Each
    // pass turns the breath by 0.02 rad, so a strip is due about every fifth or sixth pass and not
    // in each one.
    for (int pass = 0; pass <= 60; ++pass) {
        scene.Attack(kFireBreath, 2, pass * kStep, duration);
        scene.LaunchBodyStyle(pass == 0);
    }
    EXPECT_LE(scene.Strips(), 11u);
    EXPECT_GE(scene.Strips(), 10u);
    const creatures::BurningGround& strip = scene.Lists().burningGround[0];
    EXPECT_FLOAT_EQ(strip.halfWidth, 1.5f);
    EXPECT_FLOAT_EQ(strip.remaining, 5.0f);
    EXPECT_FLOAT_EQ(strip.damage, 10.0f * 2.0f * 0.15f);
    EXPECT_EQ(strip.lava, 0);
    // The first strip points along yaw - 0.6, the sweep's start.
    EXPECT_NEAR(std::atan2(strip.end.x - 0.5f, strip.end.z - 0.5f), -0.6f, 1e-3f);

    // Outside the breath's step nothing burns.
    DragonScene idle(kFireBreath);
    // Step 1 lays nothing, even when it is announced as new.
    idle.Attack(kFireBreath, 1, 0.5f, duration);
    idle.LaunchBodyStyle(true);
    EXPECT_EQ(idle.Strips(), 0u);
}

TEST(BodyStyleHazards, AStrafeLeavesATrailButNoStripAcrossAJumpOfTwentyBlocks)
{
    DragonScene scene(kStrafe);
    struct Row {
        float z;             // the boss's position
        bool newStep;
        std::size_t strips;  // after the pass
    };
    // The first pass only notes where the trail begins. Moving 1.5 blocks is too little for a
    // strip, 3 blocks from the beginning lay one. The jump of 25 blocks lays none but moves the
    // beginning to 28.5, so the next 3 blocks give the second strip.
    const Row rows[] = {{0.5f, true, 0}, {2.0f, false, 0}, {3.5f, false, 1}, {28.5f, false, 1}, {31.5f, false, 2}};
    for (const Row& row : rows) {
        scene.Boss().position.z = row.z;
        scene.Attack(kStrafe, 2);
        scene.LaunchBodyStyle(row.newStep);
        EXPECT_EQ(scene.Strips(), row.strips) << row.z;
    }
    // The last strip runs from where the jump landed.
    const creatures::BurningGround& last = scene.Lists().burningGround.back();
    EXPECT_GT(last.start.z, 28.0f);
    EXPECT_FLOAT_EQ(last.halfWidth, 2.2f);
}

TEST(BodyStyleHazards, GeysersWarnWithHarmlessGrowingDiscsThenErupt)
{
    struct Case {
        std::uint32_t count;
        std::size_t vents;
    };
    // The count is held between 1 and 12: an entry with 0 still opens one vent, and one with 20
    // opens twelve.
    const Case cases[] = {{0, 1}, {5, 5}, {20, 12}};
    for (const Case& c : cases) {
        DragonScene scene(kGeysers);
        scene.entry->count = c.count;
        scene.Attack(kGeysers, 0, 0.0f, 1.5f);
        scene.LaunchBodyStyle(true);
        scene.LaunchBodyStyle(false);  // once per step
        ASSERT_EQ(scene.Strips(), c.vents) << c.count;
        const creatures::BurningGround& warning = scene.Lists().burningGround[0];
        // The warning does no damage and grows over the whole step of 1.5 s. It stays 0.3 s longer
        // than the step, and the first vent lies at the entry's radius of 6 from the boss.
        EXPECT_FLOAT_EQ(warning.damage, 0.0f);
        EXPECT_EQ(warning.lava, 1);
        EXPECT_FLOAT_EQ(warning.rampIn, 1.5f);
        EXPECT_FLOAT_EQ(warning.remaining, 1.8f);
        EXPECT_NEAR(std::hypot(warning.start.x - 0.5f, warning.start.z - 0.5f), 6.0f, 1e-3f);

        scene.Attack(kGeysers, 1, 0.0f, 1.0f);
        scene.LaunchBodyStyle(true);
        // No pass runs between the two steps, so nothing ages and the warnings are still listed.
        // The eruption adds as many strips again behind them, which is why the last one in the
        // list is an eruption.
        ASSERT_EQ(scene.Strips(), 2 * c.vents);
        const creatures::BurningGround& eruption = scene.Lists().burningGround.back();
        EXPECT_FLOAT_EQ(eruption.halfWidth, 2.4f);
        EXPECT_FLOAT_EQ(eruption.damage, 10.0f * 2.0f * 0.15f);
        EXPECT_EQ(eruption.lava, 0);
    }
}

TEST(BodyStyleHazards, ALandingSpreadsEightLavaSpokesAndTheCauldronFloodsTiedToItsBoss)
{
    DragonScene landing(kLand);
    landing.Attack(kLand, 2);
    landing.LaunchBodyStyle(true);
    ASSERT_EQ(landing.Strips(), 8u);
    // Each spoke ends 6.6 blocks from the boss, the entry's radius plus 0.6. Its damage factor is
    // 0.2 where the breath has 0.15, so the same entry gives 4 instead of 3.
    for (const creatures::BurningGround& spoke : landing.Lists().burningGround) {
        EXPECT_EQ(spoke.lava, 1);
        EXPECT_NEAR(std::hypot(spoke.end.x - 0.5f, spoke.end.z - 0.5f), 0.6f + 6.0f, 1e-3f);
        EXPECT_FLOAT_EQ(spoke.damage, 10.0f * 2.0f * 0.2f);
    }
    ASSERT_EQ(landing.Lists().shakes.size(), 1u);
    EXPECT_FLOAT_EQ(landing.Lists().shakes[0].radius, 34.0f);

    DragonScene cauldron(kCauldron);
    // Step 1 leaves the ground alone although it is new; the flood comes with step 2, as one
    // single strip.
    cauldron.Attack(kCauldron, 1);
    cauldron.LaunchBodyStyle(true);
    EXPECT_EQ(cauldron.Strips(), 0u);
    cauldron.Attack(kCauldron, 2);
    cauldron.LaunchBodyStyle(true);
    ASSERT_EQ(cauldron.Strips(), 1u);
    const creatures::BurningGround& lava = cauldron.Lists().burningGround[0];
    // The flood does not take its time from the entry's burn of 5 s. It is as wide to each side as
    // the radius of 6, takes 18 s to grow and does the full tenfold damage, 20, without the
    // reducing factor of the other strips.
    EXPECT_GT(lava.total, 100.0f);
    EXPECT_FLOAT_EQ(lava.halfWidth, 6.0f);
    EXPECT_FLOAT_EQ(lava.rampIn, 18.0f);
    EXPECT_FLOAT_EQ(lava.damage, 20.0f);
}

}  // namespace
