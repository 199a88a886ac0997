/*
 * Poses a boss at a chosen attack, step and elapsed time by writing its fields directly, then asks
 * where the held or thrown thing is: hook, wraps, trident, trunk, crows or orbs. No test advances
 * the world, so a result rests on those fields and on the species as they stand at the call.
 * Setting attackAnimating makes leapTarget count as the marked point. The boss is reused within a
 * test, so a field keeps its value until it is written again, and the order of the assignments
 * matters.
 */
#include "bosses/geometry/held_attacks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../boss_fixture.h"
#include "bosses/geometry/body_points.h"
#include "geometry_parts.h"

namespace {

using bosses_testing::AddBonePart;
using bosses_testing::AddSlotPart;
using bosses_testing::BossScene;
using game::BoneId;

constexpr float kNear = 1e-4f;

// Holds only while the boss has its starting yaw, where forward is +z; a turned boss would need
// the distance projected on its facing.
float Ahead(const creatures::Creature& boss, const Vector3& p) { return p.z - boss.position.z; }

TEST(BossHeldAttacks, HookWithoutAnEntryReachesFourteenAndReelsInToTheBodyFront)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("garfio");
    s.width = 2.0f;  // body radius 1
    creatures::Creature& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
    Vector3 hand;
    Vector3 tip;
    EXPECT_FALSE(game::HookPoints(boss, s, hand, tip)) << "outside the hook attack";
    boss.attackId = 50;
    boss.attackStep = 1;
    boss.attackDuration = 2.0f;
    struct Case {
        float elapsed;
        float reach;  // tip ahead of the hand
    };
    // The tip flies at 20 blocks a second: 0.1 s gives 2, 0.5 s gives 10 and 0.7 s gives the full
    // 14, where it then waits for the step to end.
    const Case flight[] = {{0.1f, 2.0f}, {0.5f, 10.0f}, {0.7f, 14.0f}, {1.9f, 14.0f}};
    for (const Case& c : flight) {
        boss.attackElapsed = c.elapsed;
        ASSERT_TRUE(game::HookPoints(boss, s, hand, tip));
        EXPECT_NEAR(tip.z - hand.z, c.reach, kNear) << c.elapsed;
    }
    // Reeling in at max(2.5 × walk speed 3, 2) blocks a second, never closer than r + 1.1.
    boss.attackStep = 2;
    const float elapsed[] = {0.0f, 1.0f, 2.0f, 5.0f};
    // The distance is counted back from the end of the step: (2 - elapsed) × 7.5 + 2.1, so at 1 s
    // it is 9.6. It starts at 17.1, farther than the flight's 14, because it depends on the time
    // left and not on where the tip stopped. Past the duration the time left counts as zero, which
    // leaves 2.1.
    const float ahead[] = {2.0f * 7.5f + 2.1f, 7.5f + 2.1f, 2.1f, 2.1f};
    for (std::size_t i = 0; i < 4; ++i) {
        boss.attackElapsed = elapsed[i];
        ASSERT_TRUE(game::HookPoints(boss, s, hand, tip));
        EXPECT_NEAR(Ahead(boss, tip), ahead[i], kNear) << elapsed[i];
        EXPECT_NEAR(tip.y, 64.9f, kNear);
    }
    // An entry sets the reach.
    BossScene::AddAttack(s, 50).max = 6.0f;
    boss.attackStep = 1;
    // One second of flight would cover 20 blocks, so the 6 found here can come only from the
    // entry's cap.
    boss.attackElapsed = 1.0f;
    ASSERT_TRUE(game::HookPoints(boss, s, hand, tip));
    EXPECT_NEAR(tip.z - hand.z, 6.0f, kNear);
}

TEST(BossHeldAttacks, WrapsUnrollToTheirReachAndRetractToTheHand)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("momia");
    creatures::Creature& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
    boss.attackId = 75;
    boss.attackDuration = 1.0f;
    Vector3 hand;
    Vector3 tip;
    boss.attackStep = 1;
    // Far past the step's duration, to show that the unrolling stops at its reach instead of
    // running on.
    boss.attackElapsed = 5.0f;
    ASSERT_TRUE(game::WrapsPoints(boss, s, hand, tip));
    EXPECT_NEAR(tip.z - hand.z, 16.0f, kNear) << "default reach";
    boss.attackStep = 4;
    boss.attackElapsed = 0.0f;
    ASSERT_TRUE(game::WrapsPoints(boss, s, hand, tip));
    // The retraction starts from half of the stretch between 0.6 and 16, so 0.6 + 7.7 = 8.3, and
    // shrinks to 0.6 by the end of the step.
    EXPECT_NEAR(tip.z - hand.z, 0.6f + 0.5f * 15.4f, kNear);
    boss.attackElapsed = 1.0f;
    ASSERT_TRUE(game::WrapsPoints(boss, s, hand, tip));
    EXPECT_NEAR(tip.z - hand.z, 0.6f, kNear);
}

