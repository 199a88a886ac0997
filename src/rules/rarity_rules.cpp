#include "rules/rarity_rules.h"

namespace game {

void LoadRarityRules(const std::string&, RarityRules& rules, std::vector<std::string>&)
{
    rules = RarityRules{};
}

}  // namespace game
