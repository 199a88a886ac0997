// New hordes and dungeons from their templates, each written as a file of its own named after
// its new id; and the new-id rule for elements that get a file of their own.
#pragma once

#include <string>
#include <string_view>

#include "mods/editor/element_list.h"
#include "mods/editor/pick_ids.h"
#include "mods/mod_info.h"

namespace mods {

// True: the file is written and `element` describes it. False: `error` holds the reason and
// `element` is untouched.
bool NewHorde(const ModInfo& pack, const PickLists& picks, const std::string& name, Element& element,
              std::string& error);
bool NewDungeon(const ModInfo& pack, const PickLists& picks, const std::string& name, Element& element,
                std::string& error);

// MakeUniqueId for an element written as `folder`/<id>.json: an id whose file already stands
// in the pack (a broken file, say, whose id is not listed) counts as taken too, so no file of
// the player's is ever written over.
std::string MakeUniqueFileId(const ModInfo& pack, const PickLists& picks, const std::string& name,
                             std::string_view fallbackWord, std::string_view folder);

}  // namespace mods
