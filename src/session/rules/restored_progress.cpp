/*
 * Fits saved progress to the rules now loaded: skill points are matched to trees and nodes by
 * name, and set-aside stacks are offered to the inventory again. Whatever can't be placed is
 * either kept for later or given back as unspent points.
 */
#include "session/rules/restored_progress.h"

#include <algorithm>

#include "content/item_registry.h"
#include "core/log.h"

namespace game {

SkillAllocations RestoreSkillAllocations(const std::vector<CharacterSkillTree>& saved,
                                         const std::vector<SkillTree>& trees, std::uint32_t pointsAvailable,
                                         std::vector<std::string>& problems)
{
    SkillAllocations allocations;
    for (const CharacterSkillTree& allocation : saved) {
        const SkillTree* tree = FindSkillTree(trees, allocation.tree);
        if (tree == nullptr) {
            allocations.orphans.push_back(allocation);
            continue;
        }
        // Starts at zero, so a node the save doesn't mention has no points.
        std::vector<std::int32_t> ranks(tree->nodes.size(), 0);
        for (const auto& [node, points] : allocation.ranks) {
            const std::int32_t index = FindSkillNode(*tree, node);
            if (index < 0) {
                problems.push_back("Habilidades de " + allocation.tree + ": el nodo '" + node +
                                   "' ya no existe; se devuelven sus puntos");
                continue;
            }
            // A negative maximum becomes 0 before the unsigned cast, which would otherwise make it
            // huge. With a maximum of 3, 5 saved points become 3.
            const std::int32_t most = std::max(tree->nodes[static_cast<std::size_t>(index)].maxRank, 0);
            ranks[static_cast<std::size_t>(index)] =
                static_cast<std::int32_t>(std::min<std::uint32_t>(points, static_cast<std::uint32_t>(most)));
        }
        // Runs on the counts after clamping and after vanished nodes are dropped, so either change
        // can make a tree fail here. A refused tree is still stored, with all zeros.
        if (!IsSkillDistributionValid(*tree, ranks, pointsAvailable)) {
            problems.push_back("Habilidades de " + allocation.tree +
                               ": el reparto guardado ya no cuadra con el árbol; se devuelven los puntos");
            std::fill(ranks.begin(), ranks.end(), 0);
        }
        allocations.byTree[allocation.tree] = std::move(ranks);
    }
    return allocations;
}

void ReturnSetAsideStacks(Character& character, const ItemRegistry& registry)
{
    if (character.setAside.empty()) {
        return;
    }
    LogPrintf("Personaje: %zu pilas que no cupieron al guardar vuelven al inventario", character.setAside.size());
    std::vector<ItemStack> stillOut;
    for (const ItemStack& stack : character.setAside) {
        // AddStack returns the count that didn't fit: if 15 of 20 go in, a copy of the stack with
        // count 5 stays out.
        const std::uint32_t left = character.inventory.AddStack(stack, registry);
        if (left > 0) {
            ItemStack rest = stack;
            rest.count = static_cast<std::uint16_t>(left);
            stillOut.push_back(rest);
        }
    }
    // Replaced only after the loop, which is still reading the old list.
    character.setAside = std::move(stillOut);
}

}  // namespace game
