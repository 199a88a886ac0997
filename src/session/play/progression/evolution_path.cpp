/*
 * Answers questions about a character's evolution by first turning the picked branch ids into
 * branch indices of its race's table. ResolveEvolutionPath does that for the next step, the body,
 * the names and the path text, so they agree on how many steps count. The body and the form name
 * then take the dominant branch of those indices and look up its entry for the number of steps
 * taken. Nothing is stored here; each answer is worked out afresh from the picks and the table.
 */
#include "session/play/progression/evolution_path.h"

#include <algorithm>

#include "content/item_definition.h"

namespace {

constexpr std::uint64_t kHealerCopperPerLevel = 3000;
constexpr const char* kPathSeparator = "  ·  ";

bool HasBranches(const game::EvolutionTable* table) { return table != nullptr && table->branchCount > 0; }

// The stage name of branch d at step s - 1, the female one when asked for and not empty.
std::string StageName(const game::EvolutionTable& table, std::int32_t d, std::size_t steps, bool female)
{
    // Needs at least one step, or steps - 1 would wrap; the caller returns early at zero.
    const std::size_t slot = game::EvolutionSlot(static_cast<std::size_t>(d), steps - 1);
    if (female && !table.femaleStageNames[slot].empty()) return table.femaleStageNames[slot];
    return table.stageNames[slot];
}

}  // namespace

std::size_t ResolveEvolutionPath(const EvolutionPicks& picks, const game::EvolutionTable* table,
                                 std::array<std::int32_t, kEvolutionSteps>& indices)
{
    if (!HasBranches(table)) return 0;
    // A branch count above the fixed size of the tables is cut down, so the search stays within
    // the branch ids.
    const std::uint32_t branches = std::min<std::uint32_t>(table->branchCount, game::kEvolutionBranches);
    std::size_t count = 0;
    // Stops at the first gap instead of skipping it: a valid pick, an empty one and another valid
    // one give 1. Entries of `indices` from the returned count on are left as they were.
    for (const std::string& pick : picks) {
        if (pick.empty()) break;
        std::int32_t found = -1;
        for (std::uint32_t b = 0; b < branches && found < 0; ++b) {
            if (table->branchIds[b] == pick) found = static_cast<std::int32_t>(b);
        }
        if (found < 0) break;
        indices[count++] = found;
    }
    return count;
}

std::int32_t DominantBranch(std::span<const std::int32_t> indices)
{
    std::array<std::int32_t, game::kEvolutionBranches> counts{};
    // Position of the last pick of each branch, used only to settle ties.
    std::array<std::int32_t, game::kEvolutionBranches> latest{-1, -1, -1};
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const std::int32_t b = indices[i];
        if (b < 0 || static_cast<std::size_t>(b) >= game::kEvolutionBranches) continue;
        ++counts[static_cast<std::size_t>(b)];
        latest[static_cast<std::size_t>(b)] = static_cast<std::int32_t>(i);
    }
    std::int32_t best = -1;
    for (std::size_t b = 0; b < game::kEvolutionBranches; ++b) {
        if (counts[b] == 0) continue;
        const auto current = static_cast<std::size_t>(best);
        // Testing best < 0 first keeps the wrapped index of -1 from being used. For picks 0, 1, 1,
        // 0 both branches count 2, but branch 0 was last picked at position 3 and branch 1 at 2,
        // so branch 0 wins.
        if (best < 0 || counts[b] > counts[current] || (counts[b] == counts[current] && latest[b] > latest[current]))
            best = static_cast<std::int32_t>(b);
    }
    return best;
}

