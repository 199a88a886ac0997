#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/skill_trees.h"
#include "saves/character_record.h"
#include "saves/world_info.h"

// The parts of a character's progress that hang on rules which may have changed since it
// was saved: the points spent in each skill tree, the stacks that did not fit into the
// inventory, and how full its health, mana and stamina were. A mismatch always gives points
// back, never loses them.

namespace game {

struct CombatStats;
struct ItemRegistry;
struct Vitals;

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

// The allocations as the hero file keeps them, the way back of RestoreSkillAllocations: for
// each tree the registry knows, its ranked nodes as (node id, rank), a tree with none left
// out; then the orphan trees unchanged, so a tree whose mod is away keeps its points.
std::vector<CharacterSkillTree> SavedSkillAllocations(const SkillAllocations& allocations,
                                                      const std::vector<SkillTree>& trees);

// Gives the set-aside stacks back to the inventory in saved order and logs how many came
// back. What still does not fit stays set aside, so nothing is lost.
void ReturnSetAsideStacks(Character& character, const ItemRegistry& registry);

// The health, mana and stamina the hero was saved with, each a share of its maximum, put back
// as shares of the maxima now in force (so it runs once race, skills and gear have set them).
// A share not saved (-1) leaves that pool as it is; a hero saved dead (health share 0) comes
// back with its health as it is, as a respawn would give it.
void RestoreSavedFill(const Character& character, CombatStats& combat, Vitals& vitals);

// The lines of the persisted-state probe: one per kept foe (unique, incursion boss or escort,
// the height shown as y - 64) and per kept arena (with the play time since it was saved), or
// one "nada guardado" line when the world kept neither.
std::vector<std::string> PersistedStateProbeLines(const std::vector<KeptFoe>& foes,
                                                  const std::vector<KeptArena>& arenas, double playSeconds);

}  // namespace game
