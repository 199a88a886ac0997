// The skill tree of the character's race, as the skills screen and the player refresh find
// it, and the skill points the character's levels have earned.
#pragma once

#include <cstdint>
#include <string>

struct AppContext;
struct Character;
struct SessionCharacter;
namespace game {
struct SkillTree;
struct XpRules;
}  // namespace game

// The race id of the character's race row (race 0 when out of range), else the hero's own text.
std::string RaceIdOf(const AppContext& app, const SessionCharacter& character);
// The tree of that race; null when the race has none.
const game::SkillTree* SessionSkillTree(const AppContext& app, const SessionCharacter& character);
