// The number ranges of the field sheets, taken from the game's own loaders, so a value the
// editor accepts is one the game reads back.
#pragma once

#include <string_view>

#include "content/item_definition.h"
#include "content/recipe_book.h"
#include "creatures/hordes/horde_definitions.h"
#include "dungeons/dungeon_definitions.h"
#include "mods/editor/field_sheets.h"
#include "models/definitions/creature_file.h"
#include "rules/race_traits.h"
#include "rules/stats_loot.h"

namespace mods {

// Builds the number ranges that the field sheets attach to their rows, at compile time and from
// the constants of the game's loaders. Between includes both ends, AboveUpTo leaves the lower one
// out, and both set `limited`, without which a range accepts any number. Most ranges are named
// constants, while a trait's range is looked up by key in the race table. Because the limits are
// not copied as numbers, a changed loader constant reaches the editor with the next build.
constexpr ValueRange Between(double least, double most)
{
    ValueRange range;
    range.limited = true;
    range.least = least;
    range.most = most;
    return range;
}

// For a value that must be greater than its lower bound: with 0 and 20, 0 itself is refused and
// 0.1 is accepted.
constexpr ValueRange AboveUpTo(double least, double most)
{
    ValueRange range = Between(least, most);
    range.leastExcluded = true;
    return range;
}

// The lower end is written here as a plain 1 or 0 where no loader constant is used, so only the
// named ends follow a change in the loader.
inline constexpr ValueRange kMaxStackRange = Between(1, game::kMaxStackLimit);
inline constexpr ValueRange kWeaponDamageRange = Between(0, game::kMaxWeaponDamage);
inline constexpr ValueRange kWeaponCooldownRange = Between(game::kMinWeaponCooldown, game::kMaxWeaponCooldown);
inline constexpr ValueRange kWeaponReachRange = Between(game::kMinWeaponReach, game::kMaxWeaponReach);
inline constexpr ValueRange kWeaponArcRange = Between(game::kMinWeaponArc, game::kMaxWeaponArc);
inline constexpr ValueRange kFoodRestoreRange = Between(0, game::kMaxFoodRestore);
inline constexpr ValueRange kMineIntervalRange = Between(game::kMinMineInterval, game::kMaxMineInterval);
inline constexpr ValueRange kToolGradeRange = Between(0, game::kMaxItemToolGrade);

// A recipe makes at most a stack of its result; the largest stack any item may have bounds it here.
inline constexpr ValueRange kRecipeCountRange = Between(1, game::kMaxStackLimit);
// Starts at 1, so an ingredient cannot be kept in a recipe with an amount of 0.
inline constexpr ValueRange kIngredientCountRange = Between(1, game::kMaxIngredientCount);

inline constexpr ValueRange kCreatureHealthRange = Between(game::kLeastCreatureHealth, game::kMostCreatureStat);
inline constexpr ValueRange kCreatureStatRange = Between(0, game::kMostCreatureStat);
inline constexpr ValueRange kCreatureLevelRange = Between(game::kLeastCreatureLevel, game::kMostCreatureLevel);
inline constexpr ValueRange kCreatureSpeedRange = AboveUpTo(game::kLeastCreatureSpeed, game::kMostCreatureSpeed);
inline constexpr ValueRange kSpawnCountRange = Between(0, game::kMostSpawnCount);
inline constexpr ValueRange kSpawnGroupRange = Between(game::kLeastSpawnGroup, game::kMostSpawnGroup);
inline constexpr ValueRange kLootCountRange = Between(0, game::kMostLootCount);
// In stored fractions, not percentages: a typed 25 is compared as 0.25.
inline constexpr ValueRange kLootChanceRange = Between(0, game::kMostLootChance);

inline constexpr ValueRange kHordeCountScaleRange = Between(creatures::kLeastCountScale, creatures::kMostCountScale);
inline constexpr ValueRange kTroopWeightRange = Between(creatures::kLeastTroopWeight, creatures::kMostTroopWeight);
inline constexpr ValueRange kTroopFromLevelRange = Between(creatures::kLowestFromLevel, creatures::kHighestFromLevel);

// Only the level is bounded among the dungeon's numbers.
inline constexpr ValueRange kDungeonLevelRange = Between(kLeastDungeonLevel, kMostDungeonLevel);

inline constexpr ValueRange kRaceModifierRange = Between(game::kLeastRaceModifier, game::kMostRaceModifier);
inline constexpr ValueRange kRaceVoxelSizeRange = Between(game::kLeastVoxelSize, game::kMostVoxelSize);

// A trait takes 0 up to its table's bound; a yes-or-no trait (bound 0) takes any number.
constexpr ValueRange RaceTraitRange(std::string_view key)
{
    for (const game::RaceTraitRow& row : game::kRaceTraitTable) {
        // A matching row with bound 0 does not return here; the loop runs on and ends at the open
        // range below. With a bound of 3 the result is 0 to 3, both included.
        if (row.key == key && row.upper > 0.0) {
            return Between(0, row.upper);
        }
    }
    // The default range is not limited, so it accepts any number, negative ones too. A key missing
    // from the table also ends here.
    return {};
}

}  // namespace mods
