#pragma once

#include <string>
#include <vector>

// The experience rules. Least form for start-up: the record exists and its
// loader reads nothing yet.
namespace game {

struct XpRules {};

// Fills the defaults, then reads `path` (progression/xp.json); problems are appended.
// Least form: loads nothing.
void LoadXpRules(const std::string& path, XpRules& rules, std::vector<std::string>& problems);

}  // namespace game