std::int32_t NextEvolutionStep(const EvolutionPicks& picks, const game::EvolutionTable* table, std::int32_t level,
                               std::int32_t& neededLevel)
{
    neededLevel = 0;
    if (!HasBranches(table)) return -1;
    std::array<std::int32_t, kEvolutionSteps> indices{};
    const std::size_t steps = ResolveEvolutionPath(picks, table, indices);
    if (steps >= kEvolutionSteps) return -1;
    // Step n, counted from 0, opens at level (n + 1) * 100. With one step taken, level 200 returns
    // 1, while level 150 returns -1 and sets neededLevel to 200.
    const std::int32_t required = static_cast<std::int32_t>(steps + 1) * kLevelsPerEvolutionStep;
    if (level >= required) return static_cast<std::int32_t>(steps);
    neededLevel = required;
    return -1;
}

std::int32_t CountBranchMatches(const EvolutionPicks& picks, std::string_view branch)
{
    if (branch.empty()) return 0;
    return static_cast<std::int32_t>(
        std::count_if(picks.begin(), picks.end(), [branch](const std::string& pick) { return pick == branch; }));
}

std::optional<BranchBonus> BranchBonusOfItem(const game::ItemDefinition& item, const EvolutionPicks& picks)
{
    if (!item.hasAffinity || item.branch.empty() || CountBranchMatches(picks, item.branch) < 1) return std::nullopt;
    // The stats and effects are pointers into the item definition, so the bonus is valid only as
    // long as that definition is.
    return BranchBonus{&item.affinityStats, &item.affinityEffects, item.shots, item.diveBonus};
}

std::int32_t EvolutionFormModel(const EvolutionPicks& picks, const game::EvolutionTable* table, bool female,
                                std::int32_t baseRow)
{
    std::array<std::int32_t, kEvolutionSteps> indices{};
    const std::size_t steps = ResolveEvolutionPath(picks, table, indices);
    // A null table resolves to zero steps, so this return also guards the table reads below.
    if (steps == 0) return baseRow;
    // Cannot be -1 here: there is at least one step, and each resolved index lies within the
    // branch range.
    const std::int32_t d = DominantBranch(std::span<const std::int32_t>(indices.data(), steps));
    const std::size_t slot = game::EvolutionSlot(static_cast<std::size_t>(d), steps - 1);
    // A negative row means undefined. A missing female row falls back to the male row of the same
    // slot, and only then to the base row.
    if (female && table->femaleStageRows[slot] >= 0) return table->femaleStageRows[slot];
    if (table->stageRows[slot] >= 0) return table->stageRows[slot];
    return baseRow;
}

std::string EvolutionFormName(const EvolutionPicks& picks, const game::EvolutionTable* table, bool female)
{
    std::array<std::int32_t, kEvolutionSteps> indices{};
    const std::size_t steps = ResolveEvolutionPath(picks, table, indices);
    if (steps == 0) return {};
    // Only the steps in use are passed; the zeros after them would otherwise count as picks of
    // branch 0.
    const std::int32_t d = DominantBranch(std::span<const std::int32_t>(indices.data(), steps));
    return StageName(*table, d, steps, female);
}

std::string EvolutionPathText(const EvolutionPicks& picks, const game::EvolutionTable* table)
{
    std::array<std::int32_t, kEvolutionSteps> indices{};
    const std::size_t steps = ResolveEvolutionPath(picks, table, indices);
    std::string text;
    for (std::size_t i = 0; i < steps; ++i) {
        if (i > 0) text += kPathSeparator;
        // The number is the level at which the step opens, so the first step reads 100.
        text += std::to_string((i + 1) * kLevelsPerEvolutionStep) + " " +
                table->branchNames[static_cast<std::size_t>(indices[i])];
    }
    return text;
}

HealerPrices HealerOffer(std::int32_t level, std::size_t resolvedSteps)
{
    HealerPrices prices;
    // Levels below 1 are charged as level 1, which also keeps the cast from wrapping. At level 10
    // with three steps the last one costs 30000 and all of them 90000.
    prices.lastStep = static_cast<std::uint64_t>(std::max(1, level)) * kHealerCopperPerLevel;
    prices.allSteps = prices.lastStep * resolvedSteps;
    return prices;
}
