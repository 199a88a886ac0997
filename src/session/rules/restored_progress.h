#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/skill_trees.h"
#include "saves/character_record.h"
#include "saves/world_info.h"

// The parts of a character's progress that hang on rules which may have changed since it
// was saved: the points spent in each skill tree, and the stacks that did not fit into the
// inventory. A mismatch always gives points back, never loses them.

namespace game {

struct ItemRegistry;

struct SkillAllocations {
    // By tree name: one count per node, in the tree's node order.
    std::map<std::string, std::vector<std::int32_t>, std::less<>> byTree;
    // Saved allocations whose tree no longer exists, written back unchanged by the next save.
    std::vector<CharacterSkillTree> orphans;
};

// Rebuilds the allocations of the saved trees, in saved order: a node above its maximum
// keeps the maximum, a node that no longer exists returns its points, and a tree whose
// counts no longer pass the tree's check (with `pointsAvailable`) returns all of them.
// One problem line per vanished node or refused tree.
SkillAllocations RestoreSkillAllocations(const std::vector<CharacterSkillTree>& saved,
                                         const std::vector<SkillTree>& trees, std::uint32_t pointsAvailable,
                                         std::vector<std::string>& problems);

// Gives the set-aside stacks back to the inventory in saved order and logs how many came
// back. What still does not fit stays set aside, so nothing is lost.
void ReturnSetAsideStacks(Character& character, const ItemRegistry& registry);

// The lines of the persisted-state probe: one per kept foe (unique, incursion boss or escort,
// the height shown as y - 64) and per kept arena (with the play time since it was saved), or
// one "nada guardado" line when the world kept neither.
std::vector<std::string> PersistedStateProbeLines(const std::vector<KeptFoe>& foes,
                                                  const std::vector<KeptArena>& arenas, double playSeconds);

}  // namespace game
