// Evolution in the session: taking a step with a branch, the healer's undoing of steps,
// and the queries the inventory and the skills screen ask of the character's picks.
#pragma once

#include <cstdint>
#include <string>

#include "content/item_stack.h"
#include "session/play/progression/progression_world.h"
#include "world/block_ids.h"

struct SessionPanelKeys;
namespace game {
struct EvolutionTable;
}  // namespace game

// The evolution table of the character's race; null when it has none.
const game::EvolutionTable* SessionEvolutionTable(const AppContext& app, const SessionCharacter& character);
// The step the character may take now, or -1 (with the level it needs).
std::int32_t SessionNextEvolutionStep(const AppContext& app, const SessionCharacter& character,
                                      std::int32_t& neededLevel);
// How many steps the picks resolve to.
std::size_t SessionEvolutionStepsTaken(const AppContext& app, const SessionCharacter& character);
// Whether the picks resolve to at least one step.
bool HasEvolutionPath(const AppContext& app, const SessionCharacter& character);
// How often the item's branch was picked; 0 for an item without a branch.
std::int32_t SessionBranchMatches(const game::ItemRegistry* items, const SessionCharacter& character,
                                  const game::ItemStack& stack);

// The effect's colour and particle block by branch index modulo 3.
struct EvolutionEffectLook {
    std::uint32_t colour = 0;
    BlockId particleBlock = blocks::kAir;
};
// A step taken (by /evo or the skills screen) colours its burst with it.
EvolutionEffectLook EffectLookForBranch(std::int32_t branch);

// Takes the next step with the branch: false (nothing changed) when no step is open or
// the branch does not exist; `reply` gets the line for whoever asked.
// /evo and the skills screen's evolution buttons call it; the step starts the ceremony itself.
bool ChooseEvolutionBranch(const ProgressionWorld& world, SessionPanelKeys& keys, std::int32_t branch, std::string& reply);

// The one start of the evolution ceremony, for the step just taken: its clock at its first
// moment, and the body to change when it bursts or ends.
void StartEvolutionCeremony(SessionPanelKeys& keys, std::int32_t stage);

// Once paid: the last step (or all of them) undone, the step told again, the form rebuilt.
void UndoEvolutionSteps(const ProgressionWorld& world, bool all);
