/*
 * Flies a feathered serpent boss against placed players and checks its spiral dive, its acid, its
 * rest at home and the blocks its body breaks. Serpent holds a scene and one species without
 * attacks; a test adds the entries it needs, then the boss and the players. RunUntil steps the
 * boss until it reaches a given attack and step, so that a test can move a player or inspect the
 * state at that moment. Hits, cooldowns and marks are read from the scene's creature state, and
 * some messages are counted in the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bosses/flying/flying_boss_scene.h"
#include "bosses/flying/kukulcan_terms.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/kind_boss_scene.h"
#include "support/environment_value.h"

namespace {

using creatures::Creature;
using creatures::PlayerHitEvent;
using flying_testing::FlyingScene;
using flying_testing::kFloor;
namespace moves = game::kukulcan_moves;

constexpr float kDt = bosses_testing::kStep;
constexpr std::uint8_t kKukulcanStyle = 11;
// Compared with a hit's sideEffect. The style above has the same number but goes into the species'
// dungeon field, so the two are not interchangeable.
constexpr std::uint8_t kThrownStatus = 11;
const Vector3 kNest{0.5f, 70.0f, 0.5f};
const Vector3 kPlayerAt{6.5f, kFloor, 0.5f};

// At namespace scope, so it is built before the tests run and lasts through all of them.
const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

float Across(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A feathered serpent of the test nesting at kNest, its mouth 2 blocks ahead and 1 up,
// hitting for 10.
struct Serpent {
    FlyingScene scene;
    game::CreatureSpecies* species = nullptr;

    Serpent()
    {
        // Flight is passed as 0 because NewFlyer would otherwise give 1; the style is what marks
        // this species as the serpent.
        species = &scene.NewFlyer("kukulcan_de_prueba", kKukulcanStyle, 0);
        // Ten units make a block here: y 10 is 1 block up and z 20 is 2 blocks ahead.
        species->mouth = Vector3{0.0f, 10.0f, 20.0f};
    }

    game::BossAttack& Add(std::uint8_t move) { return FlyingScene::AddAttack(*species, move); }
    Creature& Boss() { return scene.Boss(0); }

    // Checks after each step, so it takes at least one step even if the boss is already there, and
    // returns on the first step that shows the wanted state. False means the time ran out.
    bool RunUntil(std::uint8_t move, std::uint8_t step, float seconds)
    {
        for (float t = 0.0f; t < seconds; t += kDt) {
            scene.Step(Boss());
            if (Boss().attackId == move && Boss().attackStep == step) return true;
        }
        return false;
    }
};

// In these tests the spiral is the first entry added, so its cooldown is attackCooldowns[0].
game::BossAttack& AddSpiral(Serpent& s, float stun)
{
    game::BossAttack& spiral = s.Add(moves::kSpiral);
    spiral.windup = 1.0f;
    spiral.speed = 3.0f;
    spiral.radius = 2.0f;
    spiral.damage = 2.0f;
    spiral.stun = stun;
    spiral.cooldown = 5.0f;
    return spiral;
}

TEST(Kukulcan, ASpiralDiveOnAPlayerWhoStepsAsideCrashesAndStunsItAtLeastHalfASecond)
{
    struct Case {
        float stun;
        // The entry's stun with a floor of half a second: 0.2 becomes 0.5, while 2.0 stays 2.0.
        // The log line prints the entry's own number.
        float stunned;  // the stunned state's length
        const char* line;
    };
    const Case cases[] = {
        {0.2f, 0.5f, "SONDA jefe: kukulcan_de_prueba se estampa contra el suelo (aturdido 0.2 s)"},
        {2.0f, 2.0f, "SONDA jefe: kukulcan_de_prueba se estampa contra el suelo (aturdido 2.0 s)"},
    };
    for (const Case& c : cases) {
        Serpent s;
        AddSpiral(s, c.stun);
        Creature& boss = s.scene.AddFlyer(0, kNest);
        s.scene.PlaceLocalPlayer(kPlayerAt);
        // The log keeps lines from earlier runs, so the test compares counts before and after.
        const std::size_t linesBefore = bosses_testing::LogLinesWith(c.line);
        ASSERT_TRUE(s.RunUntil(moves::kSpiral, 2, 6.0f)) << c.stun;
        // By step 2 the mark is set at the player's feet. It is copied here, before he is moved.
        const Vector3 mark = boss.boss.flying.anchorPoint;
        EXPECT_LT(Across(mark, kPlayerAt), 0.01f);
        EXPECT_FLOAT_EQ(mark.y, kFloor);
        // He moves 14 blocks off after the mark is set, so the dive comes down on empty floor and
        // crashes.
        s.scene.PlaceLocalPlayer(kPlayerAt + Vector3{14.0f, 0.0f, 0.0f});
        ASSERT_TRUE(s.RunUntil(moves::kStunned, 0, 3.0f)) << c.stun;
        EXPECT_FLOAT_EQ(boss.attackDuration, c.stunned);
        // The stunned state does not keep the spiral's slot 0.
        EXPECT_EQ(boss.attackVariant, 255);
        EXPECT_NEAR(boss.boss.attackCooldowns[0], 5.0f, 0.05f);  // charged at the crash, not after
        EXPECT_EQ(bosses_testing::LogLinesWith(c.line), linesBefore + 1);
        EXPECT_TRUE(s.scene.creatures.playerHits.empty());
        float lying = 0.0f;
        while (boss.attackId == moves::kStunned && lying < 5.0f) {
            s.scene.Step(boss);
            lying += kDt;
        }
        // Two steps of margin, since both the state's clock and this sum advance in whole steps.
        EXPECT_NEAR(lying, c.stunned, 2.0f * kDt);
        EXPECT_LT(boss.position.y, kFloor + 1.0f);  // it sank onto the ground
    }
}

TEST(Kukulcan, ASpiralDiveThrowsThePlayerUnderItOnceAndClimbsAwayUnstunned)
{
    Serpent s;
    AddSpiral(s, 2.0f);
    Creature& boss = s.scene.AddFlyer(0, kNest);
    s.scene.PlaceLocalPlayer(kPlayerAt);
    // A second player 0.6 blocks from the first: the dive must still queue a single hit.
    s.scene.AddRemotePlayer(kPlayerAt + Vector3{0.0f, 0.0f, 0.6f});
    // Step 3 is the climb after a hit, where a missed dive goes to the stunned state instead.
    ASSERT_TRUE(s.RunUntil(moves::kSpiral, 3, 8.0f));
    ASSERT_EQ(s.scene.creatures.playerHits.size(), 1u);
    const PlayerHitEvent& hit = s.scene.creatures.playerHits[0];
    EXPECT_EQ(hit.sideEffect, kThrownStatus);
    EXPECT_FLOAT_EQ(hit.damage, 20.0f);
    // A further second of steps, so that a stun arriving late would also be noticed.
    for (float t = 0.0f; t < 1.0f; t += kDt) {
        s.scene.Step(boss);
        EXPECT_NE(boss.attackId, moves::kStunned);
    }
}

TEST(Kukulcan, TheSpiralNeedsRoomToClimbUnderTheRoof)
{
    struct Case {
        bool roof;
        bool starts;
    };
    // The same setup with and without the roof, so the room overhead is the one thing that
    // decides.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        Serpent s;
        AddSpiral(s, 1.0f);
        // Lower than kNest, to fit under a roof whose underside is at 69. With a height of 2 the
        // spiral needs 4 + 2.4 + 0.3 = 6.7 blocks over the floor, and the roof leaves 5.
        const Vector3 nest{0.5f, 66.0f, 0.5f};
        // Five blocks over the floor: less than 4 + 1.2 × its height + 0.3.
        if (c.roof) s.scene.Fill(-12, 69, -12, 12, 69, 12, blocks::kStone);
        Creature& boss = s.scene.AddFlyer(0, nest);
        s.scene.PlaceLocalPlayer(kPlayerAt);
        bool started = false;
        for (float t = 0.0f; t < 6.0f && !started; t += kDt) {
            s.scene.Step(boss);
            started = boss.attackId == moves::kSpiral;
            if (c.roof) EXPECT_LT(boss.position.y, 69.0f);
        }
        EXPECT_EQ(started, c.starts) << c.roof;
    }
}

TEST(Kukulcan, ItSpitsAcidFirstOnThePlayerThenAroundHimAtThirdsOfATurn)
{
    Serpent s;
    game::BossAttack& acid = s.Add(moves::kAcid);
    acid.windup = 0.3f;
    acid.seconds = 1.2f;
    acid.count = 3;
    Creature& boss = s.scene.AddFlyer(0, kNest);
    s.scene.PlaceLocalPlayer(kPlayerAt);
    std::vector<Vector3> spots;
    std::uint8_t shots = 0;
    for (float t = 0.0f; t < 8.0f && boss.attackStep < 3; t += kDt) {
        s.scene.Step(boss);
        // A changed counter means a shot left on this step; its target is copied at once, before
        // the next shot replaces it.
        if (boss.attackId == moves::kAcid && boss.boss.flying.shotCounter != shots) {
            shots = boss.boss.flying.shotCounter;
            EXPECT_EQ(boss.attackAnimating, 1);
            spots.push_back(boss.leapTarget);
        }
    }
    ASSERT_EQ(spots.size(), 3u);
    EXPECT_LT(Across(spots[0], kPlayerAt), 0.01f);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        EXPECT_FLOAT_EQ(spots[i].y, kFloor) << i;
        // The later shots land on a ring of 2.6 blocks round the player.
        if (i > 0) EXPECT_NEAR(Across(spots[i], kPlayerAt), 2.6f, 0.01f) << i;
    }
    // Two points a third of a turn apart on a circle of radius r are r times the root of 3 apart:
    // 2.6 × 1.732 is about 4.50.
    EXPECT_NEAR(Across(spots[1], spots[2]), 2.6f * std::sqrt(3.0f), 0.02f);  // 120 degrees apart
    for (int n = 1; n <= 3; ++n) {
        char line[96];
        std::snprintf(line, sizeof line, "SONDA jefe: kukulcan_de_prueba escupe ácido (%d/3)", n);
        EXPECT_GE(bosses_testing::LogLinesWith(line), 1u) << n;
    }
}

TEST(Kukulcan, AwayFromTheFightItRestsTwoBlocksOverItsHome)
{
    Serpent s;
    AddSpiral(s, 1.0f);
    Creature& boss = s.scene.AddFlyer(0, Vector3{0.5f, 75.0f, 0.5f});
    // Undoes the alert timer AddFlyer sets; with it running the boss would count as fighting.
    boss.chaseTimer = 0.0f;
    s.scene.PlaceLocalPlayer(Vector3{40.5f, kFloor, 0.5f});
    for (float t = 0.0f; t < 10.0f; t += kDt) EXPECT_TRUE(s.scene.Step(boss));
    // The spiral has no cooldown running, yet away from the fight it is not used.
    EXPECT_EQ(boss.attackId, 0);
    EXPECT_NEAR(boss.position.y, kFloor + 2.0f, 0.01f);
    EXPECT_LT(Across(boss.position, boss.homePoint), 0.01f);
}

TEST(Kukulcan, ItsBodyBreaksTheBlocksAtItsMouthOnlyWhileItFightsAtMostFortyASecond)
{
    for (const bool fighting : {true, false}) {
        Serpent s;
        // The species must allow breaking, so in the run without a fight it is the missing alert
        // that keeps the wall whole.
        s.species->boss.breakRoom = true;
        Creature& boss = s.scene.AddFlyer(0, kNest);
        if (!fighting) boss.chaseTimer = 0.0f;
        s.scene.PlaceLocalPlayer(kPlayerAt);
        // A wall round the mouth, 2 blocks ahead of it and 1 up.
        s.scene.Fill(-2, 69, 1, 2, 73, 4, blocks::kStone);
        // A reference to the live list, so it shows what the loop below adds.
        const std::vector<Vector3i>& broken = s.scene.creatures.changeRequests.brokenBlocks;
        // The middle of the checked area lies 0.8 blocks back from the mouth, toward the body.
        const Vector3 mouth = game::AttackOriginPoint(*s.species, boss.position, boss.Yaw(), boss.scale) -
                              Vector3{0.0f, 0.0f, 0.8f};
        // Calls the breaking alone, without the boss's step, so nothing here flies it away from
        // the wall. Thirty steps are half a second, hence the limit of 20 blocks.
        for (int i = 0; i < 30; ++i) {
            game::FlyingBossFrame frame = s.scene.FrameOf(boss, kPlayerAt);
            game::BreakAlongSerpent(frame);
        }
        if (!fighting) {
            EXPECT_TRUE(broken.empty());
            continue;
        }
        EXPECT_GT(broken.size(), 0u);
        EXPECT_LE(broken.size(), 20u);  // half a second at 40 a second
        for (const Vector3i& cell : broken) {
            // A cell is named by its low corner; half a block on each axis gives its centre.
            const Vector3 centre{cell.x + 0.5f, cell.y + 0.5f, cell.z + 0.5f};
            EXPECT_LE((centre - mouth).Length(), 1.5f);
        }
    }
}

}  // namespace
