// The climate tuning of a session: the desert, lightning strikes and the seasons, each a
// built-in default that world/climate.json may override key by key. The lists hold ids
// as written; nothing here looks them up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct ClimateRules {
    float sandSprintCost = 2.0f;
    std::vector<std::string> sandProofItems;
    std::vector<std::string> sandMounts = {"camel", "armored_camel", "sand_basilisk"};
    float boltSeconds = 9.0f;
    float boltRadius = 22.0f;
    float boltHit = 2.5f;
    float boltDamage = 0.25f;
    float boltMetalChance = 0.06f;
    std::int32_t boltBurnLeaves = 6;
    std::vector<std::string> metalWords = {"iron", "steel",  "copper",   "bronze", "silver", "gold",  "mithril",
                                           "titanium", "lead", "tin", "cobalt", "adamant", "plate", "chain"};
    float winterStaminaRegen = 0.5f;
    float campfireRadius = 6.0f;
    float warmIceResist = 0.08f;
    std::vector<std::string> warmItems = {"winter_vigor_pendant", "leather_chest", "leather_helmet", "leather_legs",
                                          "leather_boots"};
    float springBabyChance = 0.3f;
    float springWildFinds = 2.0f;
    float summerNightSight = 1.4f;
    float autumnMushroomChance = 0.12f;
    std::vector<std::string> mushrooms = {"mushroom_brown", "mushroom_red"};  // block names
    float autumnGlide = 0.15f;
};

// Overrides the fields that the file at `path` (the data folder's world/climate.json) sets.
// A bad key keeps its value and adds one line; an unreadable file changes nothing silently.
void LoadClimateRules(const std::string& path, ClimateRules& rules, std::vector<std::string>& problems);

}  // namespace game

// Sets every field of `rules` to its default, the default lists included.
void InitClimateRules(game::ClimateRules& rules);
