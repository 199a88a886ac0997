#include "rules/combat_rules.h"

namespace game {

void LoadCombatRules(const std::string&, CombatRules&, std::vector<std::string>&) {}

}  // namespace game
