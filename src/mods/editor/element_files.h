// Reading one element of a pack for editing and writing it back with its English texts, and the
// file operations the creators of new elements write with. Every file goes through the atomic
// document save, so it is whole or unchanged.
#pragma once

#include <string>
#include <string_view>

#include "core/json_document.h"
#include "mods/editor/element_list.h"
#include "mods/mod_info.h"

namespace mods {

// The first entry of the document whose first "id" member is a string equal to the id, or null.
data::JsonNode* FindEntryById(data::JsonNode& document, std::string_view id);
const data::JsonNode* FindEntryById(const data::JsonNode& document, std::string_view id);

// Fills the element's object (a copy of its entry, or of its whole file) and its English texts
// (an object with at most "name" and "description"). False with the error text when it cannot.
bool LoadElement(const ModInfo& mod, const Element& element, data::JsonNode& object, data::JsonNode& english,
                 std::string& error);
// Writes the edited object into the element's file, then its English entry (only non-empty
// "name" and "description"; none left: the translation file goes). False with the error text.
bool SaveElement(const ModInfo& mod, const Element& element, const data::JsonNode& object,
                 const data::JsonNode& english, std::string& error);

// The relative file a new entry of the kind folder ("items" or "recipes") goes into:
// folder/<pack id>.json when it exists, else the pack's first file of that folder, else that name.
std::string AppendTargetFile(const ModInfo& mod, std::string_view folder);
// Appends a copy of the entry to the relative file's array (made when missing). Nothing is
// written when the file exists but does not read.
bool AppendElementJson(const ModInfo& mod, const std::string& relativeFile, const data::JsonNode& entry,
                       std::string& error);
// Writes the document as the relative file, replacing what was there.
bool WriteJsonFile(const ModInfo& mod, const std::string& relativeFile, const data::JsonNode& document,
                   std::string& error);

}  // namespace mods
