/*
 * Turns experience into levels and kills into experience. The curve in XpToNextLevel is the shared
 * base: NormalizeLevelProgress uses it to keep stored progress below the level's need, AddXp to
 * climb levels, and CapKillXp to limit a single kill. The functions keep no state beyond the
 * progress and rules passed in.
 */
#include "rules/xp_rules.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Rounds half away from zero into an unsigned 64-bit count, saturating at both
// ends so that no double outside the range is ever converted.
std::uint64_t RoundToCount(double value)
{
    constexpr double kTwoTo64 = 18446744073709551616.0;
    const double rounded = std::round(value);
    // Also true for NaN, which becomes 0.
    if (!(rounded > 0.0)) {
        return 0;
    }
    if (rounded >= kTwoTo64) {
        return UINT64_MAX;
    }
    return static_cast<std::uint64_t>(rounded);
}

}  // namespace

XpRules& ResetProgressionDefaults(XpRules& rules)
{
    rules = XpRules{};
    return rules;
}

std::uint64_t XpToNextLevel(std::int32_t level, const XpRules& rules)
{
    if (level < 1 || level >= rules.maxLevel) {
        return 0;
    }
    // With the defaults, level 1 needs 100 and level 2 needs 264 (263.9 rounded).
    const std::uint64_t need = RoundToCount(rules.curveBase * std::pow(static_cast<double>(level), rules.curveExponent));
    // NormalizeLevelProgress subtracts 1 from this need, so it must not be 0 below the maximum
    // level.
    return std::max<std::uint64_t>(need, 1);
}

void NormalizeLevelProgress(LevelProgress& progress, const XpRules& rules)
{
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    progress.level = std::clamp(progress.level, 1, std::max(rules.maxLevel, 1));
    if (progress.level >= rules.maxLevel) {
        progress.xp = 0;
        return;
    }
    const std::uint64_t need = XpToNextLevel(progress.level, rules);
    if (progress.xp >= need) {
        progress.xp = need - 1;
    }
}

std::int32_t AddXp(LevelProgress& progress, std::uint64_t amount, const XpRules& rules)
{
    // Guarantees xp below the need, so the subtraction in the loop cannot wrap.
    NormalizeLevelProgress(progress, rules);
    std::int32_t gained = 0;
    while (amount != 0 && progress.level < rules.maxLevel) {
        // From level 1 with 40 xp, adding 400 spends 60, then 264, and stops at level 3 with 76.
        const std::uint64_t missing = XpToNextLevel(progress.level, rules) - progress.xp;
        if (amount < missing) {
            progress.xp += amount;
            break;
        }
        ++progress.level;
        progress.xp = 0;
        amount -= missing;
        ++gained;
    }
    if (progress.level >= rules.maxLevel) {
        progress.xp = 0;
    }
    return gained;
}

std::uint64_t KillXp(std::int32_t targetLevel, std::uint8_t rank, std::int32_t heroLevel, const XpRules& rules)
{
    // 64-bit so that a hero level near the 32-bit limit plus the cap cannot overflow.
    std::int64_t level = targetLevel;
    if (rules.levelAboveCap > 0 && level > static_cast<std::int64_t>(heroLevel) + rules.levelAboveCap) {
        level = static_cast<std::int64_t>(heroLevel) + rules.levelAboveCap;
    }
    const double rankFactor = rules.rankFactors[rank < kRankCount ? rank : 0];
    // Target 10 against hero 5 gives 1.25; at rank 1 the defaults pay 2 * 120 * 1.25 = 300.
    double levelFactor = static_cast<double>(level - heroLevel) * rules.levelDiffStep + 1.0;
    levelFactor = std::max(levelFactor, static_cast<double>(rules.levelDiffMin));
    levelFactor = std::min(levelFactor, static_cast<double>(rules.levelDiffMax));
    const double counted = level < 1 ? 1.0 : static_cast<double>(level);
    const std::uint64_t xp = RoundToCount(rankFactor * (counted * rules.perLevelOfTarget) * levelFactor);
    return std::max<std::uint64_t>(xp, 1);
}

std::uint64_t CapKillXp(std::uint64_t amount, const LevelProgress& progress, const XpRules& rules)
{
    if (rules.maxLevelsPerKill < 1) {
        return amount;
    }
    std::uint64_t sum = 0;
    std::int32_t level = progress.level;
    for (std::int32_t counted = 0; counted < rules.maxLevelsPerKill && level < rules.maxLevel; ++counted, ++level) {
        if (level >= 1) {
            sum += XpToNextLevel(level, rules);
        }
    }
    // With one level per kill, level 1 and 40 xp, the ceiling is 60, exactly enough to finish the
    // level. At the maximum level it is 0.
    const std::uint64_t ceiling = sum > progress.xp ? sum - progress.xp : 0;
    return std::min(amount, ceiling);
}

}  // namespace game
