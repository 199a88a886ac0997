/*
 * Answers questions about a hero's ranks against a tree that is already loaded, without changing
 * either. Two small tests, on requirements and on the ranks held by the rest of the branch, are
 * shared by the check for an open node, the check for one more rank and the check of a whole rank
 * list, so the three agree on what opens a node. The tree and the list are tied only by node
 * index, so ranks must come from the same tree they are asked about.
 */
#include "rules/skill_trees.h"

#include <algorithm>

namespace game {

namespace {

// A list shorter than the tree reads as 0 for the missing nodes, so an empty list works for a hero
// who has taken nothing.
std::int32_t RankOf(const std::vector<std::int32_t>& ranks, std::uint32_t node)
{
    return node < ranks.size() ? ranks[node] : 0;
}

bool RequirementsMet(const SkillNode& node, const std::vector<std::int32_t>& ranks)
{
    // One rank in each required node is enough, whatever its maxRank. A node without requirements
    // passes at once.
    for (std::uint32_t required : node.requirements) {
        if (RankOf(ranks, required) == 0) {
            return false;
        }
    }
    return true;
}

// The ranks of the other nodes of the node's branch.
std::int64_t OtherBranchRanks(const SkillTree& tree, const std::vector<std::int32_t>& ranks, std::uint32_t node)
{
    const SkillNode& skill = tree.nodes[node];
    std::int64_t sum = 0;
    if (skill.branch >= 0 && static_cast<std::size_t>(skill.branch) < tree.branches.size()) {
        for (std::uint32_t member : tree.branches[skill.branch].nodeIndices) {
            sum += RankOf(ranks, member);
        }
    }
    // The node is a member of its own branch, so its ranks are in the sum and are taken out here.
    // Otherwise points put in a node would help to keep that same node open.
    return sum - RankOf(ranks, node);
}

}  // namespace

const SkillTree* FindSkillTree(const std::vector<SkillTree>& trees, std::string_view race)
{
    for (const SkillTree& tree : trees) {
        if (tree.race == race) {
            return &tree;
        }
    }
    return nullptr;
}

std::int32_t FindSkillNode(const SkillTree& tree, std::string_view id)
{
    for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
        if (tree.nodes[i].id == id) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

std::uint32_t SpentSkillPoints(const std::vector<std::int32_t>& ranks)
{
    std::uint32_t sum = 0;
    for (std::int32_t rank : ranks) {
        sum += static_cast<std::uint32_t>(rank);
    }
    return sum;
}

bool IsSkillNodeOpen(const SkillTree& tree, const std::vector<std::int32_t>& ranks, std::uint32_t node)
{
    if (node >= tree.nodes.size()) {
        return false;
    }
    return RequirementsMet(tree.nodes[node], ranks) && OtherBranchRanks(tree, ranks, node) >= tree.nodes[node].branchPoints;
}

std::uint8_t CanRaiseSkillNode(const SkillTree& tree, const std::vector<std::int32_t>& ranks, std::uint32_t node,
                               std::uint32_t pointsAvailable)
{
    // This test also guards the tree lookups below, which index by node without another check.
    if (node >= tree.nodes.size() || RankOf(ranks, node) >= tree.nodes[node].maxRank) {
        return kSkillRaiseMaxed;
    }
    if (!RequirementsMet(tree.nodes[node], ranks)) {
        return kSkillRaiseNeedsRequirement;
    }
    if (OtherBranchRanks(tree, ranks, node) < tree.nodes[node].branchPoints) {
        return kSkillRaiseNeedsBranchPoints;
    }
    if (SpentSkillPoints(ranks) >= pointsAvailable) {
        return kSkillRaiseNoPoint;
    }
    return kSkillRaiseOk;
}

bool IsSkillDistributionValid(const SkillTree& tree, const std::vector<std::int32_t>& ranks,
                              std::uint32_t pointsAvailable)
{
    // The sizes must match exactly here, unlike in the single-node questions, where missing ranks
    // count as 0.
    if (ranks.size() != tree.nodes.size() || pointsAvailable < SpentSkillPoints(ranks)) {
        return false;
    }
    // Each branch summed once, so a tree of many nodes is checked in linear time.
    std::vector<std::int64_t> branchSums(tree.branches.size(), 0);
    for (std::size_t b = 0; b < tree.branches.size(); ++b) {
        for (std::uint32_t member : tree.branches[b].nodeIndices) {
            branchSums[b] += RankOf(ranks, member);
        }
    }
    for (std::uint32_t i = 0; i < ranks.size(); ++i) {
        const SkillNode& node = tree.nodes[i];
        // A negative rank (only an edited character file has one) would hide points
        // from the sum, so it is refused too.
        if (ranks[i] < 0 || ranks[i] > node.maxRank) {
            return false;
        }
        if (ranks[i] == 0) {
            continue;
        }
        const bool inBranch = node.branch >= 0 && static_cast<std::size_t>(node.branch) < branchSums.size();
        // With ranks {2, 1} in one branch and a second node that needs 2 branch points, the sum is
        // 3 and the others hold 3 - 1 = 2, so the list is valid. Lowering the first node to 1
        // leaves 2 - 1 = 1 and the list is refused.
        const std::int64_t others = (inBranch ? branchSums[node.branch] : 0) - ranks[i];
        if (!RequirementsMet(node, ranks) || others < node.branchPoints) {
            return false;
        }
    }
    return true;
}

SkillEffects SumSkillEffects(const SkillTree& tree, const std::vector<std::int32_t>& ranks)
{
    SkillEffects totals{};
    // The shorter length bounds the loop, so neither list is read past its end. Effects add up
    // across nodes: 3 ranks at 0.02 and 1 rank at 0.05 of the same effect give 0.11.
    const std::size_t count = std::min(tree.nodes.size(), ranks.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (ranks[i] <= 0) {
            continue;
        }
        for (int effect = 0; effect < kSkillEffectCount; ++effect) {
            totals[effect] += static_cast<float>(ranks[i]) * tree.nodes[i].effects[effect];
        }
    }
    return totals;
}

}  // namespace game
