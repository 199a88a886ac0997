// The streaks of the jotunn and the golems: counted starts build them, the rest (exhaustion,
// overheat) comes once they reach the entry's count, or for a golem after two crashes into
// walls, even with the target out of every range; ten seconds without a counted attack
// forget them.
#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/choice/list_scene.h"

namespace {

using choice_testing::ChoiceScene;
using choice_testing::List;
using choice_testing::TargetAt;

constexpr std::uint8_t kStomp = 31;
constexpr std::uint8_t kExhaust = 34;
constexpr std::uint8_t kPickaxe = 59;
constexpr std::uint8_t kOverheat = 61;
constexpr std::uint8_t kGolemSupervisor = 5;

// One crash is not enough: with wallCrashes at 1 and the target 2 blocks off, the pickaxe still
// starts. At 2 the overheat comes instead, and its start clears both the crashes and the streak.
TEST(GolemStreak, TwoWallCrashesMakeTheNextChoiceOverheat)
{
    ChoiceScene s({kPickaxe, kOverheat}, kGolemSupervisor);
    s.Boss().boss.wallCrashes = 1;
    EXPECT_TRUE(choice_testing::RunList(s, List::kKind, TargetAt(2.0f)));
    EXPECT_EQ(s.Boss().attackId, kPickaxe);

    // The same boss chooses twice, so the first attack is cleared by hand before the second
    // choice.
    s.Boss().attackId = 0;
    s.Boss().boss.wallCrashes = 2;
    EXPECT_TRUE(choice_testing::RunList(s, List::kKind, TargetAt(60.0f)));
    EXPECT_EQ(s.Boss().attackId, kOverheat);
    EXPECT_EQ(s.Boss().boss.wallCrashes, 0);
    EXPECT_EQ(s.Boss().boss.kindCounter, 0);
}

TEST(GolemStreak, CountedStartsBuildTheStreakUntilTheOverheat)
{
    ChoiceScene s({kPickaxe, kOverheat}, kGolemSupervisor);
    // Three pickaxe starts bring kindCounter to 1, 2 and 3, which meets this count. The fourth
    // choice is then the overheat, although the target still stands where the pickaxe started
    // before.
    s.Entry(1).count = 3;
    for (std::uint8_t n = 1; n <= 3; ++n) {
        s.Boss().attackId = 0;
        // A full mask beforehand lets the zero checked below show that a counted start clears it.
        s.Boss().boss.hitMask = 0xFFu;
        ASSERT_TRUE(choice_testing::RunList(s, List::kKind, TargetAt(2.0f)));
        EXPECT_EQ(s.Boss().attackId, kPickaxe);
        EXPECT_EQ(s.Boss().boss.kindCounter, n);
        EXPECT_EQ(s.Boss().boss.hitMask, 0u);
        EXPECT_EQ(s.Boss().boss.sinceAttack, 0.0f);
    }
    s.Boss().attackId = 0;
    ASSERT_TRUE(choice_testing::RunList(s, List::kKind, TargetAt(2.0f)));
    EXPECT_EQ(s.Boss().attackId, kOverheat);
}

TEST(GolemStreak, TenSecondsWithoutACountedAttackForgetTheStreakAndTheCrashes)
{
    ChoiceScene s({kOverheat}, kGolemSupervisor);
    s.Entry(0).count = 2;
    // Both reasons for an overheat hold here, a streak equal to the entry's count and two crashes.
    // The ten seconds outweigh them, so the list must drop the old counts before it looks at them.
    creatures::BossState& state = s.Boss().boss;
    state.kindCounter = 2;
    state.wallCrashes = 2;
    state.sinceAttack = 10.0f;
    EXPECT_FALSE(choice_testing::RunList(s, List::kKind, TargetAt(60.0f)));
    EXPECT_EQ(state.kindCounter, 0);
    EXPECT_EQ(state.wallCrashes, 0);
    EXPECT_EQ(s.Boss().attackId, 0);
}

TEST(JotunnStreak, ExhaustionComesAtTheCountEvenOutOfEveryRange)
{
    ChoiceScene s({kStomp, kExhaust});
    s.Species().giant = 1;
    // Two stomps reach this count, so the third choice is the exhaustion even at 100 blocks;
    // starting it takes the streak back to 0.
    s.Entry(1).count = 2;
    s.Boss().boss.attackCooldowns[1] = 5.0f;  // the exhaustion's cool-down is not checked
    for (int n = 0; n < 2; ++n) {
        s.Boss().attackId = 0;
        ASSERT_TRUE(choice_testing::RunList(s, List::kJotunn, TargetAt(2.0f)));
        EXPECT_EQ(s.Boss().attackId, kStomp);
    }
    s.Boss().attackId = 0;
    ASSERT_TRUE(choice_testing::RunList(s, List::kJotunn, TargetAt(100.0f)));
    EXPECT_EQ(s.Boss().attackId, kExhaust);
    EXPECT_FLOAT_EQ(s.Boss().attackDuration, 0.8f);
    EXPECT_EQ(s.Boss().boss.kindCounter, 0);
}

TEST(JotunnStreak, TheStreakEndsAfterTenSecondsWithoutAnAttack)
{
    struct Case {
        float sinceAttack;
        std::uint8_t started;
    };
    // The limit itself already forgets: at 9.9 s a streak of 2 still brings the exhaustion, at
    // exactly 10.0 s nothing starts.
    for (const Case c : {Case{9.9f, kExhaust}, Case{10.0f, 0}}) {
        ChoiceScene s({kExhaust});
        s.Species().giant = 1;
        s.Entry(0).count = 2;
        s.Boss().boss.kindCounter = 2;
        s.Boss().boss.sinceAttack = c.sinceAttack;
        EXPECT_EQ(choice_testing::RunList(s, List::kJotunn, TargetAt(100.0f)), c.started != 0) << c.sinceAttack;
        EXPECT_EQ(s.Boss().attackId, c.started) << c.sinceAttack;
    }
}

}  // namespace
