/*
 * Plays a dragon boss's moves in a small built scene and checks whom they hit, with what damage,
 * status and seconds, and when the boss lands, stays down or flies again. A test adds attack
 * entries to the species, adds the boss landed or in the air, places the players, then steps the
 * scene and reads the hit events piled up in one shared list. The boss must be added before any
 * stepping, because the helpers look it up by index 0. The test that forces a move through the
 * environment runs in a child process and reports its findings through the exit code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "bosses/flying/dragon_flyer_terms.h"
#include "bosses/flying/flying_boss_scene.h"
#include "bosses/ground/kind_boss_scene.h"
#include "support/environment_value.h"

namespace {

using creatures::Creature;
using creatures::PlayerHitEvent;
using flying_testing::FlyingScene;
using flying_testing::kFloor;
namespace moves = game::dragon_moves;

constexpr float kDt = bosses_testing::kStep;
constexpr std::uint8_t kDragonFlight = 2;
constexpr std::uint8_t kStunStatus = 5;
constexpr std::uint8_t kThrowStatus = 13;
const Vector3 kGroundAt{0.5f, kFloor, 0.5f};

// Held at namespace scope, so it is in place before any test body here runs; the cauldron test
// counts a line of the boss log.
const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

// Horizontal distance only: height is left out, so a boss still above its spot can already count
// as being on it.
float Across(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A dragon of the test, its mouth 2 blocks ahead of it and 1 up, hitting for 10.
struct Dragon {
    FlyingScene scene;
    game::CreatureSpecies* species = nullptr;

    Dragon()
    {
        species = &scene.NewFlyer("dragon_de_prueba", 0, kDragonFlight);
        // Written at ten times the blocks named above: 20 for the 2 ahead, 10 for the 1 up.
        species->mouth = Vector3{0.0f, 10.0f, 20.0f};
    }

    game::BossAttack& Add(std::uint8_t move) { return FlyingScene::AddAttack(*species, move); }
    Creature& Boss() { return scene.Boss(0); }

    // The boss standing on the floor after a landing, its next take-off far off.
    Creature& Landed(const Vector3& at = kGroundAt)
    {
        Creature& boss = scene.AddFlyer(0, at);
        boss.boss.flying.landed = 1;
        boss.boss.flying.landingPoint = at;
        // Long enough that no take-off comes due during a test; a test that wants one due
        // overwrites it after this call.
        boss.boss.flying.restPause = 1000.0f;
        return boss;
    }

    // Steps until the move reaches the step (at most the seconds); false when it never did.
    bool RunUntil(std::uint8_t move, std::uint8_t step, float seconds)
    {
        // Steps first and looks afterwards, so on success the boss has just entered the step, and
        // the hit list holds what was dealt up to and including that very step.
        for (float t = 0.0f; t < seconds; t += kDt) {
            scene.Step(Boss());
            if (Boss().attackId == move && Boss().attackStep == step) return true;
        }
        return false;
    }

    // The live list, not a copy: hits add up over the whole test until it is cleared through this
    // reference.
    std::vector<PlayerHitEvent>& Hits() { return scene.creatures.playerHits; }
};

// After the cauldron the dragon stays down by it for good: never a take-off, forced or not,
// however long it has rested, and never farther than 5 blocks from its cauldron.
int StaysOnItsCauldron(const char* forced)
{
    // Changes the environment of the whole process, so this function may only run in a child that
    // exits afterwards. With a null name the variable is left as it was.
    if (forced != nullptr) setenv("VELK_SONDA_JEFE_GOLPE", forced, 1);
    Dragon d;
    game::BossAttack& takeoff = d.Add(moves::kTakeoff);
    // The take-off entry's min and max bound the rest on the ground, as the landing test shows
    // with 40 and 50. At 0.2 to 0.3 s, a take-off would come due many times within the 20 s below.
    takeoff.min = 0.2f;
    takeoff.max = 0.3f;
    d.Add(moves::kCauldron);
    d.Add(moves::kLand);
    Creature& boss = d.Landed();
    // Marks the cauldron as already used, which is what must keep the boss down; without it a
    // take-off would be allowed.
    boss.boss.flying.onceFlag = 1;
    boss.boss.flying.restPause = 0.2f;
    // The player stands 14 blocks away, far outside the 5 blocks allowed, so a boss that simply
    // chased him would be caught straying.
    d.scene.PlaceLocalPlayer(Vector3{14.5f, kFloor, 0.5f});
    // One bit for each broken rule, kept once set: 1 a take-off, 2 off the ground, 4 too far away.
    // An exit code of 5 would thus mean that it took off and strayed.
    int wrong = 0;
    for (float t = 0.0f; t < 20.0f; t += kDt) {
        d.scene.Step(boss);
        if (boss.attackId == moves::kTakeoff) wrong |= 1;
        if (boss.boss.flying.landed == 0 || boss.position.y > kFloor + 0.5f) wrong |= 2;
        if (Across(boss.position, kGroundAt) > 5.0f + 0.05f) wrong |= 4;
    }
    return wrong;
}

class DragonProbeProcess : public ::testing::Test {
protected:
    // In this style the child starts the test binary anew instead of going on from a fork, so
    // nothing the parent has already read or set up carries over.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(DragonProbeProcess, AfterTheCauldronItNeverTakesOffEvenWhenTakeOffIsForced)
{
    // The explicit exit is needed: a statement that merely returned would fail the check, and the
    // exit code is the only result the parent sees.
    EXPECT_EXIT(std::exit(StaysOnItsCauldron("takeoff")), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(std::exit(StaysOnItsCauldron(nullptr)), ::testing::ExitedWithCode(0), "");
}

TEST(DragonFlyer, TheCauldronCrashThrowsWhoeverStandsNearAndItsFireBurnsEverySecond)
{
    Dragon d;
    game::BossAttack& cauldron = d.Add(moves::kCauldron);
    cauldron.windup = 0.5f;
    cauldron.damage = 2.0f;
    Creature& boss = d.scene.AddFlyer(0, Vector3{0.5f, 80.0f, 0.5f});
    // The cauldron lies 12 blocks short of the player, on the line from the boss.
    d.scene.PlaceLocalPlayer(Vector3{16.5f, kFloor, 0.5f});
    // 16.5 - 12 = 4.5 along x. The local player is therefore 12 blocks from the crash, beyond its
    // reach of 7, and must not appear among the hits.
    const Vector3 spot{4.5f, kFloor, 0.5f};
    d.scene.AddRemotePlayer(spot + Vector3{4.5f, 0.0f, 0.0f});   // within its reach of 1 + 6
    d.scene.AddRemotePlayer(spot + Vector3{0.0f, 0.0f, 8.5f});   // beyond it
    d.scene.AddRemotePlayer(spot + Vector3{0.0f, 0.0f, -2.0f});  // in its fire
    ASSERT_TRUE(d.RunUntil(moves::kCauldron, 2, 8.0f));
    EXPECT_EQ(boss.boss.flying.landed, 1);
    EXPECT_LT(Across(boss.position, spot), 1.0f);
    EXPECT_NEAR(boss.position.y, kFloor, 0.01f);
    EXPECT_EQ(bosses_testing::LogLinesWith("SONDA jefe: dragon_de_prueba cae sobre la caldera en ("), 1u);
    ASSERT_EQ(d.Hits().size(), 2u);
    for (const PlayerHitEvent& hit : d.Hits()) {
        // 1.3 × 10 = 13. The entry's factor of 2 would have given 20 or more, so this shows that
        // the crash ignores it.
        EXPECT_FLOAT_EQ(hit.damage, 13.0f);  // 1.3 × its damage, whatever the entry's
        EXPECT_EQ(hit.sideEffect, kThrowStatus);
        EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 4.0f);
        EXPECT_EQ(hit.kind, game::DamageKind::kFire);
    }
    // Drops the two crash hits, so that the count below is of the fire alone.
    d.Hits().clear();
    // Stopping at 2.5 s leaves half a second on either side of the burns at 2 s and 3 s, so
    // rounding in the steps can't change the count.
    for (float t = 0.0f; t < 2.5f; t += kDt) d.scene.Step(boss);
    ASSERT_EQ(d.Hits().size(), 2u);  // at 1 s and 2 s, only the player in its fire
    for (const PlayerHitEvent& hit : d.Hits()) {
        // Unlike the crash, the fire does use the entry's factor: 0.6 × 2 × 10 = 12.
        EXPECT_FLOAT_EQ(hit.damage, 0.6f * 2.0f * 10.0f);
        EXPECT_EQ(hit.kind, game::DamageKind::kFire);
        EXPECT_EQ(hit.sideEffect, 0);
    }
}

TEST(DragonFlyer, ItLandsOnThePlayerThrowingEveryoneInReachOnceAndRestsForItsGroundPause)
{
    Dragon d;
    game::BossAttack& land = d.Add(moves::kLand);
    land.min = 0.1f;
    land.max = 0.1f;
    land.windup = 0.4f;
    land.radius = 4.0f;
    land.damage = 1.5f;
    land.height = 6.0f;
    game::BossAttack& takeoff = d.Add(moves::kTakeoff);
    takeoff.min = 40.0f;
    takeoff.max = 50.0f;
    Creature& boss = d.scene.AddFlyer(0, Vector3{0.5f, 78.0f, 0.5f});
    const Vector3 player{6.5f, kFloor, 0.5f};
    d.scene.PlaceLocalPlayer(player);
    d.scene.AddRemotePlayer(player + Vector3{0.0f, 0.0f, 3.5f});  // within 1 + 4 of the landing
    d.scene.AddRemotePlayer(player + Vector3{0.0f, 0.0f, 8.0f});
    ASSERT_TRUE(d.RunUntil(moves::kLand, 2, 10.0f));
    // A further second after touchdown: a landing that struck on every step would by now have
    // piled up far more than two hits.
    for (float t = 0.0f; t < 1.0f; t += kDt) d.scene.Step(boss);
    EXPECT_EQ(boss.boss.flying.landed, 1);
    EXPECT_LT(Across(boss.position, player), 1.0f);
    EXPECT_GE(boss.boss.flying.restPause, 40.0f);
    EXPECT_LE(boss.boss.flying.restPause, 50.0f);
    ASSERT_EQ(d.Hits().size(), 2u);
    for (const PlayerHitEvent& hit : d.Hits()) {
        EXPECT_FLOAT_EQ(hit.damage, 15.0f);
        EXPECT_EQ(hit.sideEffect, kThrowStatus);
        // The throw carries the entry's height, 6, in the seconds field; the geyser test sees its
        // 7 there in the same way.
        EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 6.0f);
        EXPECT_EQ(hit.kind, game::DamageKind::kFire);
    }
}

TEST(DragonFlyer, OnTheGroundItWhipsWhoIsBehindItAndSnapsAtWhoIsInFront)
{
    struct Case {
        const char* name;
        Vector3 player;
        std::uint8_t move;
    };
    // The boss stands at 0.5, 0.5 facing +z. The first two players are 3 blocks behind and 2.5
    // ahead; the third is 90 degrees off its back, outside the 60 degrees that a 120-degree cone
    // reaches to either side, so neither strike may start.
    const Case cases[] = {
        {"behind", {0.5f, kFloor, -2.5f}, moves::kTailWhip},
        {"in front", {0.5f, kFloor, 3.0f}, moves::kSnap},
        {"beside", {3.0f, kFloor, 0.5f}, moves::kGrounded},
    };
    for (const Case& c : cases) {
        // A new dragon for each case, so no running attack or cooldown from the last one sways the
        // choice made in the single step below.
        Dragon d;
        game::BossAttack& tail = d.Add(moves::kTailWhip);
        tail.radius = 4.0f;
        tail.angle = 120.0f;
        d.Add(moves::kSnap).radius = 3.0f;
        Creature& boss = d.Landed();
        d.scene.PlaceLocalPlayer(c.player);
        d.scene.Step(boss);
        EXPECT_EQ(boss.attackId, c.move) << c.name;
    }
}

TEST(DragonFlyer, TheTailWhipStunsOnlyThePlayersInTheConeBehindIt)
{
    Dragon d;
    game::BossAttack& tail = d.Add(moves::kTailWhip);
    tail.radius = 4.0f;
    tail.angle = 120.0f;
    tail.stun = 1.5f;
    Creature& boss = d.Landed();
    d.scene.PlaceLocalPlayer(Vector3{0.5f, kFloor, -2.5f});
    d.scene.AddRemotePlayer(Vector3{0.5f, kFloor, 2.5f});    // in front
    // 2 aside and 1.5 back: atan(2 / 1.5) is about 53 degrees, inside the half cone of 60, and the
    // distance is 2.5.
    d.scene.AddRemotePlayer(Vector3{2.5f, kFloor, -1.0f});   // behind, 53 degrees off its back
    d.scene.AddRemotePlayer(Vector3{0.5f, kFloor, -6.0f});   // behind, beyond 1 + 4
    ASSERT_TRUE(d.RunUntil(moves::kTailWhip, 2, 3.0f));
    ASSERT_EQ(d.Hits().size(), 2u);
    for (const PlayerHitEvent& hit : d.Hits()) {
        EXPECT_EQ(hit.sideEffect, kStunStatus);
        EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 1.5f);
        EXPECT_EQ(hit.kind, game::DamageKind::kPhysical);
        EXPECT_LT(hit.point.z, boss.position.z);
    }
}

TEST(DragonFlyer, AGeyserThrowsThePlayerOnItOnceForAllItsEruption)
{
    Dragon d;
    game::BossAttack& geysers = d.Add(moves::kGeysers);
    geysers.count = 3;
    geysers.radius = 5.0f;
    geysers.height = 7.0f;
    Creature& boss = d.Landed();
    // Geyser 1 of 3 stands at the yaw + 0.3 + 2π/3 from the boss, 5 blocks out.
    const float a = 0.3f + 2.0944f;
    // Sine goes to x and cosine to z, since yaw 0 faces +z. With a about 2.39 the player stands
    // some 3.4 along x and -3.7 along z from the boss.
    d.scene.PlaceLocalPlayer(kGroundAt + Vector3{5.0f * std::sin(a), 0.0f, 5.0f * std::cos(a)});
    d.scene.AddRemotePlayer(kGroundAt + Vector3{0.0f, 0.0f, 12.0f});
    ASSERT_TRUE(d.RunUntil(moves::kGeysers, 2, 5.0f));
    ASSERT_EQ(d.Hits().size(), 1u);
    EXPECT_EQ(d.Hits()[0].sideEffect, kThrowStatus);
    EXPECT_FLOAT_EQ(d.Hits()[0].sideEffectSeconds, 7.0f);
    EXPECT_EQ(d.Hits()[0].kind, game::DamageKind::kFire);
}

TEST(DragonFlyer, ALandedDragonLiftedOffTheGroundFliesAgain)
{
    Dragon d;
    d.Add(moves::kTailWhip).radius = 4.0f;
    // The boss is marked as landed 3 blocks up in the air, and the player is behind it within the
    // whip's 4 blocks, so a dragon that trusted its landed mark would have someone to strike.
    Creature& boss = d.Landed(kGroundAt + Vector3{0.0f, 3.0f, 0.0f});
    d.scene.PlaceLocalPlayer(Vector3{0.5f, kFloor + 3.0f, -2.5f});
    d.scene.Step(boss);
    EXPECT_EQ(boss.boss.flying.landed, 0);
    EXPECT_EQ(boss.attackId, moves::kSoar);
}

TEST(DragonFlyer, ItBreathesFireAcrossItsFrontBurningEachPlayerOnceAndSkipsThoseBesideTheFlame)
{
    Dragon d;
    game::BossAttack& breath = d.Add(moves::kFireBreath);
    breath.windup = 0.3f;
    breath.seconds = 1.0f;
    breath.radius = 10.0f;
    breath.angle = 60.0f;
    breath.damage = 1.2f;
    Creature& boss = d.Landed();
    boss.boss.flying.onceFlag = 1;  // on its cauldron it breathes standing
    d.scene.PlaceLocalPlayer(kGroundAt + Vector3{0.0f, 0.0f, 8.0f});           // across the sweep
    d.scene.AddRemotePlayer(kGroundAt + Vector3{8.0f, 0.0f, 0.0f});            // 90 degrees off
    ASSERT_TRUE(d.RunUntil(moves::kFireBreath, 7, 4.0f));
    ASSERT_EQ(d.Hits().size(), 1u);
    EXPECT_FLOAT_EQ(d.Hits()[0].damage, 12.0f);
    EXPECT_EQ(d.Hits()[0].kind, game::DamageKind::kFire);
    // The mouth is at about z 2.5 and the player at 8.5, so the hit point must lie out toward the
    // player and not at the mouth.
    EXPECT_GT(d.Hits()[0].point.z, 4.0f);
}

TEST(DragonFlyer, AwayFromTheFightWithNoAttackItIsHandedToTheOrdinaryStep)
{
    Dragon d;
    d.Add(moves::kLand);
    Creature& boss = d.scene.AddFlyer(0, Vector3{0.5f, 80.0f, 0.5f});
    // With the alert timer at zero the fight is over; the false returned below hands the boss on,
    // and its land entry must not start.
    boss.chaseTimer = 0.0f;
    d.scene.PlaceLocalPlayer(Vector3{40.5f, kFloor, 0.5f});
    EXPECT_FALSE(d.scene.Step(boss));
    EXPECT_EQ(boss.attackId, 0);
}

}  // namespace
