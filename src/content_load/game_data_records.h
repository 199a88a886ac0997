// The records the first steps of every content load fill: items, rarity, recipes, furniture,
// farming, fishing, combat and experience rules, race traits and skill trees. Start-up keeps
// them for the whole run; the full content load keeps them in its ContentSet.
#pragma once

#include <vector>

#include "content/farming.h"
#include "content/fishing_set.h"
#include "content/furniture_catalog.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "rules/combat_rules.h"
#include "rules/race_traits.h"
#include "rules/rarity_rules.h"
#include "rules/skill_trees.h"
#include "rules/xp_rules.h"

// Each record at its defaults until its step runs. The item registry points at `rarity`
// once the rarity step has run, so the record stays where it was built.
struct GameDataRecords {
    game::RarityRules rarity;
    game::ItemRegistry items;
    game::RecipeBook recipes;
    game::FurnitureCatalog furniture;
    game::CropBook farming;
    game::FishingSet fishing;
    game::CombatRules combatRules;
    game::XpRules xpRules;
    game::RaceTable races;
    std::vector<game::SkillTree> skillTrees;

    GameDataRecords() = default;
    GameDataRecords(const GameDataRecords&) = delete;
    GameDataRecords& operator=(const GameDataRecords&) = delete;
};
