// New creatures and races made as copies of an existing one (of the game or of the pack): the
// copy keeps its source's look and numbers under a new id and drops what made the source
// unique. A race copy brings its own copies of its parts' models and of its skill tree.
#pragma once

#include <string>

#include "mods/editor/element_list.h"
#include "mods/editor/pick_ids.h"
#include "mods/mod_info.h"

namespace mods {

// Each writes the copy of the creature or race `sourceId` into the pack under an id made from
// `name` and fills `element` with it; false with `error` (interface language) when nothing
// could be made. `gameDataFolder` is the game's own data folder ("mods").
bool NewCreature(const std::string& gameDataFolder, const ModInfo& pack, const PickLists& picks,
                 const std::string& sourceId, const std::string& name, Element& element, std::string& error);
bool NewRace(const std::string& gameDataFolder, const ModInfo& pack, const PickLists& picks,
             const std::string& sourceId, const std::string& name, Element& element, std::string& error);

}  // namespace mods
