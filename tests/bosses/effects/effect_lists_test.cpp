// The removal and ageing rules every effect list follows.
#include <gtest/gtest.h>

#include <vector>

#include "bosses/effects/effect_lists.h"
#include "creatures/world/creature_world.h"

namespace {

// Ages small lists by one pass and checks which records stay, in what order and with how much time
// left. An expired record's place is filled by the last one, so order is not kept, and the record
// moved in must still be aged in the same pass.
struct Timed {
    float remaining = 0.0f;
    int tag = 0;
};

std::vector<int> Tags(const std::vector<Timed>& list)
{
    std::vector<int> tags;
    for (const Timed& t : list) tags.push_back(t.tag);
    return tags;
}

TEST(EffectListAgeing, ARecordReachingExactlyZeroLeavesInThatPass)
{
    std::vector<Timed> list{{0.5f, 1}, {0.25f, 2}};
    game::AgeTimedRecords(list, 0.25f);
    EXPECT_EQ(Tags(list), std::vector<int>({1}));
    EXPECT_FLOAT_EQ(list[0].remaining, 0.25f);
}

TEST(EffectListAgeing, RemovalsFromTheMiddleAgeEveryOtherRecordOnce)
{
    // Records 2 and 4 expire; the last ones copied into their places are aged once, not twice.
    std::vector<Timed> list{{5.0f, 1}, {0.1f, 2}, {5.0f, 3}, {0.1f, 4}, {5.0f, 5}, {5.0f, 6}};
    // Record 2 goes and 6 takes its place, giving 1, 6, 3, 4, 5. Then 4 goes and 5 takes its
    // place.
    game::AgeTimedRecords(list, 1.0f);
    ASSERT_EQ(list.size(), 4u);
    for (const Timed& t : list) EXPECT_FLOAT_EQ(t.remaining, 4.0f) << "record " << t.tag;
    EXPECT_EQ(Tags(list), std::vector<int>({1, 6, 3, 5}));
}

TEST(EffectListAgeing, AnExpiredRingTakesTheLastRingsOwnCells)
{
    std::vector<creatures::FrostRing> rings(3);
    rings[0].remaining = 0.01f;
    rings[1].remaining = 4.0f;
    rings[2].remaining = 4.0f;
    rings[2].cells = {{1, 2, 3}, {4, 5, 6}};
    // The last ring's cells must move with it to index 0, or it would lie on the wrong ground.
    game::AgeTimedRecords(rings, 0.5f);
    ASSERT_EQ(rings.size(), 2u);
    ASSERT_EQ(rings[0].cells.size(), 2u);
    EXPECT_EQ(rings[0].cells[1].x, 4);
    EXPECT_EQ(rings[0].cells[1].z, 6);
}

TEST(EffectListAgeing, TheSeventeenthShakeOfAStepIsNotAdded)
{
    creatures::CreatureWorld world;
    for (int i = 0; i < 17; ++i) game::AddShakeSource(world, {static_cast<float>(i), 0.0f, 0.0f}, 1.0f, 10.0f);
    ASSERT_EQ(world.bossEffects.shakes.size(), creatures::kMaxShakeSources);
    // Position 15 belongs to the sixteenth shake: the late one is refused and no earlier one is
    // dropped.
    EXPECT_FLOAT_EQ(world.bossEffects.shakes.back().position.x, 15.0f);
}

}  // namespace
