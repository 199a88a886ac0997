#pragma once

#include <cstdint>
#include <string>

#include "content/item_stack.h"
#include "world/block_ids.h"

struct GameSession;
namespace game {
struct EvolutionTable;
}  // namespace game

// Evolution in the session: taking a step with a branch, the healer's undoing of steps,
// and the queries the inventory and the skills screen ask of the character's picks.

// The evolution table of the character's race; null when it has none.
const game::EvolutionTable* SessionEvolutionTable(const GameSession& session);
// The step the character may take now, or -1 (with the level it needs).
std::int32_t SessionNextEvolutionStep(const GameSession& session, std::int32_t& neededLevel);
// Whether the picks resolve to at least one step.
bool SessionHasEvolvedForm(const GameSession& session);
// How often the item's branch was picked; 0 for an item without a branch.
std::int32_t SessionBranchMatches(const GameSession& session, const game::ItemStack& stack);

// The effect's colour and particle block by branch index modulo 3.
struct EvolutionEffectLook {
    std::uint32_t colour = 0;
    BlockId particleBlock = blocks::kAir;
};
// An evolution step taken by command colours its burst with it once «Session surface: commands, chat, map, codex, goals and the skill tree» lands.
EvolutionEffectLook EffectLookForBranch(std::int32_t branch);

// Takes the next step with the branch: false (nothing changed) when no step is open or
// the branch does not exist; `reply` gets the line for whoever asked.
// The evolution command calls it once «Session surface: commands, chat, map, codex, goals and the skill tree» lands.
bool ChooseEvolutionBranch(GameSession& session, std::int32_t branch, std::string& reply);

// The healer's offer when the character has a step: the dialog opens; false otherwise.
// The village healer calls it once «Villages and town life» lands.
bool OpenHealerDialog(GameSession& session);
// Once paid: the last step (or all of them) undone, the step told again, the form rebuilt.
void UndoEvolutionSteps(GameSession& session, bool all);
// "No te llega: te faltan ..." for a price above the coins held.
// The village healer calls it once «Villages and town life» lands.
std::string HealerShortfallText(const GameSession& session, std::uint64_t cost);