TEST(BossHeldAttacks, TridentFliesOutAndReturnsAlongTheFacingWhenAimedAtTheHand)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("triton");
    s.voxelSize = 0.1f;
    AddBonePart(s, BoneId::kHandR, {10.0f, 20.0f, 0.0f});  // the grip: 1 to the side, 2 up
    creatures::Creature& boss = scene.AddBoss(0, {0.0f, 64.0f, 0.0f});
    boss.attackId = 79;
    boss.attackStep = 1;
    boss.attackDuration = 1.0f;
    boss.attackElapsed = 0.5f;
    Vector3 point;
    Vector3 direction;
    EXPECT_FALSE(game::TridentPoints(boss, s, point, direction)) << "no strike point";
    // The target counts only with this flag set, which is why the call above had to fail with the
    // same step and time.
    boss.attackAnimating = 1;
    // Level with the grip at (1, 66, 0) and straight ahead of it, so the whole flight shows in z
    // alone.
    boss.leapTarget = {1.0f, 66.0f, 10.0f};
    ASSERT_TRUE(game::TridentPoints(boss, s, point, direction));
    EXPECT_NEAR(point.z, 5.0f, kNear) << "half way at half the step";
    EXPECT_NEAR(direction.z, 1.0f, kNear);
    boss.attackStep = 2;
    boss.attackElapsed = 0.4f;
    ASSERT_TRUE(game::TridentPoints(boss, s, point, direction));
    EXPECT_NEAR(point.z, 10.0f, kNear) << "still stuck";
    // The trident stays stuck for the first 0.4 s, then q = (0.7 - 0.4) / 0.6 = 0.5. The way back
    // goes by q squared, 0.25 of 10 blocks, hence 7.5.
    boss.attackElapsed = 0.7f;  // q = 0.5: a quarter of the way back
    ASSERT_TRUE(game::TridentPoints(boss, s, point, direction));
    EXPECT_NEAR(point.z, 7.5f, kNear);
    boss.attackStep = 3;
    EXPECT_FALSE(game::TridentPoints(boss, s, point, direction));
    // Aimed at the hand itself: it points along the facing.
    boss.attackStep = 1;
    boss.view.yaw = 1.5707963f;
    // Asked for after the turn, so it is the grip of the boss as it now stands. Target and grip
    // then coincide and leave no direction between them; a quarter turn of yaw makes the expected
    // facing +x.
    boss.leapTarget = game::TridentGripPoint(boss, s);
    ASSERT_TRUE(game::TridentPoints(boss, s, point, direction));
    EXPECT_NEAR(direction.x, 1.0f, kNear);
    EXPECT_NEAR(direction.z, 0.0f, kNear);
}

TEST(BossHeldAttacks, TrunkUncurlsRaisesShakesAndFlings)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("mamut");
    s.voxelSize = 0.1f;
    s.mouth = {0.0f, 20.0f, 10.0f};  // no head: the mouth 1 ahead, 2 up
    creatures::Creature& boss = scene.AddBoss(0, {0.0f, 64.0f, 0.0f});
    boss.attackId = 87;
    boss.attackDuration = 1.0f;
    Vector3 mouth;
    Vector3 tip;
    struct Case {
        std::uint8_t step;
        float elapsed;
        Vector3 want;
    };
    // Reach point T = 3.5 + 1 ahead, 1 up; raised point Q = 1.8 ahead, 5 up.
    const Case cases[] = {
        {0, 0.0f, {0.0f, 66.0f, 1.0f}},  {0, 1.0f, {0.0f, 65.0f, 4.5f}}, {1, 1.0f, {0.0f, 69.0f, 1.8f}},
        {3, 1.0f, {0.0f, 69.0f, 7.8f}},  {4, 0.0f, {0.0f, 65.7f, 2.05f}},
    };
    for (const Case& c : cases) {
        boss.attackStep = c.step;
        boss.attackElapsed = c.elapsed;
        ASSERT_TRUE(game::TrunkSweep(boss, s, mouth, tip));
        EXPECT_NEAR(tip.x, c.want.x, kNear) << int(c.step);
        EXPECT_NEAR(tip.y, c.want.y, kNear) << int(c.step);
        EXPECT_NEAR(tip.z, c.want.z, kNear) << int(c.step);
    }
    // Flung toward the marked point, two blocks above it, with the arc on top.
    boss.attackStep = 3;
    boss.attackElapsed = 0.5f;
    boss.attackAnimating = 1;
    // The fling runs from Q at (69 up, 1.8 ahead) to (66 up, 11.8 ahead). Half way that is 67.5
    // and 6.8, and the arc adds 2.5 to the height there.
    boss.leapTarget = {0.0f, 64.0f, 11.8f};
    ASSERT_TRUE(game::TrunkSweep(boss, s, mouth, tip));
    EXPECT_NEAR(tip.z, 6.8f, kNear);
    EXPECT_NEAR(tip.y, 67.5f + 2.5f, kNear);
}

