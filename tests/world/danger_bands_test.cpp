/*
 * Checks the odds with which DangerRankRoll picks one of five ranks for a level, a random number
 * and a rare factor. Shares rolls over an even spread of random numbers, so the measured
 * percentages can be compared with the weights in the table, and equal weights give exactly equal
 * results.
 */
#include <gtest/gtest.h>

#include <array>

#include "world/danger_bands.h"

namespace {

DangerBandTable Defaults()
{
    DangerBandTable table;
    DefaultDangerBands(table);
    return table;
}

// The share of each rank over evenly spaced random numbers.
std::array<float, kDangerRankCount> Shares(const DangerBandTable& table, std::int32_t level, float factor)
{
    constexpr int kSteps = 100000;
    std::array<float, kDangerRankCount> counts{};
    for (int i = 0; i < kSteps; ++i) {
        // Midpoints of equal steps, so r stays clear of 0 and 1; those ends have their own test
        // below.
        const float r = (static_cast<float>(i) + 0.5f) / static_cast<float>(kSteps);
        counts[static_cast<std::size_t>(DangerRankRoll(table, level, r, factor))] += 1.0f;
    }
    for (float& c : counts) c = c * 100.0f / static_cast<float>(kSteps);
    return counts;
}

TEST(DangerRankRoll, WeightsFollowTheLevel)
{
    const DangerBandTable table = Defaults();
    const auto near = Shares(table, 1, 1.0f);
    EXPECT_NEAR(near[0], 97.0f, 0.01f);
    EXPECT_NEAR(near[1], 3.0f, 0.01f);
    EXPECT_NEAR(near[2] + near[3] + near[4], 0.0f, 0.01f);

    // Weights run linearly from level 1 to level 500. Level 250 is 249/499 of the way, so rank 0
    // gets 97 - 42 * 0.499 = 76.04, within the tolerance.
    const auto mid = Shares(table, 250, 1.0f);
    const std::array<float, 5> expected = {76.0f, 14.0f, 7.0f, 2.5f, 0.5f};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(mid[i], expected[i], 0.05f) << "rank " << i;

    // Levels past 500 count as 500, below 1 as 1.
    EXPECT_EQ(Shares(table, 900, 1.0f), Shares(table, 500, 1.0f));
    EXPECT_EQ(Shares(table, -5, 1.0f), near);
}

TEST(DangerRankRoll, RareFactorMovesWeightToAndFromTheNormalRank)
{
    const DangerBandTable table = Defaults();
    const auto plain = Shares(table, 500, 1.0f);
    EXPECT_EQ(Shares(table, 500, 101.0f), plain);  // outside [0, 100]: as interpolated
    EXPECT_EQ(Shares(table, 500, -1.0f), plain);

    const auto none = Shares(table, 500, 0.0f);
    EXPECT_NEAR(none[0], 75.0f, 0.01f);  // 55 + 14 + 5 + 1
    EXPECT_NEAR(none[1], 25.0f, 0.01f);
    EXPECT_EQ(none[2] + none[3] + none[4], 0.0f);

    // Ranks 2 to 4 weigh 14 + 5 + 1 = 20. Doubling adds 20, which is taken from the normal rank,
    // while rank 1 keeps its 25.
    const auto doubled = Shares(table, 500, 2.0f);
    EXPECT_NEAR(doubled[0], 35.0f, 0.01f);  // 55 - 20
    EXPECT_NEAR(doubled[2], 28.0f, 0.01f);
    // When the gain exceeds the normal weight, the normal rank drops to nothing.
    const auto huge = Shares(table, 500, 100.0f);
    EXPECT_EQ(huge[0], 0.0f);
}

TEST(DangerRankRoll, EdgesOfTheRandomNumber)
{
    DangerBandTable table = Defaults();
    EXPECT_EQ(DangerRankRoll(table, 1, 0.0f, 1.0f), 0);
    EXPECT_EQ(DangerRankRoll(table, 1, 1.0f, 1.0f), 0);  // nothing left over: normal
    table.ranksNear = {0.0f, 0.0f, 4.0f, 0.0f, 0.0f};
    EXPECT_EQ(DangerRankRoll(table, 1, 0.0f, 1.0f), 2);  // the first rank with weight
    table.ranksNear = {};
    table.ranksFar = {};
    // With no weight at all the roll falls back to rank 0.
    EXPECT_EQ(DangerRankRoll(table, 1, 0.5f, 1.0f), 0);
    table.ranksNear = {-5.0f, 1.0f, 0.0f, 0.0f, 0.0f};  // a negative weight counts as 0
    EXPECT_EQ(DangerRankRoll(table, 1, 0.0f, 1.0f), 1);
}

}  // namespace
