// Loading every definition file of one folder of the data folder into a species list.
#pragma once

#include <string>
#include <vector>

#include "models/definitions/creature_species.h"

struct ModelLibrary;

namespace game {

struct ItemRegistry;

// Appends the records of the folder's "*.json" files, in path order, to `list`; records
// already in it stay and take part in the duplicate test (the first id wins). Each
// problem is one line that starts with the file's name. A missing folder adds nothing.
void LoadCreatureFolder(std::vector<CreatureSpecies>& list, const std::string& folder, ModelLibrary& library,
                        std::vector<std::string>& problems, const ItemRegistry* items);

}  // namespace game
