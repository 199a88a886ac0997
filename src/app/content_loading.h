// Start-up's loading of the game's content: the data files into the records main owns for the whole
// run, then the models and their device meshes, each step moving the loading bar.
#pragma once

#include <string>
#include <vector>

#include "content/farming.h"
#include "content/fishing_set.h"
#include "content/furniture_catalog.h"
#include "content/furniture_items.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "dungeons/world_generation_content.h"
#include "rules/combat_rules.h"
#include "rules/race_traits.h"
#include "rules/rarity_rules.h"
#include "rules/skill_trees.h"
#include "rules/xp_rules.h"

class IRenderDevice;
struct ModelAssets;
struct StartupProgress;

// The content records `main` owns for the whole run, each at its defaults
// until its loader fills it.
struct ContentRecords {
    game::ItemRegistry items;
    game::RecipeBook recipes;
    game::FurnitureCatalog furniture;
    game::CombatRules combatRules;
    game::XpRules xpRules;
    game::RaceTable races;
    std::vector<game::SkillTree> skillTrees;
    game::CropBook farming;
    game::FishingSet fishing;
    game::RarityRules rarity;
    // What every World's generator is built from (BindWorldGeneration).
    WorldGenerationContent worldGeneration;
};

// The loading step "Leyendo los datos": items, rarity, recipes, furniture,
// farming, fishing, combat rules, experience, races and skill trees from the
// data folder in that order, the problems of the movement rules, then those of
// the world-generation settings, the prefab structures, dungeon definitions and danger
// settings the generators read (kept in `worldGeneration`) and of the colossal
// structures. Problems are appended.
void LoadGameData(ContentRecords& content, const std::string& dataFolder, StartupProgress& progress,
                  std::vector<std::string>& problems);

// The steps "Cargando modelos y criaturas", "Preparando los modelos" and
// "Listo": the models and their companions, the furniture and item models,
// then the models' device meshes.
void LoadModels(ModelAssets& models, const ContentRecords& content, const std::string& dataFolder,
                IRenderDevice& device, StartupProgress& progress, std::vector<std::string>& problems);
