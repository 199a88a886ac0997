/*
 * Divides the higher of the two levels and rounds down: level 29 at 10 per point gives 2.
 */
#include "session/play/progression/skill_points.h"

#include <algorithm>

#include "saves/character_record.h"

std::int32_t SkillPointTotal(const Character& hero, std::int32_t levelsPerPoint)
{
    const std::int32_t level = std::max(hero.level, hero.highestLevel);
    if (level <= 0 || levelsPerPoint <= 0) return 0;
    return level / levelsPerPoint;
}
