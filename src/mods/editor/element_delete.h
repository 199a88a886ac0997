// Deleting one element of a pack with what exists only for it: its English texts, an item's
// recipes, a race's skill trees and models. Only files inside the pack's "mods" folder change.
#pragma once

#include <string>

#include "mods/editor/element_list.h"
#include "mods/mod_info.h"

namespace mods {

// Deletes the element (its id is never empty: the editor offers deletion only on an element
// it opened). Refused, with a message, when the pack has no "mods" folder or when another
// element of the pack names this one (an ingredient or loot item, a horde's creature, a
// dungeon's boss or faction). On a failed write or delete the message is left as it was.
bool DeleteElement(const ModInfo& pack, const Element& element, std::string& message);

// Remove from one item or recipe file (relative to the pack's "mods" folder) every entry whose
// first "id" (or "result") is the element's id; a file left empty is deleted. A missing file
// is nothing to remove; a file that does not read gives "<file>: <reason>".
bool RemoveEntriesById(const ModInfo& pack, const std::string& relativeFile, const Element& element,
                       std::string& message);
bool RemoveRecipesMaking(const ModInfo& pack, const std::string& relativeFile, const Element& element,
                         std::string& message);

// The id of the first other element of the pack that names the element, empty when none
// does. An item's own recipes (those whose "result" is its id) do not count: they go with it.
std::string FindElementUser(const ModInfo& pack, const Element& element);

}  // namespace mods
