#pragma once

#include <cstdint>
#include <vector>

#include "rules/combat_rules.h"
#include "rules/combat_stats.h"
#include "rules/equipment_stats.h"
#include "rules/race_traits.h"
#include "rules/skill_trees.h"
#include "rules/stats_loot.h"
#include "session/play/progression/progression_world.h"
#include "session/state/progression/progression_state.h"

// The player's effective values from the base stats, the race's modifiers and traits,
// the skill ranks and the equipment totals: the combat stats, the vitals maxima and the
// movement values, and on request the body model of the evolution form.

struct PlayerRefreshInputs {
    const game::RaceTraits& race;
    const game::SkillTree* tree = nullptr;           // none: every skill bonus 0
    const std::vector<std::int32_t>* ranks = nullptr;
    const game::BaseStats& baseStats;
    const game::EquipmentTotals& totals;
    std::int32_t level = 1;
    const game::CombatRules& combat;
    PlayerMovementParams baseMovement;
};

struct PlayerRefreshResult {
    game::SkillEffects bonuses{};
    game::BaseStats baseRecord;
    game::BaseStats equipmentRecord;
    game::CombatStats computed;  // full health
    PlayerMovementParams movement;
};

inline constexpr float kWalkFactorLeast = 0.1f;
inline constexpr float kWalkFactorMost = 2.0f;
inline constexpr float kSwimFactorLeast = 0.1f;
inline constexpr float kWingGlidePerLevel = 0.02f;

PlayerRefreshResult ComputePlayerRefresh(const PlayerRefreshInputs& inputs);

// Takes the computed stats into the live record: with `keepRatio` the health keeps its
// share of the maximum and the timers and statuses stay; without it the computed record
// stands as it is (full health).
void TakeRefreshedStats(game::CombatStats& live, const game::CombatStats& computed, bool keepRatio);

// The refresh in the session: the race and tree of the character, the stats, the vitals
// maxima (filled up without `keepRatio`), the body's movement values, and with
// `rebuildModel` the model set of the evolution form.
void RefreshPlayer(const ProgressionWorld& world, bool keepRatio, bool rebuildModel);
// A new race or evolution form: the evolution glow ends and the refresh keeps the health's
// share and rebuilds the model.
void RefreshEvolvedModel(const ProgressionWorld& world);