TEST(BossHeldAttacks, CrowsLeaveInTurnHoverAndComeHome)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("cuervos");
    s.voxelSize = 0.1f;
    AddSlotPart(s, game::LegExtraSlot(1, false), {5.0f, 20.0f, 0.0f});  // crow 0 perches at (0.5, 2, 0)
    BossScene::AddAttack(s, 97).count = 2;
    creatures::Creature& boss = scene.AddBoss(0, {0.0f, 64.0f, 0.0f});
    boss.attackId = 97;
    boss.attackStep = 1;
    boss.attackAnimating = 1;
    boss.leapTarget = {0.0f, 64.0f, 10.0f};
    Vector3 p;
    float heading = 0.0f;
    // Crow 1 leaves at 0.35 s, so at the same spacing crow 3 would be out from 1.05 s to 2 s.
    // Sampling three seconds would catch it.
    for (float e = 0.0f; e < 3.0f; e += 0.05f) {
        boss.attackElapsed = e;
        EXPECT_FALSE(game::CrowPoint(boss, s, 3, p, heading)) << "a count of 2 never sends crow 3";
    }
    // The hover point is 1.5 above the marked point and 0.3 past it.
    const Vector3 goal{0.0f, 65.5f, 10.3f};
    boss.attackElapsed = 0.45f;
    ASSERT_TRUE(game::CrowPoint(boss, s, 0, p, heading));
    EXPECT_NEAR(p.z, goal.z, kNear) << "hovering over the goal";
    // The bob is a sine of the elapsed time: sin(18) is about -0.75, which puts the crow near
    // 65.39.
    EXPECT_NEAR(p.y, goal.y + 0.15f * std::sin(40.0f * 0.45f), kNear);
    // A moment before the end the crow is almost on its perch at (0.5, 66, 0), so the tolerance is
    // wider here than elsewhere.
    boss.attackElapsed = 0.9499f;
    ASSERT_TRUE(game::CrowPoint(boss, s, 0, p, heading));
    EXPECT_NEAR(p.x, 0.5f, 0.01f);
    EXPECT_NEAR(p.y, 66.0f, 0.01f);
    EXPECT_NEAR(p.z, 0.0f, 0.01f);
    boss.attackElapsed = 0.95f;
    EXPECT_FALSE(game::CrowPoint(boss, s, 0, p, heading)) << "home at 0.95 s";
    // Crow 1 leaves 0.35 s later.
    boss.attackElapsed = 0.3f;
    EXPECT_FALSE(game::CrowPoint(boss, s, 1, p, heading));
    boss.attackElapsed = 0.36f;
    EXPECT_TRUE(game::CrowPoint(boss, s, 1, p, heading));
}

TEST(BossHeldAttacks, BloodOrbsLeaveFromThePerchOrTheBodyAndTheRedCoreThins)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("kharra");
    s.dungeon = 18;  // kharra
    s.height = 2.0f;
    creatures::Creature& boss = scene.AddBoss(0, {0.0f, 64.0f, 0.0f});
    boss.attackAnimating = 1;
    boss.leapTarget = {0.0f, 64.0f, 10.0f};
    boss.attackId = 112;
    boss.attackStep = 1;
    boss.attackElapsed = 0.0f;
    Vector3 p;
    ASSERT_TRUE(game::BloodOrbPoint(boss, s, 0, p));
    EXPECT_NEAR(p.y, 64.0f + 0.8f * 2.0f, kNear) << "no perch: 0.8 of the height over the feet";
    boss.attackElapsed = 0.45f;  // at the goal: the row point for orb 0 of 3, one up
    ASSERT_TRUE(game::BloodOrbPoint(boss, s, 0, p));
    // Three orbs stand 1.8 apart across the line to the target, centred on it: -1.8, 0 and 1.8.
    // Index 3 is therefore past the row and gives no point.
    EXPECT_NEAR(p.x, -1.8f, kNear);
    EXPECT_NEAR(p.y, 65.0f, kNear);
    EXPECT_NEAR(p.z, 10.0f, kNear);
    EXPECT_FALSE(game::BloodOrbPoint(boss, s, 3, p));

    boss.attackId = 115;
    // Rows are steps 1 to 3 and columns are orbs. One orb fewer is out at each step, the highest
    // index going first.
    const bool out[3][3] = {{true, true, true}, {true, true, false}, {true, false, false}};
    for (std::uint8_t step = 1; step <= 3; ++step) {
        boss.attackStep = step;
        for (std::int32_t orb = 0; orb < 3; ++orb) {
            EXPECT_EQ(game::BloodOrbPoint(boss, s, orb, p), out[step - 1][orb]) << int(step) << " orb " << orb;
        }
    }
    // Step 3 and orb 0 gave a point just before, so the changed dungeon value alone explains the
    // refusal.
    s.dungeon = 0;
    EXPECT_FALSE(game::BloodOrbPoint(boss, s, 0, p)) << "only the kharra style";
}

}  // namespace
