// The ids the editor's pickers offer, gathered from the game's data and from the pack being
// edited (the pack's own first), and the ids new elements get so that they never clash.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_document.h"
#include "mods/mod_info.h"

namespace mods {

// One id a picker offers.
struct PickEntry {
    std::string id;
    std::string label;    // the definition's "name" when it is a string, else the id
    bool inPack = false;  // the id is also the id of one of the pack's own elements
};

// One gathering. Each list of definitions holds the pack's entries first, then the rest, each
// group by label in UTF-8 byte order (equal labels in id order).
struct PickLists {
    std::vector<PickEntry> items;
    std::vector<PickEntry> creatures;  // mobs, factions and villagers
    std::vector<PickEntry> bosses;     // the creatures whose object has a "boss" member
    std::vector<PickEntry> hordes;
    std::vector<PickEntry> races;
    std::vector<PickEntry> blocks;         // the world's block names but "air" and "water", by id
    std::vector<std::string> packItemIds;  // the ids of the `items` entries in the pack, in `items` order
};

// Picks keyed by id, ordered byte by byte.
using PickMap = std::map<std::string, PickEntry>;

// Reads the item, creature, horde and race files of the game's data folder, then of the pack's
// "mods" folder (a later definition of an id replaces the earlier one). Reads files only and
// reports nothing: files that do not read, or hold another shape, are skipped.
PickLists CollectPickIds(const std::string& gameDataFolder, const ModInfo& pack);

// Adds one definition to a map: skipped without a non-empty string "id"; an id already there
// is overwritten with the new label and pack mark.
void AddPick(PickMap& picks, const data::JsonNode& definition, const std::set<std::string>& packIds);
// The map's entries, the pack's first, each group by label in UTF-8 byte order, ties in id order.
std::vector<PickEntry> SortedPicks(const PickMap& picks);

// The ids already taken: those of the items, creatures, hordes and races lists and of every
// element of the pack (so recipe and dungeon ids are taken only when the pack holds them).
std::set<std::string> UsedIds(const ModInfo& pack, const PickLists& picks);

// The pack id, "_" and the name made an id (the fallback word when that gives nothing), cut to
// 44 characters without a trailing "_"; numbered "_2", "_3", ... while the id is taken.
std::string MakeUniqueId(const ModInfo& pack, const PickLists& picks, const std::string& name,
                         std::string_view fallbackWord);

}  // namespace mods
