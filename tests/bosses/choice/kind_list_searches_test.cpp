// What the kind lists look for before they start: the rail that carries the mine cart, the
// vorgrath's step back from a target inside its reach, the behemoth's turn between its two
// pairs, the sky over the tesla coils and the spark behind the target, the ring serpent's rock
// rain circle and the wall it climbs, the carillon's opening toll.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "bosses/choice/kind_lists.h"
#include "bosses/choice/list_scene.h"
#include "world/block_ids.h"

namespace {

using choice_testing::ChoiceScene;
using choice_testing::kBossFeet;
using choice_testing::List;
using choice_testing::TargetAt;

struct RailCase {
    const char* name;
    std::int32_t railX0, railZ0, railX1, railZ1;  // two rail cells, or none when the first is past 100
    Vector3 target;
    bool onRail;
    Vector3 aim;
};

TEST(MinecartRail, ARailLeadingToTheTargetCarriesTheCartAlongItElseItAimsStraight)
{
    const Vector3 diagonal = TargetAt(10.0f, 3.0f);
    const RailCase cases[] = {
        {"NoRail", 200, 0, 200, 0, diagonal, false, diagonal},
        // A rail along z beside the boss; the target lies mostly along +z (cosine 0.96).
        {"AlongTheWay", 1, 0, 1, 1, diagonal, true, kBossFeet + Vector3{0.0f, 0.0f, std::hypot(10.0f, 3.0f)}},
        // A rail along x: its direction toward the target has a cosine of 0.29.
        {"LeadingAside", 1, 0, 2, 0, diagonal, false, diagonal},
    };
    for (const RailCase& c : cases) {
        ChoiceScene s({});
        if (c.railX0 < 100) {
            s.scene.Put(c.railX0, 64, c.railZ0, blocks::kRail);
            s.scene.Put(c.railX1, 64, c.railZ1, blocks::kRail);
        }
        game::BossStep step = s.scene.StepOf(s.Boss());
        const float dist = std::hypot(c.target.x - kBossFeet.x, c.target.z - kBossFeet.z);
        EXPECT_EQ(game::AimMinecartAlongRail(step, c.target, dist), c.onRail) << c.name;
        EXPECT_NEAR(s.Boss().boss.attackAim.x, c.aim.x, 1e-4f) << c.name;
        EXPECT_NEAR(s.Boss().boss.attackAim.z, c.aim.z, 1e-4f) << c.name;
    }
}

TEST(VorgrathBackOff, ATargetInsideItsReachIsMetByAStepBackWhileItFacesIt)
{
    ChoiceScene s({100}, 15);
    s.Species().mouth = Vector3{0.0f, 2.0f, 40.0f};  // the mouth 4 blocks ahead
    s.Entry(0).radius = 0.1f;
    s.Boss().boss.attackCooldowns[0] = 5.0f;
    // Without a head part the head is at the feet: the drake backs off a target within a block.
    EXPECT_TRUE(choice_testing::RunList(s, List::kKind, TargetAt(0.5f)));
    EXPECT_EQ(s.Boss().attackId, 0);
    EXPECT_EQ(s.Boss().moving, 1);
    EXPECT_LT(s.Boss().position.z, kBossFeet.z);

    // Facing away it stands still; beyond the mouth it leaves the boss to the ordinary walk.
    ChoiceScene away({100}, 15);
    away.Species().mouth = Vector3{0.0f, 2.0f, 40.0f};
    away.Boss().boss.attackCooldowns[0] = 5.0f;
    away.Boss().boss.attackValue = 0.5f;
    EXPECT_TRUE(choice_testing::RunList(away, List::kKind, TargetAt(-2.0f)));
    EXPECT_EQ(away.Boss().moving, 0);
    EXPECT_EQ(away.Boss().boss.attackValue, 0.0f);
    away.Boss().boss.attackValue = 0.5f;
    EXPECT_FALSE(choice_testing::RunList(away, List::kKind, TargetAt(6.0f)));
    EXPECT_EQ(away.Boss().boss.attackValue, 0.0f);
}

// A drake held up for a second takes off whatever the distance; a mammoth shakes its ice off
// once only.
TEST(OnceAndBlocked, HeldUpDrakesFlyAndMammothsShakeOnce)
{
    ChoiceScene drake({101}, 15);
    EXPECT_FALSE(choice_testing::RunList(drake, List::kKind, TargetAt(5.0f)));
    drake.Boss().boss.attackValue = 1.0f;
    EXPECT_TRUE(choice_testing::RunList(drake, List::kKind, TargetAt(5.0f)));
    EXPECT_EQ(drake.Boss().attackId, 101);

    ChoiceScene mammoth({89}, 12);
    EXPECT_TRUE(choice_testing::RunList(mammoth, List::kKind, TargetAt(5.0f)));
    EXPECT_EQ(mammoth.Boss().attackId, 89);
    mammoth.Boss().attackId = 0;
    EXPECT_FALSE(choice_testing::RunList(mammoth, List::kKind, TargetAt(5.0f)));
}

TEST(BehemothTurns, AfterAVoidAttackTheFirePairIsTriedFirst)
{
    struct Case {
        std::uint8_t voidLast;
        std::uint8_t started;
    };
    // Tear arena (147) and antimatter (146) both fit a target 3 blocks off.
    for (const Case c : {Case{1, 147}, Case{0, 146}}) {
        ChoiceScene s({146, 147}, 26);
        s.Boss().boss.voidPairLast = c.voidLast;
        ASSERT_TRUE(choice_testing::RunList(s, List::kKind, TargetAt(3.0f)));
        EXPECT_EQ(s.Boss().attackId, c.started) << int{c.voidLast};
    }
}

TEST(ThorkaelSearches, ACoveredTargetPutsTheCoilsOnATwoSecondCoolDown)
{
    ChoiceScene s({138}, 24);
    s.scene.Put(0, 80, 10, blocks::kStone);  // a roof 16 blocks over the target
    EXPECT_FALSE(choice_testing::RunList(s, List::kKind, TargetAt(10.0f)));
    EXPECT_FLOAT_EQ(s.Boss().boss.attackCooldowns[0], 2.0f);

    ChoiceScene open({138}, 24);
    open.scene.Put(0, 80, 10, blocks::kLeaves);
    ASSERT_TRUE(choice_testing::RunList(open, List::kKind, TargetAt(10.0f)));
    EXPECT_EQ(open.Boss().attackId, 138);
    EXPECT_FLOAT_EQ(open.Boss().leapTarget.z, kBossFeet.z + 10.0f);
    EXPECT_GE(open.Boss().boss.attackRadius, 3.5f);

    ChoiceScene forced({138}, 24);
    forced.scene.Put(0, 80, 10, blocks::kStone);
    EXPECT_TRUE(choice_testing::RunList(forced, List::kKind, TargetAt(10.0f), "tesla_coils"));
}

TEST(ThorkaelSearches, TheLightningStepLandsBehindTheTarget)
{
    ChoiceScene s({137}, 24);
    ASSERT_TRUE(choice_testing::RunList(s, List::kKind, TargetAt(12.0f)));
    EXPECT_EQ(s.Boss().attackId, 137);
    EXPECT_NEAR(s.Boss().leapTarget.z, kBossFeet.z + 14.5f, 1e-3f);

    // A wall right behind the target moves the spark round it.
    ChoiceScene walled({137}, 24);
    for (std::int32_t x = -3; x <= 3; ++x) {
        for (std::int32_t y = 64; y <= 68; ++y) walled.scene.Put(x, y, 13, blocks::kStone);
    }
    ASSERT_TRUE(choice_testing::RunList(walled, List::kKind, TargetAt(12.0f)));
    EXPECT_LT(walled.Boss().leapTarget.z, 13.0f);
}

// Closer than 10 blocks the step is a matter of chance, unless the knight has been held up
// for more than half a second.
TEST(ThorkaelSearches, AHeldUpKnightStepsThroughLightningFromClose)
{
    ChoiceScene s({137}, 24);
    s.Boss().stuckTime = 0.6f;
    ASSERT_TRUE(choice_testing::RunList(s, List::kKind, TargetAt(8.0f)));
    EXPECT_EQ(s.Boss().attackId, 137);
    ChoiceScene tooClose({137}, 24);
    tooClose.Boss().stuckTime = 0.6f;
    EXPECT_FALSE(choice_testing::RunList(tooClose, List::kKind, TargetAt(7.5f)));
}

TEST(OuroborosSearches, WithoutARoomTheRockRainCirclesTheTargetWithinEightToTwentyTwo)
{
    ChoiceScene s({131}, 22);
    ASSERT_TRUE(choice_testing::RunList(s, List::kKind, TargetAt(10.0f)));
    EXPECT_EQ(s.Boss().attackId, 131);
    EXPECT_FLOAT_EQ(s.Boss().leapTarget.z, kBossFeet.z + 10.0f);
    EXPECT_FLOAT_EQ(s.Boss().boss.attackRadius, 22.0f);
    EXPECT_FLOAT_EQ(std::fabs(s.Boss().boss.attackAngle), 1.0f);

    // Walls 4 blocks round the centre would leave 1: the radius stays at 8.
    ChoiceScene boxed({131}, 22);
    for (std::int32_t x = -4; x <= 5; ++x) {
        for (std::int32_t z = 6; z <= 15; ++z) {
            if (x == -4 || x == 5 || z == 6 || z == 15) boxed.scene.Put(x, 65, z, blocks::kStone);
        }
    }
    ASSERT_TRUE(choice_testing::RunList(boxed, List::kKind, TargetAt(10.0f)));
    EXPECT_FLOAT_EQ(boxed.Boss().boss.attackRadius, 8.0f);
}

TEST(OuroborosSearches, WithNoWallInReachTheSerpentRollsEightBlocksAway)
{
    ChoiceScene s({130}, 22);
    ASSERT_TRUE(choice_testing::RunList(s, List::kKind, TargetAt(10.0f)));
    EXPECT_EQ(s.Boss().attackId, 130);
    EXPECT_FLOAT_EQ(s.Boss().boss.attackAim.z, -1.0f);
    EXPECT_FLOAT_EQ(s.Boss().boss.attackStart.z, kBossFeet.z - 8.0f);

    // A wall 20 blocks behind: it rolls up to it, its body's length short.
    ChoiceScene walled({130}, 22);
    for (std::int32_t x = -3; x <= 3; ++x) {
        for (std::int32_t y = 64; y <= 66; ++y) walled.scene.Put(x, y, -20, blocks::kStone);
    }
    ASSERT_TRUE(choice_testing::RunList(walled, List::kKind, TargetAt(10.0f)));
    EXPECT_NEAR(walled.Boss().boss.attackStart.z, kBossFeet.z - (20.0f - 13.7f - 0.3f), 0.6f);
}

// The walk to the anvil lasts as long as the boss's pace takes it to within its arm's reach
// (0.8 × √2 without a right hand at size 1), plus two seconds.
TEST(VulcanusAnvil, TheWalkToTheAnvilIsTimedByItsDistance)
{
    struct Case {
        std::uint8_t anvilState;
        Vector3 anvil;
        float seconds;  // 0: no start
    };
    const Case cases[] = {
        {1, kBossFeet + Vector3{0.0f, 0.0f, 10.0f}, (10.0f - 0.8f * 1.4142135f) / 3.0f + 2.0f},
        {1, kBossFeet + Vector3{0.0f, 0.0f, 0.5f}, 2.0f},
        {1, kBossFeet + Vector3{0.0f, 3.5f, 10.0f}, 0.0f},
        {1, kBossFeet + Vector3{0.0f, 0.0f, 26.0f}, 0.0f},
        {2, kBossFeet + Vector3{0.0f, 0.0f, 10.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        ChoiceScene s({92}, 13);
        s.Boss().boss.anvilState = c.anvilState;
        s.Boss().boss.anvilPoint = c.anvil;
        EXPECT_EQ(choice_testing::RunList(s, List::kKind, TargetAt(4.0f)), c.seconds > 0.0f) << c.anvil.z;
        if (c.seconds > 0.0f) {
            EXPECT_NEAR(s.Boss().attackDuration, c.seconds, 1e-4f) << c.anvil.z;
            EXPECT_FLOAT_EQ(s.Boss().leapTarget.z, c.anvil.z);
        }
    }
}

TEST(CarillonOpening, TheTollIsOfferedOnceWhetherOrNotItStarts)
{
    ChoiceScene s({}, 17);
    s.Boss().boss.bossEngaged = 0;
    EXPECT_FALSE(choice_testing::RunList(s, List::kKind, TargetAt(3.0f), "", true));
    EXPECT_EQ(s.Boss().boss.bossEngaged, 1);

    ChoiceScene toll({108}, 17);
    toll.Boss().boss.bossEngaged = 0;
    toll.Boss().boss.beatClock = 0.4f;
    toll.Boss().body.onGround = 0;  // the opening toll needs no ground
    ASSERT_TRUE(choice_testing::RunList(toll, List::kKind, TargetAt(40.0f), "", true));
    EXPECT_EQ(toll.Boss().attackId, 108);
    EXPECT_EQ(toll.Boss().boss.beatClock, 0.0f);
    // The default wind-up of 0.45 s is one beat.
    EXPECT_NEAR(toll.Boss().attackDuration, 2.0f / 3.0f, 1e-5f);
}

}  // namespace
