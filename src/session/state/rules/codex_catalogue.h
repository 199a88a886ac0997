#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/goals.h"

// The codex: six categories of things the player can meet, each with the journal counter
// kinds that mark an entry as found. Built once per session from the loaded content.

namespace game {

struct CropBook;
struct FishingSet;
struct ItemRegistry;
struct MiningRules;
struct RecipeBook;

inline constexpr std::size_t kCodexCategoryCount = 6;
using CodexCatalogue = std::array<CodexCategory, kCodexCategoryCount>;

// What the bestiary reads of one creature species.
struct CodexSpecies {
    std::string_view id;
    std::string_view name;
    bool villager = false;  // villagers stay out of the bestiary
};

// Appends the item (its id and display name) to the category unless an entry of that id is
// already there; an item outside the registry adds nothing.
void AddCodexEntry(CodexCategory& category, const ItemRegistry& items, std::uint16_t item);

// Bestiario (every species but villagers), Minerales (the item of each block with a mining
// grade), Herbario (crop harvests), Peces, Biomas (the 40 biomes) and Forja (the outputs of
// recipes whose item exists and whose count is not 0).
CodexCatalogue BuildCodexCatalogue(std::span<const CodexSpecies> species, const ItemRegistry& items,
                                   const MiningRules& mining, const CropBook& crops, const FishingSet& fishing,
                                   const RecipeBook& recipes);

}  // namespace game
