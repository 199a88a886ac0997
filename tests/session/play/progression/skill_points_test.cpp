/*
 * Checks the number of skill points a character's levels give, with one hero per table row.
 */
#include "session/play/progression/skill_points.h"

#include <gtest/gtest.h>

#include "saves/character_record.h"

namespace {

TEST(SkillPoints, TheHighestLevelEverReachedCountsAndABadDivisorGivesNone)
{
    struct Case {
        std::int32_t level;
        std::int32_t highest;
        std::int32_t perPoint;
        std::int32_t points;
    };
    // The higher of the two levels is divided and rounded down: 9 / 2 gives 4. Levels of zero or
    // below give no points.
    const Case cases[] = {
        {9, 0, 2, 4},    // nothing recorded: the current level
        {7, 12, 2, 6},   // a level lost on death keeps its points
        {30, 12, 3, 10},
        {0, 0, 2, 0},
        {-4, 0, 2, 0},
        {20, 20, 0, 0},  // no divisor
        {20, 20, -2, 0},
    };
    for (const Case& c : cases) {
        Character hero;
        hero.level = c.level;
        hero.highestLevel = c.highest;
        EXPECT_EQ(SkillPointTotal(hero, c.perPoint), c.points) << c.level << " " << c.highest << " / " << c.perPoint;
    }
}

}  // namespace
