// Reading and checking skill-tree files: a tree is taken whole or not at all.
#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <unordered_map>

#include "content/file_problem.h"
#include "core/file_read.h"
#include "core/hash.h"
#include "rules/rule_values.h"
#include "rules/skill_trees.h"

namespace game {

namespace {

// Slot order must match SkillEffect, because the position found here indexes both
// SkillNode::effects and the totals of SumSkillEffects. "spellDamage" stands seventh, so it yields
// slot 6, which is kSkillSpellDamage. Moving one name without its enumerator would credit the
// bonus to another effect without an error.
constexpr std::array<std::string_view, kSkillEffectCount> kEffectKeys = {
    "health", "armor", "regen", "damage", "meleeDamage", "rangedDamage", "spellDamage",
    "attackSpeed", "speed", "jump", "swim", "xp", "fallResist",
};

struct FnvTextHash {
    std::size_t operator()(std::string_view text) const { return static_cast<std::size_t>(Fnv1a64(text)); }
};
using NodeIndex = std::unordered_map<std::string_view, std::uint32_t, FnvTextHash>;

// What a parse gathers before the tree is checked as a whole.
struct TreeDraft {
    // Filled by ParseSkillTree and moved out to the caller once the checks have passed, so a
    // rejected file leaves the caller's tree as it was.
    SkillTree tree;
    // Kept as text until the last node is read, since a node may require one that comes later in
    // the file or in another branch. ReadNode appends here and to tree.nodes together, which keeps
    // the two lists the same length.
    std::vector<std::vector<std::string>> requiredIds;  // by node
    NodeIndex byId;  // views into the ids of tree.nodes
    bool failed = false;
};

// Records the problem without stopping the parse, so one load can report many faults of a file.
// ParseSkillTree looks at the flag after the requirements are resolved and refuses the tree then.
void Fail(TreeDraft& draft, std::vector<std::string>& problems, std::string line)
{
    problems.push_back(std::move(line));
    draft.failed = true;
}

std::string StringOr(const data::JsonValue& object, std::string_view key, std::string_view fallback)
{
    const data::JsonValue* value = object.Find(key);
    return value != nullptr && value->kind == data::kJsonString ? value->text : std::string(fallback);
}

// A whole number within the bounds, tested before it becomes an integer; an absent
// value or one of another kind reads as the default.
bool ReadWhole(const data::JsonValue& object, std::string_view key, std::int32_t fallback, std::int32_t lower,
               std::int32_t upper, std::int32_t& out)
{
    // `out` is written on every path, the refused one included, so a node with a bad number still
    // holds a usable default while the rest of the file is read. Only a number outside the bounds,
    // or one that is not whole, returns false.
    const data::JsonValue* value = object.Find(key);
    if (value == nullptr || value->kind != data::kJsonNumber) {
        out = fallback;
        return true;
    }
    if (!IsRuleIntegerWithin(*value, lower, upper)) {
        out = fallback;
        return false;
    }
    out = static_cast<std::int32_t>(value->number);
    return true;
}

int FindEffectKey(std::string_view key)
{
    for (int i = 0; i < kSkillEffectCount; ++i) {
        if (kEffectKeys[i] == key) {
            return i;
        }
    }
    return -1;
}

void ReadEffects(const data::JsonValue& node, SkillNode& skill, const std::string& nodePrefix, TreeDraft& draft,
                 std::vector<std::string>& problems)
{
    // The object is required and may not be empty: a node without an effect would take points and
    // give nothing. Faulty entries are reported one by one and the loop goes on, so several wrong
    // names show up in the same load.
    const data::JsonValue* effects = node.Find("effects");
    if (effects == nullptr || effects->kind != data::kJsonObject) {
        Fail(draft, problems, nodePrefix + ": 'effects' debe ser un objeto {\"health\": 0.01}");
        return;
    }
    if (effects->keys.size() == 0) {
        Fail(draft, problems, nodePrefix + ": sin efectos");
        return;
    }
    for (std::size_t i = 0; i < effects->keys.size(); ++i) {
        const std::string& key = effects->keys[i];
        const data::JsonValue& value = effects->values[i];
        const int slot = FindEffectKey(key);
        if (slot < 0) {
            // The range test is written as a negated "inside", so a NaN, which fails every
            // comparison, is refused as well. Zero is refused and 1 is accepted.
            Fail(draft, problems, nodePrefix + ": el efecto '" + key + "' no existe");
        } else if (value.kind != data::kJsonNumber || !(value.number > 0.0 && value.number <= 1.0)) {
            Fail(draft, problems, nodePrefix + ": el efecto '" + key + "' debe ser un número entre 0 y 1 por rango");
        } else {
            // The value is for one rank; SumSkillEffects multiplies it by the ranks taken. Effects
            // the file leaves out keep the 0 they start with.
            skill.effects[slot] = static_cast<float>(value.number);
        }
    }
}

void ReadNode(const data::JsonValue& node, std::int32_t branch, const std::string& branchPrefix, TreeDraft& draft,
              SkillBranch& owner, std::vector<std::string>& problems)
{
    SkillNode skill;
    // The id is read before the name, which falls back to it, so a node without a name is shown by
    // its id.
    skill.id = StringOr(node, "id", "");
    skill.description = StringOr(node, "description", "");
    skill.name = StringOr(node, "name", skill.id);
    skill.ultimate = node.GetBool("ultimate", false);
    skill.branch = branch;
    if (skill.id.empty()) {
        Fail(draft, problems, branchPrefix + ": un nodo sin 'id'");
        return;
    }
    const std::string nodePrefix = branchPrefix + ", nodo '" + skill.id + "'";
    // A repeated id is dropped before it reaches the lists, so the first node keeps the id and
    // requirements on it still resolve to a single index. The tree is refused anyway through the
    // failed flag.
    if (draft.byId.count(skill.id) != 0) {
        Fail(draft, problems, nodePrefix + ": id repetido");
        return;
    }
    // A bad number marks the draft as failed but the node is still added. Leaving it out would
    // make each node that requires it report a missing id too, hiding the real fault among false
    // ones.
    if (!ReadWhole(node, "maxRank", 1, 1, kSkillMaxRankLimit, skill.maxRank)) {
        Fail(draft, problems,
             nodePrefix + ": 'maxRank' debe ser un entero entre 1 y " + std::to_string(kSkillMaxRankLimit));
    }
    if (!ReadWhole(node, "branchPoints", 0, 0, kSkillBranchPointsLimit, skill.branchPoints)) {
        Fail(draft, problems, nodePrefix + ": 'branchPoints' debe ser un entero entre 0 y 1000");
    }
    ReadEffects(node, skill, nodePrefix, draft, problems);
    std::vector<std::string> required;
    if (const data::JsonValue* requiredList = node.Find("requires")) {
        if (requiredList->kind == data::kJsonArray) {
            for (const data::JsonValue& id : requiredList->values) {
                // An entry that is not a string becomes an empty id. No stored node can have one,
                // since nodes without an id return earlier, so ResolveRequirements reports the
                // entry as a node that does not exist.
                required.push_back(id.kind == data::kJsonString ? id.text : std::string());
            }
        } else {
            Fail(draft, problems, nodePrefix + ": 'requires' debe ser una lista de ids");
        }
    }
    // The index is taken before the push and becomes the node's identity in the branch list, in
    // the requirements and in a hero's rank list. Reordering nodes in a file therefore changes
    // which node each stored rank refers to.
    const auto index = static_cast<std::uint32_t>(draft.tree.nodes.size());
    draft.tree.nodes.push_back(std::move(skill));
    draft.requiredIds.push_back(std::move(required));
    owner.nodeIndices.push_back(index);
    // The view stays valid: the node list was reserved whole, so no id moves.
    draft.byId.emplace(draft.tree.nodes.back().id, index);
}

// Turns required ids into node indices after all branches are read. Unknown ids and
// self-requirements are reported and not stored, so the later walks can index nodes and marks
// without a bounds check. An id listed twice is stored twice, which does no harm:
// FindOpenableNodes counts it twice and also releases it twice.
void ResolveRequirements(TreeDraft& draft, std::string_view prefix, std::vector<std::string>& problems)
{
    for (std::size_t i = 0; i < draft.tree.nodes.size(); ++i) {
        SkillNode& node = draft.tree.nodes[i];
        for (const std::string& id : draft.requiredIds[i]) {
            const auto found = draft.byId.find(id);
            if (found == draft.byId.end()) {
                Fail(draft, problems,
                     std::string(prefix) + ": el nodo '" + node.id + "' pide '" + id + "', que no existe");
            } else if (found->second == i) {
                Fail(draft, problems, std::string(prefix) + ": el nodo '" + node.id + "' se pide a sí mismo");
            } else {
                node.requirements.push_back(found->second);
            }
        }
    }
}

// Depth-first walk over the requirements with an explicit stack, since a large
// pack can chain tens of thousands of nodes. Reports the first cycle found.
bool FindRequirementCycle(const SkillTree& tree, std::string_view prefix, std::vector<std::string>& problems)
{
    // kOnPath means the node is on the chain being followed, so meeting it again closes a cycle.
    // kDone means everything below it was walked without finding one, so a node shared by several
    // chains is walked only once and the cost stays linear.
    enum Mark : std::uint8_t { kUnvisited, kOnPath, kDone };
    struct Frame {
        std::uint32_t node;
        std::size_t next;  // the next requirement to follow
    };
    std::vector<Mark> marks(tree.nodes.size(), kUnvisited);
    std::vector<Frame> path;
    for (std::uint32_t start = 0; start < tree.nodes.size(); ++start) {
        if (marks[start] != kUnvisited) {
            continue;
        }
        marks[start] = kOnPath;
        path.push_back({start, 0});
        while (!path.empty()) {
            Frame& top = path.back();
            const std::vector<std::uint32_t>& requirements = tree.nodes[top.node].requirements;
            if (top.next == requirements.size()) {
                marks[top.node] = kDone;
                path.pop_back();
                continue;
            }
            // The index is copied and the position advanced before anything is pushed, because
            // push_back may move the frames and leave `top` dangling. On return to this frame the
            // walk goes on with the following requirement.
            const std::uint32_t required = requirements[top.next++];
            if (marks[required] == kUnvisited) {
                marks[required] = kOnPath;
                path.push_back({required, 0});
            } else if (marks[required] == kOnPath) {
                std::string line = std::string(prefix) + ": ciclo de requisitos: ";
                // The message starts at the repeated node, not at the start of the walk. If x
                // requires a, a requires b and b requires a, the path is x, a, b and the line
                // reads "a -> b -> a", without x, which is not part of the cycle.
                auto entry = std::find_if(path.begin(), path.end(),
                                          [required](const Frame& frame) { return frame.node == required; });
                for (; entry != path.end(); ++entry) {
                    line += tree.nodes[entry->node].id;
                    line += " -> ";
                }
                line += tree.nodes[required].id;
                problems.push_back(std::move(line));
                return true;
            }
        }
    }
    return false;
}

// Which nodes can ever open. The rule (all requirements openable, and the other
// openable nodes of the branch offer at least branchPoints ranks) only grows with
// the open set, so a work list reaches the same set as repeated passes in index
// order, in linear time for long chains.
std::vector<bool> FindOpenableNodes(const SkillTree& tree)
{
    // Counts each opened node at its full maxRank, the most a player could put there. Say one
    // branch has A (3 ranks, needs 0), B (2 ranks, needs 3) and C (1 rank, needs 6), with no
    // requirements. A opens and gives 3, which lets B in and makes 5, so C never opens and
    // ParseSkillTree rejects the tree.
    const std::size_t count = tree.nodes.size();
    std::vector<bool> openable(count, false);
    // Requirements not yet open, by node. A node is offered when its count reaches 0, which
    // happens once, so it cannot enter the ready list twice and add its ranks twice.
    std::vector<std::size_t> pending(count, 0);
    std::vector<std::vector<std::uint32_t>> dependents(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        pending[i] = tree.nodes[i].requirements.size();
        for (std::uint32_t required : tree.nodes[i].requirements) {
            dependents[required].push_back(i);
        }
    }
    using Waiting = std::pair<std::int32_t, std::uint32_t>;  // branchPoints, node
    // One heap per branch with the smallest branchPoints on top. When the top node still needs
    // more than the branch has, so do all those below it, and the release loop can stop there.
    std::vector<std::priority_queue<Waiting, std::vector<Waiting>, std::greater<>>> waiting(tree.branches.size());
    std::vector<std::int64_t> branchRanks(tree.branches.size(), 0);
    std::vector<std::uint32_t> ready;

    // Called only for nodes whose requirements are all open. The node's own ranks are not in
    // branchRanks yet, so the comparison counts only other nodes, as OtherBranchRanks does for a
    // real hero.
    const auto offer = [&](std::uint32_t node) {
        const std::int32_t branch = tree.nodes[node].branch;
        if (branchRanks[branch] >= tree.nodes[node].branchPoints) {
            ready.push_back(node);
        } else {
            waiting[branch].push({tree.nodes[node].branchPoints, node});
        }
    };
    for (std::uint32_t i = 0; i < count; ++i) {
        if (pending[i] == 0) {
            offer(i);
        }
    }
    while (!ready.empty()) {
        const std::uint32_t node = ready.back();
        ready.pop_back();
        openable[node] = true;
        const std::int32_t branch = tree.nodes[node].branch;
        // The ranks are added before the heap is checked, so nodes waiting for exactly this sum
        // are released now. Dependents come afterwards and are measured against the new sum as
        // well.
        branchRanks[branch] += tree.nodes[node].maxRank;
        while (!waiting[branch].empty() && waiting[branch].top().first <= branchRanks[branch]) {
            ready.push_back(waiting[branch].top().second);
            waiting[branch].pop();
        }
        for (std::uint32_t dependent : dependents[node]) {
            if (--pending[dependent] == 0) {
                offer(dependent);
            }
        }
    }
    return openable;
}

}  // namespace

// Checks run from local to global: fields, then requirement ids, then cycles, then whether each
// node can open. Each stage relies on the one before it, so a draft that has failed skips the
// later ones. Without a race or a list of branches there is nothing to gather, and those two
// faults return at once.
bool ParseSkillTree(const data::JsonValue& document, SkillTree& tree, std::string_view prefix,
                    std::vector<std::string>& problems)
{
    TreeDraft draft;
    draft.tree.race = StringOr(document, "race", "");
    if (draft.tree.race.empty()) {
        problems.push_back(std::string(prefix) + ": falta 'race' (la raza del árbol)");
        return false;
    }
    const data::JsonValue* branches = document.Find("branches");
    if (branches == nullptr || branches->kind != data::kJsonArray || branches->values.size() == 0) {
        problems.push_back(std::string(prefix) + ": 'branches' debe ser una lista de ramas");
        return false;
    }
    std::size_t nodeCount = 0;
    for (const data::JsonValue& branch : branches->values) {
        const data::JsonValue* nodes = branch.Find("nodes");
        // Counts the nodes of branches that are refused later too, so the number may be too high
        // but never too low. That is enough for the reserve, which must prevent any reallocation
        // while byId holds views into the ids.
        nodeCount += nodes != nullptr && nodes->kind == data::kJsonArray ? nodes->values.size() : 0;
    }
    // Reserved up front, so the ids the index views never move.
    draft.tree.nodes.reserve(nodeCount);
    draft.byId.reserve(nodeCount);

    for (std::size_t p = 0; p < branches->values.size(); ++p) {
        const data::JsonValue& element = branches->values[p];
        SkillBranch branch;
        branch.id = StringOr(element, "id", "");
        branch.name = StringOr(element, "name", branch.id);
        branch.role = StringOr(element, "role", "");
        const data::JsonValue* nodes = element.Find("nodes");
        if (branch.id.empty() || nodes == nullptr || nodes->kind != data::kJsonArray) {
            Fail(draft, problems, std::string(prefix) + ": rama " + std::to_string(p) + " sin 'id' o sin lista 'nodes'");
            // A refused branch takes no index, because branchIndex comes from the branches stored
            // so far and not from `p`. This keeps SkillNode::branch a valid position in
            // tree.branches.
            continue;
        }
        const std::string branchPrefix = std::string(prefix) + ": rama '" + branch.id + "'";
        const auto branchIndex = static_cast<std::int32_t>(draft.tree.branches.size());
        for (const data::JsonValue& node : nodes->values) {
            ReadNode(node, branchIndex, branchPrefix, draft, branch, problems);
        }
        draft.tree.branches.push_back(std::move(branch));
    }
    ResolveRequirements(draft, prefix, problems);
    // The cycle search comes before the openable test because nodes in a cycle could never open
    // either. Reporting the cycle itself names the chain to break, where the later test would only
    // list its nodes.
    if (draft.failed || FindRequirementCycle(draft.tree, prefix, problems)) {
        return false;
    }
    const std::vector<bool> openable = FindOpenableNodes(draft.tree);
    bool allOpen = true;
    for (std::size_t i = 0; i < draft.tree.nodes.size(); ++i) {
        if (!openable[i]) {
            allOpen = false;
            problems.push_back(std::string(prefix) + ": el nodo '" + draft.tree.nodes[i].id +
                               "' nunca se puede abrir (pide " + std::to_string(draft.tree.nodes[i].branchPoints) +
                               " puntos en su rama o requisitos que no se alcanzan)");
        }
    }
    if (!allOpen) {
        return false;
    }
    tree = std::move(draft.tree);
    return true;
}

void LoadSkillTrees(std::vector<SkillTree>& trees, const std::string& skillsFolder,
                    std::vector<std::string>& problems)
{
    // Emptied even when the folder holds no files, so trees from an earlier load do not stay. Each
    // file stands alone: one that is refused adds its lines and the loop moves on to the next.
    trees.clear();
    for (const std::string& path : ListFiles(skillsFolder, "*.json")) {
        const std::string prefix = "habilidades " + std::string(ProblemFileName(path));
        data::JsonValue root;
        data::JsonError error;
        const RuleFileRead read = ReadRuleFile(path, root, error);
        if (read == RuleFileRead::kMissing) {
            // A file that was listed but is gone by the time it is read is skipped without a line.
            continue;
        }
        if (read == RuleFileRead::kUnreadable) {
            problems.push_back(prefix + ": no se pudo leer");
            continue;
        }
        if (read == RuleFileRead::kUnparsable) {
            problems.push_back(FormatRuleParseProblem(prefix, error, ""));
            continue;
        }
        SkillTree tree;
        if (!ParseSkillTree(root, tree, prefix, problems)) {
            problems.push_back(prefix + ": árbol rechazado; esa raza queda sin habilidades hasta que se corrija");
            continue;
        }
        // Tested after the parse, so a rejected file does not claim its race. If the first file
        // for a race is faulty and the second is sound, the second one is used.
        if (FindSkillTree(trees, tree.race) != nullptr) {
            problems.push_back(prefix + ": la raza '" + tree.race + "' ya tenía un árbol; se ignora este");
            continue;
        }
        trees.push_back(std::move(tree));
    }
}

}  // namespace game
