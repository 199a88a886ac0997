// The races' skill trees, one file per tree in the `skills` folder, each
// validated as a whole; and the questions asked of a hero's rank list (one rank
// per node of the tree, by node index, 0 = not taken).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_value.h"

namespace game {

enum SkillEffect : std::uint8_t {
    kSkillHealth = 0,
    kSkillArmor,
    kSkillRegen,
    kSkillDamage,
    kSkillMeleeDamage,
    kSkillRangedDamage,
    kSkillSpellDamage,
    kSkillAttackSpeed,
    kSkillSpeed,
    kSkillJump,
    kSkillSwim,
    kSkillXp,
    kSkillFallResist,
};
inline constexpr int kSkillEffectCount = 13;
using SkillEffects = std::array<float, kSkillEffectCount>;

inline constexpr std::int32_t kSkillMaxRankLimit = 100;
inline constexpr std::int32_t kSkillBranchPointsLimit = 1000;

struct SkillBranch {
    std::string id;
    std::string name;
    std::string role;
    std::vector<std::uint32_t> nodeIndices;
};

struct SkillNode {
    std::string id;
    std::string name;
    std::string description;
    std::int32_t branch = 0;
    std::int32_t maxRank = 1;
    std::int32_t branchPoints = 0;  // points spent on other nodes of the branch before the first rank
    std::vector<std::uint32_t> requirements;  // node indices that need rank 1 first
    SkillEffects effects{};  // per rank, by SkillEffect
    bool ultimate = false;
};

struct SkillTree {
    std::string race;
    std::vector<SkillBranch> branches;
    std::vector<SkillNode> nodes;  // every branch's nodes in file order; the index is the node's identity
};

// Reads every "*.json" of `skillsFolder` (sorted) into `trees` anew, at most one
// tree per race (the file that sorts first); problems are appended.
void LoadSkillTrees(std::vector<SkillTree>& trees, const std::string& skillsFolder,
                    std::vector<std::string>& problems);
// Parses one document; on true the tree was moved into `tree`, on false `tree` is
// unchanged and at least one line was appended.
bool ParseSkillTree(const data::JsonValue& document, SkillTree& tree, std::string_view prefix,
                    std::vector<std::string>& problems);

const SkillTree* FindSkillTree(const std::vector<SkillTree>& trees, std::string_view race);
std::int32_t FindSkillNode(const SkillTree& tree, std::string_view id);  // -1 when none

// Ranks outside the list count 0 everywhere below.
std::uint32_t SpentSkillPoints(const std::vector<std::int32_t>& ranks);
// Every required node has a rank and the rest of its branch holds its branch points; the
// skills screen lowers a rank only while each ranked node stays open.
bool IsSkillNodeOpen(const SkillTree& tree, const std::vector<std::int32_t>& ranks, std::uint32_t node);

enum SkillRaiseCode : std::uint8_t {
    kSkillRaiseOk = 0,
    kSkillRaiseMaxed = 1,  // also a node index outside the tree
    kSkillRaiseNeedsRequirement = 2,
    kSkillRaiseNeedsBranchPoints = 3,
    kSkillRaiseNoPoint = 4,
};
// Whether one more rank may go on the node, tested in the code order below; the skills
// screen raises and colours its nodes by it.
std::uint8_t CanRaiseSkillNode(const SkillTree& tree, const std::vector<std::int32_t>& ranks, std::uint32_t node,
                               std::uint32_t pointsAvailable);
bool IsSkillDistributionValid(const SkillTree& tree, const std::vector<std::int32_t>& ranks,
                              std::uint32_t pointsAvailable);
SkillEffects SumSkillEffects(const SkillTree& tree, const std::vector<std::int32_t>& ranks);

}  // namespace game
