#include "rules/skill_trees.h"

namespace game {

void LoadSkillTrees(std::vector<SkillTree>&, const std::string&, std::vector<std::string>&) {}

}  // namespace game
