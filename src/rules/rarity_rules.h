#pragma once

#include <string>
#include <vector>

// The rarities and affixes items are rolled with. Least form for start-up: the
// record exists with no rules in it and its loader reads nothing yet.
namespace game {

struct RarityRules {};

// Resets the rules to their defaults, then reads `path` (equipment/rarity.json);
// problems are appended. Least form: loads nothing.
void LoadRarityRules(const std::string& path, RarityRules& rules, std::vector<std::string>& problems);

}  // namespace game
