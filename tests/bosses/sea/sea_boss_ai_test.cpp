/*
 * Checks the behaviour sea bosses share, using a gorgon in open water. Some tests run whole boss
 * steps and look at whether the boss was handled, what it attacks with and how it moves. Others
 * build a frame for one boss and call single helpers on it; the frame works on the live boss and
 * scene, so changes made after it was built still count. Tests that need an environment variable
 * run in a child process, where the scenario reports its failures through the exit code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "bosses/ground/boss_ids.h"
#include "bosses/sea/sea_boss_steps.h"
#include "bosses/sea/sea_scene.h"
#include "support/environment_value.h"

namespace {

using creatures::Creature;
using sea_testing::SeaScene;

const Vector3 kBossAt{0.5f, 70.0f, 0.5f};
constexpr std::uint8_t kSong = 68;
constexpr std::uint8_t kClaws = 65;

// A gorgon singing at the boss point, her song's cool-down 9 s.
struct Singer {
    // The scene owns the boss and must outlive the pointer below, so both are kept together in one
    // object.
    SeaScene scene;
    Creature* boss = nullptr;

    Singer()
    {
        game::CreatureSpecies& s = scene.NewSeaBoss("gorgona_de_prueba", game::boss_kinds::kGorgona);
        game::BossAttack& song = SeaScene::AddAttack(s, kSong);
        song.radius = 40.0f;
        song.cooldown = 9.0f;
        song.seconds = 4.0f;
        boss = &scene.AddSeaBoss(0, kBossAt);
        // The song is put straight into its running step instead of waiting for the boss to choose
        // it. Variant 0 is the song's entry in the attack list and also the index of its
        // cool-down.
        boss->attackId = kSong;
        boss->attackVariant = 0;
        boss->attackStep = 1;
        boss->attackDuration = 4.0f;
    }
};

// The limit is pinned from both sides, at 119.9 and 120.1 blocks. One real player within it is
// enough to keep the attack running.
TEST(SeaBossStep, AllPlayersBeyondReachEndTheRunningAttackAndHandTheBossBack)
{
    struct Case {
        const char* name;
        float localAway;
        float remoteAway;  // below 0: no remote player
        bool dedicated;    // the local position is the server's parked body, no player
        bool handled;
    };
    const Case cases[] = {
        {"local player 120.1 away", 120.1f, -1.0f, false, false},
        {"local player 119.9 away", 119.9f, -1.0f, false, true},
        {"both 120.1 away", 120.1f, 120.1f, false, false},
        {"a remote player near", 120.1f, 30.0f, false, true},
        {"dedicated server, parked body on the boss", 0.0f, -1.0f, true, false},
        {"dedicated server, a remote player near", 0.0f, 30.0f, true, true},
    };
    for (const Case& c : cases) {
        Singer g;
        // The local player is placed along x and the remote one along z, so each distance is set
        // on its own.
        g.scene.PlaceLocalPlayer(kBossAt + Vector3{c.localAway, 0.0f, 0.0f});
        if (c.remoteAway >= 0.0f) g.scene.AddRemotePlayer(kBossAt + Vector3{0.0f, 0.0f, c.remoteAway});
        // With this set, the position placed above no longer counts as a player, even when it lies
        // right on the boss.
        g.scene.creatures.noLocalPlayer = c.dedicated ? 1 : 0;
        EXPECT_EQ(g.scene.Step(*g.boss), c.handled) << c.name;
        if (c.handled) {
            EXPECT_EQ(g.boss->attackId, kSong) << c.name;
        } else {
            EXPECT_EQ(g.boss->attackId, 0) << c.name;
            // 255 means that no attack entry is in use.
            EXPECT_EQ(g.boss->attackVariant, 255) << c.name;
            // An attack ended this way still pays its full cool-down of 9 s, so the boss can't
            // restart the song the moment somebody comes back.
            EXPECT_FLOAT_EQ(g.boss->boss.attackCooldowns[0], 9.0f) << c.name;
        }
    }
}

TEST(SeaBossStep, AStunnedBossStopsAndDoesNothingElse)
{
    Singer g;
    g.scene.PlaceLocalPlayer(kBossAt + Vector3{3.0f, 0.0f, 0.0f});
    g.boss->stats.stunTimer = 1.0f;
    g.boss->velocity = Vector3{2.0f, 0.0f, 1.0f};
    g.boss->attackElapsed = 0.5f;
    // A stunned boss still counts as handled. It loses its velocity, and the song's clock stays at
    // 0.5 instead of running on.
    EXPECT_TRUE(g.scene.Step(*g.boss));
    EXPECT_FLOAT_EQ(g.boss->velocity.Length(), 0.0f);
    EXPECT_FLOAT_EQ(g.boss->attackElapsed, 0.5f);
}

// Two bosses met in turn each start at the share; healing afterwards is kept.
int LifeOverrideOncePerBoss()
{
    // Each bit names one failure: 1 for the first boss, 2 for the second, 4 for healing that was
    // undone. The sum becomes the exit code, so 0 means that all went well.
    int wrong = 0;
    SeaScene scene;
    scene.NewSeaBoss("gorgona_de_prueba", game::boss_kinds::kGorgona);
    scene.PlaceLocalPlayer(kBossAt + Vector3{5.0f, 0.0f, 0.0f});
    // Both bosses exist before the first step, and one has id 0, so 0 must count as a boss like
    // any other id.
    scene.AddSeaBoss(0, kBossAt, 400.0f).id = 0;
    scene.AddSeaBoss(0, kBossAt + Vector3{0.0f, 0.0f, 6.0f}, 400.0f).id = 7;
    scene.Step(scene.Boss(0));
    // A share of 0.3 of 400 health is 120.
    if (std::fabs(scene.Boss(0).stats.health - 120.0f) > 0.01f) wrong |= 1;
    scene.Step(scene.Boss(1));
    if (std::fabs(scene.Boss(1).stats.health - 120.0f) > 0.01f) wrong |= 2;
    // Health raised above the share must survive the next step; applying the share again would
    // bring it back to 120.
    scene.Boss(0).stats.health = 300.0f;
    scene.Step(scene.Boss(0));
    if (std::fabs(scene.Boss(0).stats.health - 300.0f) > 0.01f) wrong |= 4;
    return wrong;
}

class SeaProbeProcess : public ::testing::Test {
protected:
    // The threadsafe style starts the test program afresh for each death test, so the child holds
    // no setting that an earlier test already read.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(SeaProbeProcess, TheLifeShareProbeSetsEverySeaBossOnce)
{
    // The variable is set inside the child, before its first boss step, and never reaches the
    // other tests of this program.
    EXPECT_EXIT(
        {
            setenv("VELK_SONDA_JEFE_VIDA", "0.3", 1);
            std::exit(LifeOverrideOncePerBoss());
        },
        ::testing::ExitedWithCode(0), "");
}

// Forced to a move it lacks, the gorgon circles near the player and starts nothing.
int ForcedMissingMoveStartsNothing()
{
    SeaScene scene;
    game::CreatureSpecies& s = scene.NewSeaBoss("gorgona_de_prueba", game::boss_kinds::kGorgona);
    SeaScene::AddAttack(s, kClaws);
    SeaScene::AddAttack(s, kSong).radius = 40.0f;
    Creature& boss = scene.AddSeaBoss(0, kBossAt);
    scene.PlaceLocalPlayer(kBossAt + Vector3{2.0f, -1.0f, 0.0f});
    // Bits again: 1 if a step was not handled, 2 if an attack began, 4 if the boss hardly moved.
    int wrong = 0;
    // The boss has claws and a song to use, and through all 240 steps neither may replace the
    // forced move.
    for (int i = 0; i < 240; ++i) {
        if (!scene.Step(boss)) wrong |= 1;
        if (boss.attackId != 0) wrong |= 2;
    }
    if ((boss.position - kBossAt).Length() < 0.05f) wrong |= 4;
    return wrong;
}

TEST_F(SeaProbeProcess, AForcedMoveTheBossLacksLeavesItSwimmingWithoutAttacks)
{
    // The forced name, gaze, matches neither of the two moves the scenario gives the gorgon.
    EXPECT_EXIT(
        {
            setenv("VELK_SONDA_JEFE_GOLPE", "gaze", 1);
            std::exit(ForcedMissingMoveStartsNothing());
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(SeaBossSteps, OnlyTheFirstTwelveEntriesAndTheFirstMatchingSlotCount)
{
    SeaScene scene;
    game::CreatureSpecies& s = scene.NewSeaBoss("gorgona_de_prueba", game::boss_kinds::kGorgona);
    // These fill entries 0 to 11, so the songs land at 12 and 13, past the last entry that is
    // searched.
    for (int i = 0; i < 12; ++i) SeaScene::AddAttack(s, kClaws, 3);  // not yet in phase
    SeaScene::AddAttack(s, kSong);
    SeaScene::AddAttack(s, kSong);
    SeaScene::AddAttack(s, 66);
    SeaScene::AddAttack(s, 66);
    // Entry 1 comes into phase while entry 0 still waits for phase 3, so the first match for the
    // claws is slot 1.
    s.boss.attacks[1].from = 0;
    Creature& boss = scene.AddSeaBoss(0, kBossAt);
    boss.boss.attackCooldowns[1] = 2.0f;
    game::SeaBossFrame frame = scene.FrameOf(boss);
    EXPECT_EQ(game::FindSeaAttackSlot(frame, kSong), -1);
    EXPECT_EQ(game::FindSeaAttackSlot(frame, kClaws), 1);
    EXPECT_EQ(game::FindReadyAttackSlot(frame, kClaws, "claws"), -1);  // the first slot cools down
    // The frame is not rebuilt here; the lookup sees the new cool-down through it.
    boss.boss.attackCooldowns[1] = 0.0f;
    EXPECT_EQ(game::FindReadyAttackSlot(frame, kClaws, "claws"), 1);
}

TEST(SeaBossSteps, StepsLastAtLeastAShortestStep)
{
    SeaScene scene;
    scene.NewSeaBoss("gorgona_de_prueba", game::boss_kinds::kGorgona);
    Creature& boss = scene.AddSeaBoss(0, kBossAt);
    game::SeaBossFrame frame = scene.FrameOf(boss);
    // A length of 0 is raised to 0.05 s, both here and in the step that follows.
    game::StartSeaBossAttack(frame, game::kNoSeaAttackSlot, game::boss_moves::kStunned, 0.0f);
    EXPECT_FLOAT_EQ(boss.attackDuration, 0.05f);
    // The back-off timer must outlast a change of step as well as the start of a new attack.
    boss.boss.sea.backOffTimer = 1.5f;
    game::NextBossAttackStep(frame, 0.0f);
    EXPECT_EQ(boss.attackStep, 1);
    EXPECT_FLOAT_EQ(boss.attackDuration, 0.05f);
    game::StartSeaBossAttack(frame, 0, kClaws, 0.7f);
    EXPECT_FLOAT_EQ(boss.boss.sea.backOffTimer, 1.5f);
    EXPECT_FLOAT_EQ(boss.attackDuration, 0.7f);
}

TEST(SeaBossSteps, SwimmingStopsBelowTheCeilingAndNeverLeavesTheWater)
{
    SeaScene scene;
    scene.NewSeaBoss("gorgona_de_prueba", game::boss_kinds::kGorgona);
    Creature& boss = scene.AddSeaBoss(0, kBossAt);
    game::SeaBossFrame frame = scene.FrameOf(boss);
    // The goal lies 30 blocks up, beyond the surface, so after 600 steps the boss rests at its
    // ceiling, 2.15 below it.
    for (int i = 0; i < 600; ++i) game::SwimToward(frame, kBossAt + Vector3{0.0f, 30.0f, 0.0f}, 4.0f, 3.0f);
    EXPECT_NEAR(boss.position.y, sea_testing::kSurface - 2.0f - 0.15f, 1e-3f);
    // The physics body must follow the position, or the two would drift apart.
    EXPECT_FLOAT_EQ(boss.body.position.y, boss.position.y);

    // Down into the stone floor: the boss stays in the lowest water and is slowed.
    for (int i = 0; i < 600; ++i) game::SwimToward(frame, kBossAt + Vector3{0.0f, -20.0f, 0.0f}, 4.0f, 3.0f);
    // The goal is at y 50, under the floor; 64 is the bottom of the lowest water cell.
    EXPECT_GE(boss.position.y, 64.0f);
    EXPECT_LT(boss.velocity.Length(), 4.0f);
}

TEST(SeaBossSteps, CirclingTurnsBySidesOfTheIdParity)
{
    SeaScene scene;
    scene.NewSeaBoss("gorgona_de_prueba", game::boss_kinds::kGorgona);
    scene.PlaceLocalPlayer(kBossAt + Vector3{0.0f, 0.0f, 10.0f});
    for (const std::int32_t id : {3, 4}) {
        Creature& boss = scene.AddSeaBoss(0, kBossAt);
        boss.id = id;
        const game::SeaBossFrame frame = scene.FrameOf(boss);
        const Vector3 p = game::CirclingPoint(frame, 6.0f, 0.35f, 0.3f);
        // The angle runs from the player to the boss, here (0, -10), which is half a turn. Odd ids
        // add 0.35 and even ids subtract it, so id 3 gets a point about 2.06 to the -x side and id
        // 4 the same to the +x side, both 5.64 behind in z.
        const float expected = std::atan2(0.0f, -10.0f) + (id % 2 == 1 ? 0.35f : -0.35f);
        EXPECT_NEAR(p.x, scene.creatures.playerPos.x + std::sin(expected) * 6.0f, 1e-4f) << id;
        EXPECT_NEAR(p.z, scene.creatures.playerPos.z + std::cos(expected) * 6.0f, 1e-4f) << id;
        EXPECT_NEAR(p.y, scene.creatures.playerPos.y + 0.3f, 1e-4f) << id;
    }
}

TEST(SeaBossSteps, PlayerSlotsAndTheGroundBelow)
{
    SeaScene scene;
    scene.NewSeaBoss("gorgona_de_prueba", game::boss_kinds::kGorgona);
    Creature& boss = scene.AddSeaBoss(0, kBossAt);
    scene.PlaceLocalPlayer({1.0f, 70.0f, 1.0f});
    scene.AddRemotePlayer({2.0f, 70.0f, 2.0f});
    game::SeaBossFrame frame = scene.FrameOf(boss);
    Vector3 feet;
    // Slot 0 is the local player and the remote ones follow from 1, so slot 2 is past the end
    // here.
    ASSERT_TRUE(game::PlayerSlot(frame, 1, feet));
    EXPECT_FLOAT_EQ(feet.x, 2.0f);
    EXPECT_FALSE(game::PlayerSlot(frame, 2, feet));
    ASSERT_TRUE(game::PlayerSlot(frame, 0, feet));
    scene.creatures.noLocalPlayer = 1;
    // The same slot answered a moment ago; without a local player it fails, and the remote ones
    // keep their numbers.
    EXPECT_FALSE(game::PlayerSlot(frame, 0, feet));

    const Vector3 ground = game::GroundBelow(scene.world, {3.5f, 75.2f, 3.5f});
    EXPECT_FLOAT_EQ(ground.y, 63.0f);
    // When no ground is found within reach, the start height comes back unchanged.
    const Vector3 none = game::GroundBelow(scene.world, {3.5f, 200.0f, 3.5f});  // 47 blocks of air and water
    EXPECT_FLOAT_EQ(none.y, 200.0f);
}

}  // namespace
