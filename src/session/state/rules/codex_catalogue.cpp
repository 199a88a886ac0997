/*
 * Builds the codex from the loaded content: the category titles and counter kinds come from a
 * fixed table, then one pass per content source fills the entries. Entries taken from items go
 * through AddCodexEntry, which resolves the id in the registry; species and biomes bring their own
 * id and name. Both ways end in AddEntry, which keeps ids unique within a category.
 */
#include "session/state/rules/codex_catalogue.h"

#include <algorithm>

#include "content/biome_names.h"
#include "content/farming.h"
#include "content/fishing_set.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "rules/biome_table.h"
#include "rules/mining_rules.h"

namespace game {

namespace {

struct CategoryRow {
    std::string_view title;
    std::array<std::string_view, 2> counterKinds;
};

// The rows stand in the order of CategoryIndex below, which is how the filling passes reach their
// category; moving a row without its enumerator would put entries under the wrong title. An empty
// kind marks an unused slot.
constexpr std::array<CategoryRow, kCodexCategoryCount> kCategories = {{
    {"Bestiario", {"kill", "tame"}},
    {"Minerales", {"obtain", ""}},
    {"Herbario", {"obtain", ""}},
    {"Peces", {"fish", ""}},
    {"Biomas", {"biome", ""}},
    {"Forja", {"craft", ""}},
}};

enum CategoryIndex : std::size_t { kBestiary, kMinerals, kHerbarium, kFish, kBiomes, kForge };

constexpr std::size_t kBlockIds = 256;

void AddEntry(CodexCategory& category, std::string_view id, std::string_view name)
{
    // The first entry of an id wins and later ones are dropped: two recipes that make the same
    // item give a single Forja entry.
    const bool present = std::any_of(category.entries.begin(), category.entries.end(),
                                     [&](const CodexEntry& entry) { return entry.id == id; });
    if (!present) {
        // Id and name are copied into strings, so the catalogue does not depend on the species
        // table or the registry afterwards.
        category.entries.push_back({std::string(id), std::string(name)});
    }
}

}  // namespace

void AddCodexEntry(CodexCategory& category, const ItemRegistry& items, std::uint16_t item)
{
    if (const ItemDefinition* definition = items.Get(item)) {
        AddEntry(category, definition->id, definition->name);
    }
}

CodexCatalogue BuildCodexCatalogue(std::span<const CodexSpecies> species, const ItemRegistry& items,
                                   const MiningRules& mining, const CropBook& crops, const FishingSet& fishing,
                                   const RecipeBook& recipes)
{
    CodexCatalogue codex;
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        codex[i].name = std::string(kCategories[i].title);
        for (std::string_view kind : kCategories[i].counterKinds) {
            // Unused slots are left out, so Bestiario gets two events and Minerales one.
            if (!kind.empty()) {
                codex[i].events.emplace_back(kind);
            }
        }
    }
    for (const CodexSpecies& one : species) {
        if (!one.villager) {
            AddEntry(codex[kBestiary], one.id, one.name);
        }
    }
    for (std::size_t block = 0; block < kBlockIds; ++block) {
        if (mining.grade[block] > 0) {
            AddCodexEntry(codex[kMinerals], items, items.ItemForBlock(static_cast<std::uint32_t>(block)));
        }
    }
    for (const CropDefinition& crop : crops.crops) {
        AddCodexEntry(codex[kHerbarium], items, crop.produceItem);
    }
    for (const FishDefinition& fish : fishing.fish) {
        AddCodexEntry(codex[kFish], items, fish.item);
    }
    for (int biome = 0; biome < kBiomeCount; ++biome) {
        const auto id = static_cast<std::uint8_t>(biome);
        AddEntry(codex[kBiomes], BiomeIdName(id), BiomeDisplayName(id));
    }
    for (const Recipe& recipe : recipes.recipes) {
        if (recipe.count != 0) {
            AddCodexEntry(codex[kForge], items, recipe.result);
        }
    }
    return codex;
}

}  // namespace game
