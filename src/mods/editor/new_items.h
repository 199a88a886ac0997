// New items from the add menu's three templates, with the recipe that makes a weapon or a
// food, and new recipes. Entries are appended to the pack's shared items and recipes files.
#pragma once

#include <cstdint>
#include <string>

#include "mods/editor/element_list.h"
#include "mods/editor/pick_ids.h"
#include "mods/mod_info.h"

namespace mods {

enum class ItemTemplate : std::uint8_t { Weapon = 0, Food = 1, Material = 2 };

// Appends an item named `name` (and for a weapon or a food its recipe, after the item). True:
// `element` describes the new item. False: `error` holds the reason; when only the recipe
// failed the item stays written and `element` already describes it.
bool NewItem(const ModInfo& pack, const PickLists& picks, ItemTemplate itemTemplate, const std::string& name,
             Element& element, std::string& error);

// Appends a workbench recipe making the pack's first item (else "stick"), id <pack>_receta[_n].
bool NewRecipe(const ModInfo& pack, const PickLists& picks, Element& element, std::string& error);

// The model a new weapon shows: the pack's first .vox under "models" whose name, lower-cased,
// is a valid model name (written lower-case); "items/short_sword_iron" when none is.
std::string NewWeaponModel(const ModInfo& pack);

}  // namespace mods
