#pragma once

#include <string>
#include <vector>

// Every item definition by 16-bit id. This is the least form the start-up
// needs: the registry exists and counts its definitions; the item files are
// read by later work.
namespace game {

struct RarityRules;

struct ItemRegistry {
    // The rarity rules the items are rolled with; set by start-up right after
    // the rarity file is read. Not owned.
    const RarityRules* rarity = nullptr;

    int Count() const { return 0; }
};

// Reads every item file of `itemsFolder` into the registry; problems are
// appended, never a failure to the caller. Least form: loads nothing.
void LoadItemDefinitions(ItemRegistry& registry, const std::string& itemsFolder, std::vector<std::string>& problems);

}  // namespace game
