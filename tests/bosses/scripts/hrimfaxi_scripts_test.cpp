/*
 * Plays five attacks of a mammoth boss and checks their arcs and radii, their side effects, where
 * a throw or a run ends and what the probe logs. Mammoth bundles a scene with one species and one
 * attack entry: a test tunes the entry, calls Spawn, adds walls and players, then starts the
 * attack and steps it. Hits and the boss's leap fields belong to the scene, but the log is shared
 * by the whole process. The log searches therefore include the species id, which differs from test
 * to test, and most compare with a count taken before the run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bosses/ground/kind_boss_scene.h"
#include "bosses/scripts/script_steps.h"
#include "support/environment_value.h"

namespace {

using bosses_testing::BossScene;
using bosses_testing::kStep;
using bosses_testing::LogLinesWith;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;
using scripts_testing::StepUntilEnd;
using scripts_testing::StepUntilStep;

// The boss probe is read once per process: it is on for every test of this program.
const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

constexpr std::uint8_t kTusks = 86;
constexpr std::uint8_t kTrunk = 87;
constexpr std::uint8_t kFrostBlow = 88;
constexpr std::uint8_t kShakeOff = 89;
constexpr std::uint8_t kStampede = 90;

const Vector3 kBossFeet{0.5f, 64.0f, 0.5f};

// Both pointers are set by the constructor from references the scene's helpers return. A copy of
// this struct would still point at the species and the entry of the original, so use it in place.
struct Mammoth {
    BossScene scene;
    game::CreatureSpecies* species = nullptr;
    game::BossAttack* entry = nullptr;

    Mammoth(const std::string& id, std::uint8_t move)
    {
        species = &scene.NewBossSpecies(id);
        entry = &BossScene::AddAttack(*species, move);
        entry->windup = 0.3f;
    }
    creatures::Creature& Spawn()
    {
        creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
        // Set by hand, so that the boss counts as standing from the first step instead of having
        // to land first.
        boss.body.onGround = 1;
        return boss;
    }
    // A wall of stone across x from the floor up six blocks, filling z from..to-1.
    void Wall(std::int32_t fromZ, std::int32_t toZ)
    {
        // Thirteen blocks wide, so a boss running along x 0.5 cannot slip round it. Wall(4, 6)
        // fills z 4 and 5, its near face at z 4.
        for (std::int32_t x = -6; x <= 6; ++x) {
            for (std::int32_t z = fromZ; z < toZ; ++z) {
                for (std::int32_t y = 64; y <= 70; ++y) scene.Put(x, y, z, blocks::kStone);
            }
        }
    }
};

// Hits come in twos or not at all: the player stands still, so a place inside the arc is inside it
// for both sweeps.
struct SweepCase {
    const char* where;
    Vector3 player;
    std::size_t hits;
};

TEST(TusksScript, BothSweepsHitOnlyPlayersInTheArcAtTheBodysHeight)
{
    // Radius 4, a 90-degree arc; the body stands 2.4 high, so the sweep reaches 3.4 up or down.
    const SweepCase cases[] = {
        {"ahead within the radius", {0.5f, 64.0f, 3.5f}, 2},
        {"at the edge of the arc", {0.5f + 2.0f, 64.0f, 0.5f + 2.1f}, 2},
        {"just outside the arc", {0.5f + 2.2f, 64.0f, 0.5f + 2.0f}, 0},
        {"behind", {0.5f, 64.0f, -2.5f}, 0},
        {"ahead past the radius", {0.5f, 64.0f, 5.0f}, 0},
        {"right on the boss, whatever the facing", {0.5f, 64.0f, 0.1f}, 2},
        {"ahead but 3.5 above", {0.5f, 67.5f, 3.0f}, 0},
    };
    // The arc of 90 degrees leaves 45 on each side: 2.0 across and 2.1 ahead is 43.6 degrees and
    // counts, 2.2 across and 2.0 ahead is 47.7 and does not. The player on the boss is 0.4 blocks
    // behind its centre and is hit all the same.
    for (const SweepCase& c : cases) {
        Mammoth m("mamut_colmillos", kTusks);
        m.entry->radius = 4.0f;
        m.entry->angle = 90.0f;
        m.entry->damage = 2.0f;
        auto& boss = m.Spawn();
        m.scene.PlaceLocalPlayer(c.player);
        StartAttack(m.scene, boss, 0, kTusks, 0.3f);
        // The target straight ahead: the boss keeps facing +z.
        StepUntilEnd(m.scene, boss, kBossFeet + Vector3{0.0f, 0.0f, 6.0f});
        ASSERT_EQ(m.scene.creatures.playerHits.size(), c.hits) << c.where;
        for (const auto& hit : m.scene.creatures.playerHits) EXPECT_FLOAT_EQ(hit.damage, 2.0f * boss.stats.damage);
    }
}

TEST(TrunkScript, SeizesOnlyTheFirstPlayerAndTheThrowHitsEveryoneByTheRaisedTrunk)
{
    Mammoth m("mamut_trompa", kTrunk);
    m.entry->radius = 2.0f;
    m.entry->height = 2.0f;
    m.entry->seconds = 0.5f;
    auto& boss = m.Spawn();
    const float mouth = 0.8f;  // the mouth sits 0.8 ahead of the feet
    // Both at the trunk's reach, the local player first; a third far off.
    m.scene.PlaceLocalPlayer({0.5f, 64.0f, 0.5f + mouth + 2.0f});
    // 0.8 blocks beside the local player, so both are within the trunk's grasp and only the order
    // decides who is seized.
    m.scene.AddRemotePlayer({1.3f, 64.0f, 0.5f + mouth + 2.0f});
    m.scene.AddRemotePlayer({0.5f, 64.0f, 14.0f});
    StartAttack(m.scene, boss, 0, kTrunk, 0.4f);
    const Vector3 target = m.scene.creatures.playerPos;
    StepUntilStep(m.scene, boss, target, 1);
    ASSERT_EQ(boss.attackStep, 1) << "a player was seized";
    ASSERT_EQ(m.scene.creatures.playerHits.size(), 1u) << "only the first in order";
    // Everything about this hit is checked before the next stepping call: that call adds hits, and
    // a growing list can leave a reference into it dangling.
    const auto& seized = m.scene.creatures.playerHits[0];
    EXPECT_EQ(seized.sideEffect, 25);
    EXPECT_FLOAT_EQ(seized.damage, 0.0f);
    // The hold of 0.5 s, from the entry's seconds, plus 1.4 s for the rest of the move.
    EXPECT_FLOAT_EQ(seized.sideEffectSeconds, 0.5f + 1.4f);
    // The event is told apart by its place: a point nearer x 0.5 than 1.3 belongs to the local
    // player.
    EXPECT_LT(std::fabs(seized.point.x - 0.5f), std::fabs(seized.point.x - 1.3f));
    StepUntilEnd(m.scene, boss, target);
    // The throw: both near the raised trunk, not the far one.
    ASSERT_EQ(m.scene.creatures.playerHits.size(), 3u);
    // Entry 0 is the seizing; the two after it come from the throw and carry no side effect. The
    // far player stands at z 14, so a z below 6 rules them out.
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(m.scene.creatures.playerHits[i].sideEffect, 0);
        EXPECT_LT(m.scene.creatures.playerHits[i].point.z, 6.0f);
    }
}

struct ThrowCase {
    const char* what;
    std::int32_t wallFrom;  // first z of the wall; 0: none
    float thrown;           // from the raised trunk to the landing, horizontally
};

TEST(TrunkScript, ThrowsAsFarAsTheWayAheadIsClearLessOneBlock)
{
    // The raised trunk stands 0.8 (mouth) + 0.8 ahead of the feet: z 2.1, 2 blocks up.
    const ThrowCase cases[] = {
        {"open ground", 0, 6.0f},
        {"a wall 2 blocks ahead of the trunk", 4, 1.0f},
        {"a wall right at the trunk", 3, 1.0f},
    };
    for (const ThrowCase& c : cases) {
        Mammoth m("mamut_lanza", kTrunk);
        m.entry->radius = 1.0f;
        m.entry->height = 2.0f;
        auto& boss = m.Spawn();
        if (c.wallFrom != 0) m.Wall(c.wallFrom, c.wallFrom + 2);
        m.scene.PlaceLocalPlayer({0.5f, 64.0f, 0.5f + 0.8f + 1.0f});
        StartAttack(m.scene, boss, 0, kTrunk, 0.4f);
        const Vector3 target = m.scene.creatures.playerPos;
        StepUntilStep(m.scene, boss, target, 3);
        ASSERT_EQ(boss.attackStep, 3) << c.what;
        ASSERT_EQ(boss.attackAnimating, 1) << c.what;
        EXPECT_NEAR(boss.leapStart.z, 2.1f, 1e-3f) << c.what;
        EXPECT_NEAR(boss.leapStart.y, 66.0f, 1e-3f) << c.what;
        EXPECT_NEAR(boss.leapTarget.z - boss.leapStart.z, c.thrown, 1e-3f) << c.what;
        EXPECT_NEAR(boss.leapTarget.y, 64.0f, 1e-3f) << c.what << ": the landing lies on the ground";
        StepUntilStep(m.scene, boss, target, 4);
        // Steps past the half-second mark but not past the end of the last step. The check of
        // attackId proves the attack still runs, so the marker was taken down by the script and
        // not by the attack ending.
        for (int i = 0; i < 33; ++i) StepAttack(m.scene, boss, target);
        ASSERT_EQ(boss.attackId, kTrunk) << c.what;
        EXPECT_EQ(boss.attackAnimating, 0) << c.what << ": the marker goes half a second into the last step";
    }
}

TEST(TrunkScript, AMissSkipsTheThrowAndEndsAfterItsLastStep)
{
    Mammoth m("mamut_falla", kTrunk);
    m.entry->radius = 2.0f;
    auto& boss = m.Spawn();
    m.scene.PlaceLocalPlayer({0.5f, 64.0f, 12.0f});
    StartAttack(m.scene, boss, 0, kTrunk, 0.4f);
    // Taken before the run, so that the check counts only the line this attack adds.
    const std::size_t before = LogLinesWith("mamut_falla: la trompa no te alcanza");
    // With nobody seized, the script goes to its last step, which lasts 0.8 s by itself.
    StepUntilStep(m.scene, boss, m.scene.creatures.playerPos, 4);
    EXPECT_EQ(LogLinesWith("mamut_falla: la trompa no te alcanza"), before + 1);
    const int steps = StepUntilEnd(m.scene, boss, m.scene.creatures.playerPos);
    EXPECT_NEAR(static_cast<float>(steps) * kStep, 0.8f, 2.0f * kStep);
    EXPECT_TRUE(m.scene.creatures.playerHits.empty());
}

TEST(FrostBlowScript, FreezesEachPlayerInTheConeOnceForTheWholeBlow)
{
    Mammoth m("mamut_soplido", kFrostBlow);
    m.entry->radius = 8.0f;
    m.entry->angle = 60.0f;
    m.entry->seconds = 2.0f;
    m.entry->slowSeconds = 3.5f;
    auto& boss = m.Spawn();
    m.scene.PlaceLocalPlayer({0.5f, 64.0f, 6.0f});   // in the cone all along
    m.scene.AddRemotePlayer({6.5f, 64.0f, 2.0f});    // beside the boss, outside the cone
    m.scene.AddRemotePlayer({0.5f, 64.0f, 12.0f});   // in line but past the radius
    // The cone of 60 degrees opens 30 to each side. The second player is 6.2 blocks away, inside
    // the radius of 8, but 76 degrees off, so only the angle spares them. The third is dead ahead
    // at 11.5, so only the radius does. The first stays in the cone for the full 2 s and still
    // gets a single hit.
    StartAttack(m.scene, boss, 0, kFrostBlow, 0.3f);
    StepUntilEnd(m.scene, boss, m.scene.creatures.playerPos);
    ASSERT_EQ(m.scene.creatures.playerHits.size(), 1u);
    EXPECT_EQ(m.scene.creatures.playerHits[0].sideEffect, 26);
    EXPECT_FLOAT_EQ(m.scene.creatures.playerHits[0].sideEffectSeconds, 3.5f);
}

struct ShakeCase {
    Vector3 player;
    bool hit;
};

TEST(ShakeOffScript, ThrowsTheCrustAllRoundOutToItsRadiusAndSixBlocksUpOrDown)
{
    // The radius is measured flat and includes its edge: 5.0 blocks ahead is hit, 5.2 is not. The
    // player 6 below and 2.5 ahead is 6.5 away in a straight line and is hit all the same, since
    // height has its own limit.
    const ShakeCase cases[] = {
        {{0.5f, 64.0f, 5.5f}, true},     // ahead, exactly at the radius
        {{0.5f, 64.0f, -4.0f}, true},    // behind: no facing test
        {{0.5f, 64.0f, 5.7f}, false},    // past the radius
        {{0.5f, 58.0f, 3.0f}, true},     // 6 below
        {{0.5f, 57.5f, 3.0f}, false},    // 6.5 below
    };
    for (const ShakeCase& c : cases) {
        Mammoth m("mamut_sacude", kShakeOff);
        m.entry->radius = 5.0f;
        auto& boss = m.Spawn();
        m.scene.PlaceLocalPlayer(c.player);
        StartAttack(m.scene, boss, 0, kShakeOff, 0.3f);
        const int steps = StepUntilEnd(m.scene, boss, kBossFeet + Vector3{0.0f, 0.0f, 5.0f});
        EXPECT_NEAR(static_cast<float>(steps) * kStep, 0.3f + 0.9f, 2.0f * kStep);
        EXPECT_EQ(m.scene.creatures.playerHits.size(), c.hit ? 1u : 0u)
            << c.player.x << ", " << c.player.y << ", " << c.player.z;
    }
}

struct StampedeCase {
    const char* id;
    std::int32_t wallFrom;  // 0: none
    bool breakRoom;
    const char* how;
    bool breach;
};

TEST(StampedeScript, ARunStoppedByAWallBreaksItOnlyWhenTheBossMayBreakItsRoom)
{
    // The two walled rows differ only in breakRoom. Both runs must end against the wall, and only
    // the first may log a breach.
    const StampedeCase cases[] = {
        {"mamut_libre", 0, true, "hasta el final", false},
        {"mamut_rompe", 6, true, "contra la pared", true},
        {"mamut_quieto", 6, false, "contra la pared", false},
    };
    for (const StampedeCase& c : cases) {
        Mammoth m(c.id, kStampede);
        // The longest run in blocks: 12 blocks at 6 a second give the 2 s checked for the open
        // run.
        m.entry->max = 12.0f;
        m.entry->speed = 2.0f;  // 6 blocks a second: two seconds of run
        m.species->boss.breakRoom = c.breakRoom;
        auto& boss = m.Spawn();
        if (c.wallFrom != 0) m.Wall(c.wallFrom, c.wallFrom + 2);
        // Beyond the end of the longest run, which stops near z 12.5, so the player draws the
        // charge without being trampled.
        m.scene.PlaceLocalPlayer({0.5f, 64.0f, 30.0f});
        const std::string ran = std::string(c.id) + " embiste " + c.how;
        const std::string breach = std::string(c.id) + " abre un boquete en la pared";
        const std::size_t ranBefore = LogLinesWith(ran);
        const std::size_t breachBefore = LogLinesWith(breach);
        StartAttack(m.scene, boss, 0, kStampede, 0.3f);
        StepUntilStep(m.scene, boss, m.scene.creatures.playerPos, 1);
        // Counting starts as step 1 begins, after the wind-up, so run holds the charge alone.
        const int run = StepUntilStep(m.scene, boss, m.scene.creatures.playerPos, 2);
        EXPECT_EQ(LogLinesWith(ran), ranBefore + 1) << c.id;
        EXPECT_EQ(LogLinesWith(breach), breachBefore + (c.breach ? 1u : 0u)) << c.id;
        if (c.wallFrom == 0) {
            EXPECT_NEAR(static_cast<float>(run) * kStep, 2.0f, 2.0f * kStep) << c.id;
            EXPECT_GT(boss.position.z, 10.0f) << c.id;
        } else {
            // The boss must stop with its centre short of the wall's near face, even in the case
            // where it breaks the wall.
            EXPECT_LT(boss.position.z, static_cast<float>(c.wallFrom)) << c.id;
        }
        // The icicles fall round the target, on its ground.
        EXPECT_EQ(boss.attackAnimating, 1) << c.id;
        // The player's z, not the boss's: the icicles follow the target even when the wall stopped
        // the run far short of it.
        EXPECT_FLOAT_EQ(boss.leapTarget.z, 30.0f) << c.id;
        EXPECT_FLOAT_EQ(boss.leapTarget.y, 64.0f) << c.id;
    }
}

TEST(StampedeScript, AWallMetInTheFirstFifthOfASecondIsNotYetABlock)
{
    Mammoth m("mamut_pegado", kStampede);
    m.entry->max = 12.0f;
    auto& boss = m.Spawn();
    m.Wall(2, 4);  // a block past the body's front
    m.scene.PlaceLocalPlayer({0.5f, 64.0f, 20.0f});
    StartAttack(m.scene, boss, 0, kStampede, 0.3f);
    StepUntilStep(m.scene, boss, m.scene.creatures.playerPos, 1);
    const int run = StepUntilStep(m.scene, boss, m.scene.creatures.playerPos, 2);
    // Blocked time counts only after 0.2 s, and the run ends once it passes 0.12 s.
    EXPECT_GE(static_cast<float>(run) * kStep, 0.2f + 0.12f);
    // The lower bound of 0.32 s fails if blocked time is counted from the start; this upper one
    // fails if the count starts late or the run goes on pushing.
    EXPECT_LT(static_cast<float>(run) * kStep, 0.2f + 0.12f + 3.0f * kStep);
    EXPECT_EQ(LogLinesWith("mamut_pegado embiste contra la pared"), 1u);
}

TEST(StampedeScript, TramplesEachPlayerInItsWayOnce)
{
    Mammoth m("mamut_pisa", kStampede);
    m.entry->max = 12.0f;
    m.entry->speed = 2.0f;
    m.entry->damage = 3.0f;
    auto& boss = m.Spawn();
    m.scene.PlaceLocalPlayer({0.5f, 64.0f, 30.0f});
    m.scene.AddRemotePlayer({1.5f, 64.0f, 6.0f});   // in the path, a block off the line
    m.scene.AddRemotePlayer({6.0f, 64.0f, 6.0f});   // well beside the path
    StartAttack(m.scene, boss, 0, kStampede, 0.3f);
    // The body takes several steps to pass the player at z 6, and each of them could strike again;
    // exactly one hit shows that a trampled player is remembered for the rest of the run.
    StepUntilEnd(m.scene, boss, m.scene.creatures.playerPos);
    ASSERT_EQ(m.scene.creatures.playerHits.size(), 1u);
    EXPECT_FLOAT_EQ(m.scene.creatures.playerHits[0].damage, 3.0f * boss.stats.damage);
    // Between 0.5 and 2.5, which leaves out the bystander at x 6.
    EXPECT_NEAR(m.scene.creatures.playerHits[0].point.x, 1.5f, 1.0f);
}

}  // namespace
