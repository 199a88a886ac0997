// Experience and levels: the rules of progression/xp.json, the experience curve and
// kill experience with its per-kill cap. The biome names are in rules/biome_table.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/combat_rules.h"  // the creature ranks: the slots of rankFactors

namespace game {

struct XpRules {
    std::int32_t maxLevel = 500;
    double curveBase = 100.0;
    double curveExponent = 1.4;
    double perLevelOfTarget = 12.0;
    std::array<float, kRankCount> rankFactors = {1.0f, 2.0f, 4.0f, 8.0f, 25.0f};
    float levelDiffStep = 0.05f;
    float levelDiffMin = 0.1f;
    float levelDiffMax = 2.0f;
    std::int32_t levelAboveCap = 0;     // 0: no cap
    std::int32_t maxLevelsPerKill = 4;  // 0: no cap
    float townGuardShare = 0.2f;
    float passiveShare = 0.2f;
    std::int32_t craftAmount = 2;
    std::int32_t mineAmount = 0;
    std::int32_t discoverBiome = 50;
    std::int32_t discoverStructure = 30;
    float discoverRadius = 8.0f;
    std::int32_t levelsPerPoint = 2;
    std::int32_t trivialBelow = -10;
    std::int32_t easyBelow = -3;
    std::int32_t hardFrom = 3;
    std::int32_t deadlyFrom = 20;
};

// The level of one hero or tamed animal and the experience gathered inside it
// (always below the level's need; 0 at the maximum level).
struct LevelProgress {
    std::int32_t level = 1;
    std::uint64_t xp = 0;
};

XpRules& ResetProgressionDefaults(XpRules& rules);

// Fills the defaults, then reads `path` (progression/xp.json). The file is all or
// nothing: any fault appends its lines and leaves every value at its default.
void LoadXpRules(const std::string& path, XpRules& rules, std::vector<std::string>& problems);

// The experience that finishes `level`; 0 below 1 and from maxLevel on.
std::uint64_t XpToNextLevel(std::int32_t level, const XpRules& rules);
void NormalizeLevelProgress(LevelProgress& progress, const XpRules& rules);
// Adds experience; gives the number of levels gained.
std::int32_t AddXp(LevelProgress& progress, std::uint64_t amount, const XpRules& rules);
// Experience for slaying a creature of a level and rank (0 normal .. 4 legendary); never 0.
std::uint64_t KillXp(std::int32_t targetLevel, std::uint8_t rank, std::int32_t heroLevel, const XpRules& rules);
// Cuts a kill's experience so that it gives at most maxLevelsPerKill levels.
std::uint64_t CapKillXp(std::uint64_t amount, const LevelProgress& progress, const XpRules& rules);

}  // namespace game
