// The centipede's list: its emergence once, the lash only at a target behind, the burrow only
// between soft grounds, the coil only with body segments, and a forced lash that comes even
// while it cools down while every other listed move stays unused.
#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/choice/list_scene.h"
#include "world/block_ids.h"

namespace {

using choice_testing::ChoiceScene;
using choice_testing::List;
using choice_testing::TargetAt;

constexpr std::uint8_t kCrawl = 20;
constexpr std::uint8_t kBurrow = 21;
constexpr std::uint8_t kBite = 22;
constexpr std::uint8_t kCoil = 23;
constexpr std::uint8_t kLash = 24;
constexpr std::uint8_t kEmerge = 26;

ChoiceScene Centipede(std::initializer_list<std::uint8_t> moves)
{
    ChoiceScene s(moves);
    s.Species().crawl = 1;
    return s;
}

TEST(CrawlerList, TheLashAnswersOnlyATargetBehind)
{
    ChoiceScene s = Centipede({kLash});
    EXPECT_FALSE(choice_testing::RunList(s, List::kCrawler, TargetAt(3.0f)));
    EXPECT_TRUE(choice_testing::RunList(s, List::kCrawler, TargetAt(-3.0f)));
    EXPECT_EQ(s.Boss().attackId, kLash);
}

TEST(CrawlerList, AForcedLashComesWhileCoolingAndTheOtherMovesWait)
{
    ChoiceScene s = Centipede({kBite, kLash, kCrawl, kEmerge});
    s.Boss().boss.attackCooldowns[1] = 4.0f;
    // The emergence consults no probe: it comes first, once.
    ASSERT_TRUE(choice_testing::RunList(s, List::kCrawler, TargetAt(-3.0f), "lash"));
    EXPECT_EQ(s.Boss().attackId, kEmerge);
    EXPECT_FLOAT_EQ(s.Boss().attackDuration, 1.0f);
    s.Boss().attackId = 0;
    ASSERT_TRUE(choice_testing::RunList(s, List::kCrawler, TargetAt(-3.0f), "lash"));
    EXPECT_EQ(s.Boss().attackId, kLash);
    s.Boss().attackId = 0;
    EXPECT_FALSE(choice_testing::RunList(s, List::kCrawler, TargetAt(1.0f), "lash"));
    EXPECT_FALSE(choice_testing::RunList(s, List::kCrawler, TargetAt(10.0f), "lash"));
    EXPECT_TRUE(choice_testing::RunList(s, List::kCrawler, TargetAt(10.0f)));
    EXPECT_EQ(s.Boss().attackId, kCrawl);
}

TEST(CrawlerList, ABossWithABiteHoldsOffTheOrdinaryBlow)
{
    ChoiceScene s = Centipede({kBite});
    s.Boss().reloadTimer = 0.0f;
    choice_testing::RunList(s, List::kCrawler, TargetAt(30.0f));
    EXPECT_FLOAT_EQ(s.Boss().reloadTimer, 0.3f);
}

TEST(CrawlerList, TheBurrowNeedsSoftGroundUnderTheBossAndUnderTheTarget)
{
    struct Case {
        BlockId underBoss;
        BlockId underTarget;
        bool burrows;
    };
    for (const Case c : {Case{blocks::kDirt, blocks::kSand, true}, Case{blocks::kStone, blocks::kSand, false},
                         Case{blocks::kDirt, blocks::kStone, false}}) {
        ChoiceScene s = Centipede({kBurrow});
        s.scene.Put(0, 63, 0, c.underBoss);
        s.scene.Put(0, 63, 10, c.underTarget);
        EXPECT_EQ(choice_testing::RunList(s, List::kCrawler, TargetAt(10.0f)), c.burrows) << int{c.underBoss};
        if (c.burrows) EXPECT_FLOAT_EQ(s.Boss().attackDuration, 0.9f);
    }
}

TEST(CrawlerList, OnlyABodyOfSegmentsCoilsRoundTheTarget)
{
    ChoiceScene bare = Centipede({kCoil});
    EXPECT_FALSE(choice_testing::RunList(bare, List::kCrawler, TargetAt(3.0f)));

    ChoiceScene s = Centipede({kCoil});
    s.Species().crawlSegments = 4;
    s.Species().crawlCentre = Vector3{0.0f, 0.0f, 20.0f};  // 2 blocks ahead at size 1
    ASSERT_TRUE(choice_testing::RunList(s, List::kCrawler, TargetAt(5.0f)));
    EXPECT_EQ(s.Boss().attackId, kCoil);
    // The boss moves by the target's offset from the coil's centre: 3 blocks on.
    EXPECT_FLOAT_EQ(s.Boss().boss.attackAim.z, choice_testing::kBossFeet.z + 3.0f);
    EXPECT_FLOAT_EQ(s.Boss().boss.attackAim.y, 64.0f);
    EXPECT_FLOAT_EQ(s.Boss().boss.attackStart.z, choice_testing::kBossFeet.z);
}

}  // namespace
