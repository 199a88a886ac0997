#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "content/effect_list.h"
#include "models/races/race_records.h"

namespace game {
struct ItemDefinition;
struct StatBlock;
}  // namespace game

// The questions asked of a character's evolution picks (the branch id chosen at each of
// the five steps, an empty pick ending the list) against its race's evolution table.

inline constexpr std::size_t kEvolutionSteps = 5;
inline constexpr std::int32_t kLevelsPerEvolutionStep = 100;

using EvolutionPicks = std::array<std::string, kEvolutionSteps>;

// The branch indices of the picks in order, up to the first empty pick or one that names
// no branch of the table; the count. 0 without a table or branches.
std::size_t ResolveEvolutionPath(const EvolutionPicks& picks, const game::EvolutionTable* table,
                                 std::array<std::int32_t, kEvolutionSteps>& indices);
// The branch picked most often; a tie goes to the one picked latest. -1 for no picks.
std::int32_t DominantBranch(std::span<const std::int32_t> indices);
// The step the character may take now (the count of resolved steps), or -1 with the level
// it needs in `neededLevel` (0 when every step is taken or the race has no branches).
std::int32_t NextEvolutionStep(const EvolutionPicks& picks, const game::EvolutionTable* table, std::int32_t level,
                               std::int32_t& neededLevel);
// Picks equal to the branch id (0 to 5); an empty id matches nothing.
std::int32_t CountBranchMatches(const EvolutionPicks& picks, std::string_view branch);

// What an item of an evolution branch adds while its wearer took that branch: stats and
// effects when worn, and for a weapon its arrows and its plunge.
struct BranchBonus {
    const game::StatBlock* stats = nullptr;
    const game::EffectList* effects = nullptr;
    std::uint8_t shots = 1;
    bool diveBonus = false;
};
// The item's branch bonus, when it has one, names a branch and one of the picks is it.
std::optional<BranchBonus> BranchBonusOfItem(const game::ItemDefinition& item, const EvolutionPicks& picks);

// The race row the body is drawn from: the female or male entry of the dominant branch at
// the resolved step count when defined, else `baseRow`.
std::int32_t EvolutionFormModel(const EvolutionPicks& picks, const game::EvolutionTable* table, bool female,
                                std::int32_t baseRow);
// The stage name of the dominant branch at the resolved step count; empty without a step.
// /evo and the skills screen show it.
std::string EvolutionFormName(const EvolutionPicks& picks, const game::EvolutionTable* table, bool female);
// "100 Name  ·  200 Other" for the resolved steps.
// /evo and the skills screen show it.
std::string EvolutionPathText(const EvolutionPicks& picks, const game::EvolutionTable* table);

// What the healer asks for undoing steps: the last step, and all of them.
struct HealerPrices {
    std::uint64_t lastStep = 0;
    std::uint64_t allSteps = 0;
};
// The healer's dialog offers these prices.
HealerPrices HealerOffer(std::int32_t level, std::size_t resolvedSteps);
