#pragma once

#include <string>

#include "render/screen_kit.h"

namespace game {
struct ItemRegistry;
struct RaceTable;
struct XpRules;
}  // namespace game
struct ModelAssets;

namespace screens {

struct HeroesResult {
    bool charactersChanged = false;  // a hero was created, edited or deleted
    bool heroChosen = false;         // the player picked a hero
    std::string name;                // the hero to play, or empty
};

// The heroes screen: create, choose and edit heroes. Least form: the screen
// comes with later work, so it returns at once with nothing changed.
HeroesResult RunHeroesScreen(const ScreenKit& kit, ModelAssets& models, const game::ItemRegistry& registry,
                             const game::XpRules& xpRules, const std::string& charactersFolder,
                             const std::string& dataFolder, const std::string& heroName,
                             const game::RaceTable& races, const std::string& notice);

}  // namespace screens
