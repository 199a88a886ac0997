// The list the dungeon bosses share: the collapse and the charge only when forced, a bomb
// entry with a count of two or more tried as a volley and started at its throwing step, the
// cave-in at the nearest strut with its search at most every 1.5 s, the muster once per phase.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "bosses/choice/cave_in_strut.h"
#include "bosses/choice/list_scene.h"
#include "world/block_ids.h"

namespace {

using choice_testing::ChoiceScene;
using choice_testing::kBossFeet;
using choice_testing::List;
using choice_testing::TargetAt;

constexpr std::uint8_t kTorvald = 1;
constexpr std::uint8_t kCharge = 3;
constexpr std::uint8_t kMuster = 44;
constexpr std::uint8_t kCollapse = 45;
constexpr std::uint8_t kRush = 46;
constexpr std::uint8_t kCaveIn = 47;
constexpr std::uint8_t kBomb = 48;

struct ForcedCase {
    const char* name;
    std::uint8_t move;
    std::string forced;
    float distance;
    std::uint8_t started;
};
void PrintTo(const ForcedCase& c, std::ostream* out) { *out << c.name; }

class SharedForcedRows : public ::testing::TestWithParam<ForcedCase> {};

TEST_P(SharedForcedRows, CollapseAndChargeComeOnlyWhenForced)
{
    const ForcedCase& c = GetParam();
    ChoiceScene s({c.move}, kTorvald);
    EXPECT_EQ(choice_testing::RunList(s, List::kShared, TargetAt(c.distance), c.forced), c.started != 0);
    EXPECT_EQ(s.Boss().attackId, c.started);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SharedForcedRows,
    ::testing::Values(ForcedCase{"CollapseUnforced", kCollapse, "", 10.0f, 0},
                      ForcedCase{"CollapseForced", kCollapse, "collapse", 10.0f, kCollapse},
                      ForcedCase{"ForcedCollapseNotFrom16", kCollapse, "collapse", 16.0f, 0},
                      ForcedCase{"ChargeUnforced", kCharge, "", 10.0f, 0},
                      ForcedCase{"ChargeForced", kCharge, "charge", 10.0f, kCharge},
                      ForcedCase{"RushUnforced", kRush, "", 10.0f, kRush},
                      ForcedCase{"RushSkippedForAnotherForcedMove", kRush, "charge", 10.0f, 0}),
    [](const ::testing::TestParamInfo<ForcedCase>& info) { return std::string(info.param.name); });

TEST(SharedDungeonList, ABombWithACountOfThreeIsAVolleyStartedAtItsThrow)
{
    struct Case {
        std::uint32_t count;
        const char* forced;
        bool started;
        std::uint8_t step;
    };
    for (const Case c : {Case{1, "", true, 0}, Case{3, "", true, 4}, Case{3, "bomb", false, 0},
                         Case{3, "volley", true, 4}, Case{1, "volley", false, 0}}) {
        ChoiceScene s({kBomb}, kTorvald);
        s.Entry(0).count = c.count;
        EXPECT_EQ(choice_testing::RunList(s, List::kShared, TargetAt(20.0f), c.forced), c.started)
            << c.count << " " << c.forced;
        EXPECT_EQ(s.Boss().attackId, c.started ? kBomb : 0) << c.count << " " << c.forced;
        EXPECT_EQ(s.Boss().attackStep, c.step) << c.count << " " << c.forced;
    }
}

// A cooling first bomb leaves the throw to the second entry; beyond max + 4 neither throws.
TEST(SharedDungeonList, EveryBombEntryOfThePhaseIsTriedInTurn)
{
    ChoiceScene s({kBomb, kBomb}, kTorvald);
    s.Entry(1).count = 3;
    s.Boss().boss.attackCooldowns[0] = 2.0f;
    EXPECT_FALSE(choice_testing::RunList(s, List::kShared, TargetAt(29.5f)));
    EXPECT_TRUE(choice_testing::RunList(s, List::kShared, TargetAt(28.5f)));
    EXPECT_EQ(s.Boss().attackVariant, 1);
    EXPECT_EQ(s.Boss().attackStep, 4);
}

TEST(SharedDungeonList, TheCaveInStrikesTheNearestStrutAndFallsOnTheTarget)
{
    ChoiceScene s({kCaveIn}, kTorvald);
    s.scene.Put(6, 65, 0, blocks::kPlanks);   // 6 blocks away, a block above the feet
    s.scene.Put(0, 66, -4, blocks::kWood);  // 4 away, two above the feet: the nearer one
    s.scene.Put(2, 67, 2, blocks::kPlanks);   // three above the feet: not a strut
    ASSERT_TRUE(choice_testing::RunList(s, List::kShared, TargetAt(10.0f)));
    EXPECT_EQ(s.Boss().attackId, kCaveIn);
    EXPECT_FLOAT_EQ(s.Boss().boss.attackAim.x, 0.5f);
    EXPECT_FLOAT_EQ(s.Boss().boss.attackAim.y, 66.5f);
    EXPECT_FLOAT_EQ(s.Boss().boss.attackAim.z, -3.5f);
    EXPECT_EQ(s.Boss().attackAnimating, 1);
    EXPECT_FLOAT_EQ(s.Boss().leapTarget.z, kBossFeet.z + 10.0f);
    EXPECT_FLOAT_EQ(s.Boss().leapTarget.y, 64.0f);
}

TEST(SharedDungeonList, WithoutAStrutTheCaveInWaitsAndSearchesAgainOnlyAfterTheTimer)
{
    ChoiceScene s({kCaveIn}, kTorvald);
    EXPECT_FALSE(choice_testing::RunList(s, List::kShared, TargetAt(10.0f)));
    EXPECT_FLOAT_EQ(s.Boss().boss.attackTally, 1.5f);
    // A strut put up meanwhile is found only once the 1.5 s have run down.
    s.scene.Put(3, 64, 0, blocks::kPlanks);
    EXPECT_FALSE(choice_testing::RunList(s, List::kShared, TargetAt(10.0f)));
    s.Boss().boss.attackTally = 0.01f;
    EXPECT_TRUE(choice_testing::RunList(s, List::kShared, TargetAt(10.0f)));
    EXPECT_EQ(s.Boss().attackId, kCaveIn);
}

TEST(SharedDungeonList, AForcedCaveInWithoutAStrutStrikesTheCeilingAhead)
{
    ChoiceScene s({kCaveIn}, kTorvald);
    s.Boss().boss.attackTally = 1.0f;
    ASSERT_TRUE(choice_testing::RunList(s, List::kShared, TargetAt(10.0f), "cave_in"));
    EXPECT_FLOAT_EQ(s.Boss().boss.attackAim.x, kBossFeet.x);
    EXPECT_FLOAT_EQ(s.Boss().boss.attackAim.y, kBossFeet.y + 1.0f);
    EXPECT_FLOAT_EQ(s.Boss().boss.attackAim.z, kBossFeet.z + 2.0f);
}

TEST(SharedDungeonList, TheMusterComesOncePerPhaseAndNotWithSixAtItsSide)
{
    ChoiceScene s({kMuster}, kTorvald);
    s.Boss().boss.musterMask = 1;  // phase 0 done
    EXPECT_FALSE(choice_testing::RunList(s, List::kShared, TargetAt(10.0f)));
    EXPECT_TRUE(choice_testing::RunList(s, List::kShared, TargetAt(10.0f), "muster"));
    s.Boss().attackId = 0;
    s.Boss().boss.musterMask = 0;
    EXPECT_TRUE(choice_testing::RunList(s, List::kShared, TargetAt(10.0f)));
    EXPECT_EQ(s.Boss().attackId, kMuster);
}

// Unforced, the shared list leaves a griknash's charge alone; the generic list after it
// still charges.
TEST(SharedDungeonList, AGriknashStillChargesFromTheGenericList)
{
    ChoiceScene s({kCharge}, 2);
    ASSERT_TRUE(s.Choose(TargetAt(10.0f)));
    EXPECT_EQ(s.Boss().attackId, kCharge);
}

TEST(CaveInStrut, OnlyColumnsWithinTheReachCount)
{
    ChoiceScene s({});
    s.scene.Put(8, 64, 0, blocks::kPlanks);  // its centre 8 blocks off
    Vector3 strut;
    EXPECT_FALSE(game::FindCaveInStrut(s.scene.world, kBossFeet, 8.0f, strut));
    EXPECT_TRUE(game::FindCaveInStrut(s.scene.world, kBossFeet, 8.01f, strut));
    EXPECT_FLOAT_EQ(strut.x, 8.5f);
}

}  // namespace
