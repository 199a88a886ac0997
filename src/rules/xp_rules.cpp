#include "rules/xp_rules.h"

namespace game {

void LoadXpRules(const std::string&, XpRules& rules, std::vector<std::string>&)
{
    rules = XpRules{};
}

}  // namespace game
