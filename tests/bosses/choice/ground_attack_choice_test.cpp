// The gates before a walking boss chooses: rest, awakening and standing guard only within
// reach of the target (strictly below 120.00001 blocks, so 120 itself is within), the alert
// and chase timers, the morrigan's walk back to its post, the ordinary blow held off for
// bosses with close attacks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "bosses/choice/choice_scene.h"
#include "world/block_ids.h"

namespace {

using choice_testing::ChoiceScene;
using choice_testing::kBossFeet;

struct GateCase {
    const char* name;
    std::uint8_t kind;
    bool giant;
    std::vector<std::uint8_t> moves;
    BlockId floor;  // under the boss's feet
    bool chasing;
    bool engaged;
    float distance;
    bool handled;
    std::uint8_t attack;  // started, 0 none
    float seconds;        // its first step
};
void PrintTo(const GateCase& c, std::ostream* out) { *out << c.name; }

class GroundChoiceGates : public ::testing::TestWithParam<GateCase> {};

// A boss can have its step handled without starting an attack, as a golem on guard does, so the
// return value and attackId are checked apart.
TEST_P(GroundChoiceGates, IdleBossesRestWakeOrStandOnlyWithinReach)
{
    const GateCase& c = GetParam();
    ChoiceScene s({});
    for (const std::uint8_t move : c.moves) bosses_testing::BossScene::AddAttack(s.Species(), move);
    s.Species().dungeon = c.kind;
    s.Species().giant = c.giant ? 1 : 0;
    // Resting depends on the block right under the feet, at y = 63, so the floor must be laid
    // before the choice is made.
    s.scene.Put(0, 63, 0, c.floor);
    // A timer of 0 makes the boss idle; any time left counts as chasing and rules out rest and
    // standing guard, though not a giant's awakening.
    s.Boss().chaseTimer = c.chasing ? 10.0f : 0.0f;
    s.Boss().boss.bossEngaged = c.engaged ? 1 : 0;

    EXPECT_EQ(s.Choose(ChoiceScene::Ahead(c.distance)), c.handled);
    EXPECT_EQ(s.Boss().attackId, c.attack);
    // The duration has meaning only once a move has started, so cases with attack 0 skip it.
    if (c.attack != 0) EXPECT_FLOAT_EQ(s.Boss().attackDuration, c.seconds);
}

// Cases at 120 and 120.001 pin the limit from both sides for rest, awakening and guard. The
// awakening needs more than the entry for move 28: kind 0 gets it when giant, kind 9 without that,
// and kind 1 not at all. Once bossEngaged is set it does not come again.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroundChoiceGates,
    ::testing::Values(
        GateCase{"RestsOnGrass", 0, false, {27}, blocks::kGrass, false, false, 119.9f, true, 27, 6.0f},
        GateCase{"RestedAtExactly120", 0, false, {27}, blocks::kGrass, false, false, 120.0f, true, 27, 6.0f},
        GateCase{"NotRestedJustPast120", 0, false, {27}, blocks::kGrass, false, false, 120.001f, false, 0, 0.0f},
        GateCase{"NoRestOnStone", 0, false, {27}, blocks::kStone, false, false, 10.0f, false, 0, 0.0f},
        GateCase{"NoRestWhileChasing", 0, false, {27}, blocks::kGrass, true, false, 10.0f, false, 0, 0.0f},
        GateCase{"JotunnOnStoneWokenDespiteRest", 0, true, {27, 28}, blocks::kStone, false, false, 10.0f, true, 28,
                 1.0f},
        GateCase{"JotunnWokenWhileChasing", 0, true, {28}, blocks::kStone, true, false, 10.0f, true, 28, 1.0f},
        GateCase{"JotunnWokenAtExactly120", 0, true, {28}, blocks::kStone, false, false, 120.0f, true, 28, 1.0f},
        GateCase{"JotunnNotWokenJustPast120", 0, true, {28}, blocks::kStone, false, false, 120.001f, false, 0, 0.0f},
        GateCase{"EngagedJotunnNotWokenAgain", 0, true, {28}, blocks::kStone, false, true, 10.0f, false, 0, 0.0f},
        GateCase{"GolemStandsGuard", 5, false, {}, blocks::kStone, false, false, 10.0f, true, 0, 0.0f},
        GateCase{"GolemStoodAtExactly120", 5, false, {}, blocks::kStone, false, false, 120.0f, true, 0, 0.0f},
        GateCase{"GolemNotStoodJustPast120", 5, false, {}, blocks::kStone, false, false, 120.001f, false, 0, 0.0f},
        GateCase{"ChasingGolemGoesToItsList", 5, false, {}, blocks::kStone, true, false, 10.0f, false, 0, 0.0f},
        GateCase{"AkhenSunWoken", 9, false, {28}, blocks::kStone, false, false, 10.0f, true, 28, 1.0f},
        GateCase{"EngagedAkhenSunLeftIdle", 9, false, {28}, blocks::kStone, false, true, 10.0f, false, 0, 0.0f},
        GateCase{"KindWithoutAwakeningStaysIdle", 1, false, {28}, blocks::kStone, false, false, 10.0f, false, 0,
                 0.0f}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST(GroundChoice, NothingIsChosenInTheAirOrWhileAlerted)
{
    ChoiceScene airborne({27});
    airborne.scene.Put(0, 63, 0, blocks::kGrass);
    airborne.Boss().chaseTimer = 0.0f;
    // Grass underfoot, an idle boss and a target at 5 blocks would otherwise let it rest, so being
    // off the ground is what stops it.
    airborne.Boss().body.onGround = 0;
    EXPECT_FALSE(airborne.Choose(ChoiceScene::Ahead(5.0f)));
    EXPECT_EQ(airborne.Boss().attackId, 0);

    // Alerted to a point, a chasing boss walks there before it picks any blow.
    ChoiceScene alerted({1});
    alerted.Boss().lookTimer = 2.0f;
    EXPECT_FALSE(alerted.Choose(ChoiceScene::Ahead(1.0f)));
    EXPECT_EQ(alerted.Boss().attackId, 0);
    // The same boss and target as before, with the alert timer alone changed, so the blow that now
    // starts shows that the timer was the gate.
    alerted.Boss().lookTimer = 0.0f;
    EXPECT_TRUE(alerted.Choose(ChoiceScene::Ahead(1.0f)));
    EXPECT_EQ(alerted.Boss().attackId, 1);
}

TEST(GroundChoice, BossesWithCloseAttacksHoldOffTheOrdinaryBlow)
{
    for (const std::uint8_t move : {std::uint8_t{1}, std::uint8_t{2}}) {
        ChoiceScene s({move});
        s.Boss().reloadTimer = 0.0f;
        // At 30 blocks neither close move reaches, yet the reload timer is raised from 0 to at
        // least 0.3 s. The hold therefore follows from having such an entry, not from starting it.
        EXPECT_FALSE(s.Choose(ChoiceScene::Ahead(30.0f)));
        EXPECT_GE(s.Boss().reloadTimer, 0.3f) << int{move};
    }
    ChoiceScene plain({5});
    // The once-per-fight opening is marked as spent; otherwise move 5 could start and the test
    // would no longer be about a boss with nothing to do.
    plain.Boss().boss.attackOnce = 1;
    plain.Boss().reloadTimer = 0.0f;
    plain.Choose(ChoiceScene::Ahead(30.0f));
    EXPECT_EQ(plain.Boss().reloadTimer, 0.0f);
}

// Height is left out, so a change in y during the walk does not count as distance from the post.
float HorizontalDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(GroundChoice, AnIdleMorriganWalksBackToItsPostThenFacesAsItDid)
{
    ChoiceScene s({}, 14);
    creatures::Creature& boss = s.Boss();
    boss.chaseTimer = 0.0f;
    boss.boss.postSet = 1;
    boss.boss.postPoint = Vector3{kBossFeet.x + 4.0f, kBossFeet.y, kBossFeet.z};
    boss.boss.postYaw = 1.0f;
    // Kept before the walk, because the walk back may change the speed for its own use and has to
    // restore it.
    const float walkSpeed = boss.body.walkSpeed;
    const float start = HorizontalDistance(boss.position, boss.boss.postPoint);
    for (int i = 0; i < 480; ++i) {
        // The choice must report the step as handled throughout, also after arrival, when the boss
        // merely turns in place.
        ASSERT_TRUE(s.Choose(ChoiceScene::Ahead(20.0f)));
        // A boss in the air gets no choice, so the ground flag is set again after each step to
        // keep the next call from returning false.
        boss.body.onGround = 1;
    }
    // Arrival is a matter of coming close: from 4 blocks away the boss may stop about half a block
    // short of the exact point.
    EXPECT_LT(HorizontalDistance(boss.position, boss.boss.postPoint), 0.55f);
    EXPECT_LT(HorizontalDistance(boss.position, boss.boss.postPoint), start);
    EXPECT_EQ(boss.attackId, 0);
    // At its post it turns to the facing it had there and leaves its walking speed as it was.
    EXPECT_NEAR(boss.Yaw(), 1.0f, 0.05f);
    EXPECT_EQ(boss.moving, 0);
    EXPECT_FLOAT_EQ(boss.body.walkSpeed, walkSpeed);

    // A post too far away is not walked to: the boss stands and turns where it is.
    ChoiceScene far({}, 14);
    far.Boss().chaseTimer = 0.0f;
    far.Boss().boss.postSet = 1;
    // At 40 blocks the post is beyond what the boss will walk, against 4 blocks above. The step
    // still counts as handled, so the boss is kept in place instead of being passed on to the
    // ordinary movement.
    far.Boss().boss.postPoint = Vector3{kBossFeet.x + 40.0f, kBossFeet.y, kBossFeet.z};
    EXPECT_TRUE(far.Choose(ChoiceScene::Ahead(20.0f)));
    EXPECT_LT(HorizontalDistance(far.Boss().position, kBossFeet), 0.01f);
}

}  // namespace
