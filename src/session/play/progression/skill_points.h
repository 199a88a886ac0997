// How many skill points a hero has earned: one for every so many levels, counted from the
// higher of the current level and the highest it ever reached, so a level lost on death
// takes no point away.
#pragma once

#include <cstdint>

struct Character;

// max(level, highest level) / levelsPerPoint; 0 when that level is not above 0 or the
// divisor is not above 0.
std::int32_t SkillPointTotal(const Character& hero, std::int32_t levelsPerPoint);
