/*
 * Plays one boss attack at a time in a small scene and checks who was hit, how hard, with what
 * side effect, and which blocks or snow particles came of it. A case builds its own BossScene,
 * tunes the species and its attack entry, places the boss and the players, then starts the attack
 * and steps it to its end. Results are read from what the steps leave behind: the hit list, the
 * list of block breaks, the particle system and the boss's own fields. The target point given to
 * the stepping calls steers the boss and need not be where a player stands, so a test can hold the
 * facing steady while the players move from case to case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "bosses/geometry/body_points.h"
#include "bosses/scripts/script_steps.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "world/particle_system.h"

namespace {

using bosses_testing::BossScene;
using bosses_testing::kStep;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;
using scripts_testing::StepUntilEnd;

// The same id goes to AddAttack and to StartAttack; a test that changes one must change the other.
constexpr std::uint8_t kSwipe = 1;
constexpr std::uint8_t kDoubleSwipe = 2;
constexpr std::uint8_t kSlam = 4;
constexpr std::uint8_t kRoar = 5;
constexpr std::uint8_t kBreath = 8;

// The middle of the block column at x 0, z 0, with the feet on top of the blocks at y 63. A player
// straight ahead at z 2.0 is therefore 1.5 blocks away, not 2.
const Vector3 kBossFeet{0.5f, 64.0f, 0.5f};

// Counts lines, not occurrences: a line that holds the text twice still adds one.
std::size_t CountLines(const std::string& text)
{
    std::size_t n = 0;
    for (const std::string& line : GetRecentLogLines()) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

struct SwipeCase {
    std::uint8_t move;
    float recover;
    std::size_t blows;
    float seconds;  // from the start to the end of the attack
};

// The expected times are sums of phases: 0.4 + 0.45 = 0.85 s for one blow, 0.4 + 0.45 + 0.25 +
// 0.45 = 1.55 s for two. Any recovery comes on top, except that the row with 0.05 expects the same
// 0.85 s as the row with none.
TEST(SwipeScript, StrikesOnceOrTwiceAndRecoversOnlyWhenAsked)
{
    const float windup = 0.4f;
    const SwipeCase cases[] = {
        {kSwipe, 0.0f, 1, windup + 0.45f},
        {kSwipe, 0.05f, 1, windup + 0.45f},
        {kSwipe, 0.5f, 1, windup + 0.45f + 0.5f},
        {kDoubleSwipe, 0.0f, 2, windup + 0.45f + 0.25f + 0.45f},
        {kDoubleSwipe, 0.3f, 2, windup + 0.45f + 0.25f + 0.45f + 0.3f},
    };
    for (const SwipeCase& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_ogro");
        auto& entry = BossScene::AddAttack(species, c.move);
        entry.recover = c.recover;
        // A factor on the boss's own damage, not an amount: the hits below are compared with 1.5
        // times stats.damage.
        entry.damage = 1.5f;
        auto& boss = scene.AddBoss(0, kBossFeet);
        // 1.5 blocks ahead and never moved, so each sweep finds the player and the number of hits
        // equals the number of blows.
        scene.PlaceLocalPlayer({0.5f, 64.0f, 2.0f});
        StartAttack(scene, boss, 0, c.move, windup);
        const int steps = StepUntilEnd(scene, boss, scene.creatures.playerPos);
        // Time is counted in whole steps, so a few steps of slack absorb the rounding where one
        // phase gives way to the next.
        EXPECT_NEAR(static_cast<float>(steps) * kStep, c.seconds, 4.0f * kStep)
            << "move " << int(c.move) << ", recover " << c.recover;
        ASSERT_EQ(scene.creatures.playerHits.size(), c.blows) << "move " << int(c.move);
        for (const creatures::PlayerHitEvent& hit : scene.creatures.playerHits) {
            EXPECT_FLOAT_EQ(hit.damage, 1.5f * boss.stats.damage);
            EXPECT_EQ(hit.sideEffect, 0);
        }
    }
}

// The covariance of height and x of the snow thrown by particles [from, to): its sign tells
// which way the blow swept (facing +z, the first sweep throws its high snow toward -x).
float SnowTilt(const ParticleSystem& particles, std::size_t from, std::size_t to)
{
    // Two passes, because the means must be known before the deviations are summed. Two flakes at
    // (-1, 65) and (1, 64) have means 0 and 64.5, and give (-1 * 0.5 + 1 * -0.5) / 2 = -0.5: high
    // snow toward -x comes out negative.
    float mx = 0.0f;
    float my = 0.0f;
    float n = 0.0f;
    for (std::size_t i = from; i < to; ++i) {
        // The same filter stands in both passes; if they differed, n and the means would describe
        // another set of particles than the sum.
        if (particles.particles[i].block != blocks::kSnow) continue;
        mx += particles.particles[i].x;
        my += particles.particles[i].y;
        n += 1.0f;
    }
    // Avoids dividing by zero. The 0 returned also fails both tilt checks of the test below, so a
    // sweep without snow cannot pass as a tilted one.
    if (n == 0.0f) return 0.0f;
    mx /= n;
    my /= n;
    float c = 0.0f;
    for (std::size_t i = from; i < to; ++i) {
        if (particles.particles[i].block != blocks::kSnow) continue;
        c += (particles.particles[i].x - mx) * (particles.particles[i].y - my);
    }
    return c / n;
}

TEST(SwipeScript, DoubleSwipeMirrorsItsSecondSweepAndOnlyBeastsShakeSnow)
{
    for (const std::uint8_t kind : {std::uint8_t{0}, std::uint8_t{4}}) {
        BossScene scene;
        ParticleSystem particles;
        // The scene only gets a pointer to the local particle system, so it must be set before the
        // first step for the snow to be counted.
        scene.creatures.particles = &particles;
        auto& species = scene.NewBossSpecies("boss_huargo");
        species.dungeon = kind;
        BossScene::AddAttack(species, kDoubleSwipe);
        auto& boss = scene.AddBoss(0, kBossFeet);
        // Far outside the blow's reach but straight ahead: nobody is hit, and the boss keeps
        // facing +z, on which the signs of the tilt depend.
        scene.PlaceLocalPlayer({0.5f, 64.0f, 10.0f});
        const Vector3 target = scene.creatures.playerPos;
        StartAttack(scene, boss, 0, kDoubleSwipe, 0.3f);
        // Stops as the script enters step 2, when the first sweep has thrown its snow and the
        // second has not. The size taken here splits the list into the two sweeps.
        scripts_testing::StepUntilStep(scene, boss, target, 2);
        const std::size_t second = particles.particles.size();
        StepUntilEnd(scene, boss, target);
        if (kind != 0) {
            EXPECT_EQ(particles.particles.size(), 0u) << "a boss of a kind shakes off no snow";
            continue;
        }
        // 15 particles per sweep. Splitting by index works only while particles are appended and
        // none is removed, which the total of 30 confirms.
        EXPECT_EQ(second, 15u);
        EXPECT_EQ(particles.particles.size(), 30u);
        // Opposite signs prove the mirroring; the margin of 0.02 keeps a nearly level spread from
        // counting as a sweep to either side.
        EXPECT_LT(SnowTilt(particles, 0, second), -0.02f);
        EXPECT_GT(SnowTilt(particles, second, particles.particles.size()), 0.02f);
    }
}

struct ReachCase {
    const char* where;
    Vector3 player;
    bool wall;
    bool hit;
};

TEST(SwipeScript, HitsPlayersInFrontWithinReachAndInSight)
{
    // Body reach 1.7: the blow reaches 2.3 blocks, in a cone of cosine 0.5 (60 degrees).
    const float a55 = 55.0f * 0.017453293f;
    const float a65 = 65.0f * 0.017453293f;
    // The rows sit in pairs on both sides of each limit: cos 55° is 0.57 and cos 65° is 0.42,
    // round the cone's 0.5; 2.25 and 2.35 blocks lie round the reach of 2.3. The player right
    // under the boss is 0.2 blocks behind its centre and is still hit, so the cone does not apply
    // that close.
    const ReachCase cases[] = {
        {"in front", {0.5f, 64.0f, 2.0f}, false, true},
        {"behind", {0.5f, 64.0f, -1.0f}, false, false},
        {"right under", {0.5f, 64.0f, 0.3f}, false, true},
        {"55 degrees off", {0.5f + 2.0f * std::sin(a55), 64.0f, 0.5f + 2.0f * std::cos(a55)}, false, true},
        {"65 degrees off", {0.5f + 2.0f * std::sin(a65), 64.0f, 0.5f + 2.0f * std::cos(a65)}, false, false},
        {"at the reach's edge", {0.5f, 64.0f, 0.5f + 2.25f}, false, true},
        {"past the reach", {0.5f, 64.0f, 0.5f + 2.35f}, false, false},
        {"behind a wall", {0.5f, 64.0f, 2.6f}, true, false},
    };
    for (const ReachCase& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_ogro");
        BossScene::AddAttack(species, kSwipe);
        if (c.wall) {
            // A stone column filling z 1 to 2, between the boss and a player 2.1 blocks out. That
            // is within the reach of 2.3, so only the blocked sight can spare the player.
            for (std::int32_t y = 64; y <= 67; ++y) scene.Put(0, y, 1, blocks::kStone);
        }
        auto& boss = scene.AddBoss(0, kBossFeet);
        scene.PlaceLocalPlayer(c.player);
        StartAttack(scene, boss, 0, kSwipe, 0.2f);
        // The target lies straight ahead so that the boss keeps facing +z.
        StepUntilEnd(scene, boss, {0.5f, 64.0f, 10.0f});
        EXPECT_EQ(scene.creatures.playerHits.size(), c.hit ? 1u : 0u) << c.where;
    }
}

TEST(SwipeScript, SwipeAtATreeFellsItOnTheStrike)
{
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_ogro");
    species.boss.ravage = true;
    BossScene::AddAttack(species, kSwipe);
    // A trunk of five blocks under a 3 by 3 layer of leaves at y 69.
    for (std::int32_t y = 64; y <= 68; ++y) scene.Put(3, y, 2, blocks::kWood);
    for (std::int32_t x = 2; x <= 4; ++x) {
        for (std::int32_t z = 1; z <= 3; ++z) scene.Put(x, 69, z, blocks::kLeaves);
    }
    auto& boss = scene.AddBoss(0, kBossFeet);
    // Flag and point belong together: the flag makes the swipe go for a tree, the point is the
    // middle of the trunk cell (3, 65, 2).
    boss.boss.treeTarget = 1;
    boss.boss.blockTarget = {3.5f, 65.5f, 2.5f};
    scene.PlaceLocalPlayer({0.5f, 64.0f, -12.0f});
    StartAttack(scene, boss, 0, kSwipe, 0.4f);
    // The wind-up turns the boss toward the trunk, not toward the player behind it.
    for (int i = 0; i < 24; ++i) StepAttack(scene, boss, scene.creatures.playerPos);
    // The trunk lies 3 blocks along x and 2 along z from the feet, a yaw of atan2(3, 2), about
    // 0.98. The player straight behind would need about 3.14, so this range tells the two apart.
    EXPECT_GT(boss.Yaw(), 0.4f);
    EXPECT_LT(boss.Yaw(), 1.6f);
    StepUntilEnd(scene, boss, scene.creatures.playerPos);
    // The swipe uses up the tree target; left set, it would still point at a felled trunk.
    EXPECT_EQ(boss.boss.treeTarget, 0);
    const auto& breaks = scene.creatures.changeRequests.bossBreaks;
    const auto has = [&breaks](std::int32_t x, std::int32_t y, std::int32_t z) {
        return std::find(breaks.begin(), breaks.end(), Vector3i{x, y, z}) != breaks.end();
    };
    // The lowest and the highest wood block above the stump, then the leaves on top: the whole
    // tree is queued, not just the block that was struck.
    EXPECT_TRUE(has(3, 65, 2));
    EXPECT_TRUE(has(3, 68, 2));
    EXPECT_TRUE(has(3, 69, 2));
    EXPECT_FALSE(has(3, 64, 2)) << "the stump stays";
}

struct SlamCase {
    const char* where;
    Vector3 offset;  // of the player's feet from the impact point
    bool hit;
};

TEST(SlamScript, ThrowsUpPlayersRoundTheImpactFromJustAboveToNotFarBelow)
{
    // Offsets count from the impact point, not from the boss. The limits lie between 0.6 and 0.7
    // above, between 2.4 and 2.5 below, and at the radius of 5. Being behind the boss does not
    // help, since the blow has no facing test.
    const SlamCase cases[] = {
        {"0.6 above", {0.0f, 0.6f, 2.0f}, true},
        {"0.7 above", {0.0f, 0.7f, 2.0f}, false},
        {"2.4 below", {0.0f, -2.4f, 2.0f}, true},
        {"2.5 below", {0.0f, -2.5f, 2.0f}, false},
        {"inside the radius", {0.0f, 0.0f, 4.95f}, true},
        {"past the radius", {0.0f, 0.0f, 5.05f}, false},
        {"behind the boss", {0.0f, 0.0f, -3.0f}, true},
    };
    for (const SlamCase& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_ogro");
        BossScene::AddAttack(species, kSlam).radius = 5.0f;
        // A pit in front of the boss for the players below it.
        for (std::int32_t x = -3; x <= 4; ++x) {
            // Clears y 61 to 63, so that feet as low as 61.5 stand in air and not inside the
            // floor.
            for (std::int32_t z = 2; z <= 8; ++z) {
                for (std::int32_t y = 61; y <= 63; ++y) scene.Put(x, y, z, blocks::kAir);
            }
        }
        auto& boss = scene.AddBoss(0, kBossFeet);
        const Vector3 impact = kBossFeet + Vector3{0.0f, 0.0f, 0.9f * species.width};
        scene.PlaceLocalPlayer(impact + c.offset);
        StartAttack(scene, boss, 0, kSlam, 0.5f);
        StepUntilEnd(scene, boss, {0.5f, 64.0f, 10.0f});
        // The cases are laid out round an impact point worked out here, 0.9 body widths ahead.
        // This checks that the script struck the same point; otherwise the offsets would mean
        // nothing.
        EXPECT_NEAR(boss.leapTarget.z, impact.z, 1e-4f);
        ASSERT_EQ(scene.creatures.playerHits.size(), c.hit ? 1u : 0u) << c.where;
        if (c.hit) {
            EXPECT_EQ(scene.creatures.playerHits[0].sideEffect, 6) << c.where;
        }
        EXPECT_TRUE(scene.creatures.changeRequests.bossBreaks.empty()) << "no ravage, no crater";
    }
}

TEST(SlamScript, RavagingSlamDigsACraterAndReportsTheWholeBreakList)
{
    // Must come before the probe is first read in this process. If another test ran a boss
    // earlier, the switch comes too late, which is why the log check at the end asks IsBossProbeOn
    // first.
    setenv("VELK_SONDA_JEFE", "1", 1);
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_ogro");
    species.boss.ravage = true;
    BossScene::AddAttack(species, kSlam).radius = 3.0f;
    for (std::int32_t x = -6; x <= 6; ++x) {
        for (std::int32_t z = -5; z <= 8; ++z) scene.Put(x, 63, z, blocks::kDirt);
    }
    scene.Put(0, 64, 4, blocks::kTallGrass);
    auto& breaks = scene.creatures.changeRequests.bossBreaks;
    const std::size_t earlier = 5;
    // Five entries already waiting in the list, as if queued by something else. The slam must
    // append after them, and the loop below starts past them.
    breaks.assign(earlier, Vector3i{20, 70, 20});
    auto& boss = scene.AddBoss(0, kBossFeet);
    StartAttack(scene, boss, 0, kSlam, 0.5f);
    StepUntilEnd(scene, boss, {0.5f, 64.0f, 10.0f});

    ASSERT_GT(breaks.size(), earlier + 4);
    const Vector3 impact = boss.leapTarget;
    bool grass = false;
    for (std::size_t i = earlier; i < breaks.size(); ++i) {
        const Vector3i& cell = breaks[i];
        if (cell == Vector3i{0, 64, 4}) {
            grass = true;
            continue;
        }
        EXPECT_EQ(cell.y, 63) << "only the dirt under the impact";
        // Measured from the cell's centre, and a little under the radius of 3.
        EXPECT_LE(std::hypot(cell.x + 0.5f - impact.x, cell.z + 0.5f - impact.z), 2.9f);
    }
    EXPECT_TRUE(grass) << "the plants round the crater go too";
    if (game::IsBossProbeOn()) {
        // The logged number covers the whole list, the five earlier entries included: with 20
        // crater cells the list ends at 5 + 20 + 1 = 26 and the line says 25.
        const std::size_t crater = breaks.size() - 1;  // the grass is queued after the line
        EXPECT_EQ(CountLines("SONDA jefe: boss_ogro cráter (" + std::to_string(crater) + " celdas)"), 1u);
    }
}

TEST(RoarScript, SlowsEveryPlayerInItsRadiusWhateverTheFacingAndWalls)
{
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_ogro");
    auto& entry = BossScene::AddAttack(species, kRoar);
    entry.radius = 12.0f;
    entry.slowSeconds = 2.5f;
    entry.seconds = 1.5f;
    for (std::int32_t x = -3; x <= 3; ++x) {
        for (std::int32_t y = 64; y <= 68; ++y) scene.Put(x, y, -3, blocks::kStone);
    }
    auto& boss = scene.AddBoss(0, kBossFeet);
    scene.PlaceLocalPlayer({0.5f, 64.0f, 8.0f});   // in front
    scene.AddRemotePlayer({0.5f, 64.0f, -8.0f});   // behind, past a wall
    scene.AddRemotePlayer({11.0f, 64.0f, 0.5f});   // beside, inside
    scene.AddRemotePlayer({13.0f, 64.0f, 0.5f});   // outside
    // The players stand 7.5, 8.5, 10.5 and 12.5 blocks away against a radius of 12, so three hits
    // are expected, the one behind the stone wall among them.
    StartAttack(scene, boss, 0, kRoar, 0.3f);
    const int steps = StepUntilEnd(scene, boss, scene.creatures.playerPos);
    EXPECT_NEAR(static_cast<float>(steps) * kStep, 0.3f + 1.5f, 3.0f * kStep);
    ASSERT_EQ(scene.creatures.playerHits.size(), 3u);
    for (const creatures::PlayerHitEvent& hit : scene.creatures.playerHits) {
        EXPECT_EQ(hit.damage, 0.0f);
        EXPECT_EQ(hit.sideEffect, 7);
        EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 2.5f);
    }
}

struct BreathCase {
    const char* where;
    float share;      // of the mouth distance m, plus `beyond` blocks
    float beyond;
    float degrees;    // off the facing
    float rise;
    bool hit;
};

TEST(BreathScript, FreezesThePlayersInItsConeFromHalfTheMouthDistanceOut)
{
    const float radius = 5.0f;
    // The near limit is a share of m, the far one is m plus the radius. With m = 4, the first two
    // rows stand at 1.8 and 2.2 blocks, round the half of 2.0, and the next two at 8.9 and 9.1,
    // round 9.
    const BreathCase cases[] = {
        {"closer than half the mouth distance", 0.45f, 0.0f, 0.0f, 0.0f, false},
        {"just past half the mouth distance", 0.55f, 0.0f, 0.0f, 0.0f, true},
        {"at the far end", 1.0f, radius - 0.1f, 0.0f, 0.0f, true},
        {"past the far end", 1.0f, radius + 0.1f, 0.0f, 0.0f, false},
        {"inside the cone", 1.0f, 1.0f, 15.0f, 0.0f, true},
        {"outside the cone", 1.0f, 1.0f, 25.0f, 0.0f, false},
        {"three above", 1.0f, 1.0f, 0.0f, 3.0f, true},
        {"too far above", 1.0f, 1.0f, 0.0f, 3.2f, false},
    };
    for (const BreathCase& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_huargo");
        species.mouth = {0.0f, 20.0f, 40.0f};
        auto& entry = BossScene::AddAttack(species, kBreath);
        entry.radius = radius;
        // The full width of the cone, so half of it lies on each side: 15 degrees off is inside,
        // 25 is outside.
        entry.angle = 40.0f;
        entry.stun = 2.0f;
        auto& boss = scene.AddBoss(0, kBossFeet);
        const Vector3 mouth = game::AttackOriginPoint(species, boss.position, boss.Yaw(), boss.scale);
        const float m = std::hypot(mouth.x - boss.position.x, mouth.z - boss.position.z);
        // The two nearest cases are only 0.1 * m apart; a mouth too close to the body would
        // squeeze them together until they tested nothing.
        ASSERT_GT(m, 2.0f);
        const float d = c.share * m + c.beyond;
        const float a = c.degrees * 0.017453293f;
        scene.PlaceLocalPlayer(kBossFeet + Vector3{d * std::sin(a), c.rise, d * std::cos(a)});
        StartAttack(scene, boss, 0, kBreath, 0.3f);
        // The target stays on the +z axis even when the player stands to the side. Aiming at the
        // player would turn the cone onto them and spoil the angle cases.
        StepUntilEnd(scene, boss, {0.5f, 64.0f, 20.0f});
        ASSERT_EQ(scene.creatures.playerHits.size(), c.hit ? 1u : 0u) << c.where;
        if (c.hit) {
            EXPECT_EQ(scene.creatures.playerHits[0].sideEffect, 8) << c.where;
            EXPECT_FLOAT_EQ(scene.creatures.playerHits[0].sideEffectSeconds, 2.0f) << c.where;
        }
    }
}

}  // namespace
