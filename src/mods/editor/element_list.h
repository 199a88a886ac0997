// The kinds of element a pack holds, the element record the editor passes around, how paths
// inside a pack are formed and compared, and the ordered list of a pack's elements.
// Paths are UTF-8 with '/' (as in the pack's file list); texts shown spell them with '\'.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_document.h"
#include "mods/mod_info.h"

namespace mods {

// The value is also the order in which lists show the kinds.
enum class ElementKind : std::uint8_t { Item = 0, Recipe = 1, Creature = 2, Horde = 3, Dungeon = 4, Race = 5 };

// The kind folders inside a pack's "mods" folder, in normalised form (small letters, '/').
inline constexpr std::string_view kItemsFolder = "items";
inline constexpr std::string_view kRecipesFolder = "recipes";
inline constexpr std::string_view kMobsFolder = "mobs";
inline constexpr std::string_view kFactionsFolder = "factions";
inline constexpr std::string_view kVillagersFolder = "villagers";
inline constexpr std::string_view kHordesFolder = "horde/hordes";
inline constexpr std::string_view kDungeonsFolder = "dungeons";
inline constexpr std::string_view kRacesFolder = "races";
inline constexpr std::string_view kSkillsFolder = "skills";

// One listed element of a pack; it holds no JSON (the object is read when it is opened).
struct Element {
    ElementKind kind = ElementKind::Item;
    std::string file;   // the JSON file relative to the pack's "mods" folder, as in the pack's file list
    std::string id;     // the entry's "id"; empty for a broken file or an entry without a string id
    std::string label;  // "name" ("result" for a recipe), else the id; a broken file's path + " (mal escrito)"
};

// The pack folder + "/mods/" + the relative path.
std::string ModDataPath(const ModInfo& mod, std::string_view relativePath);
// "lang/en/" + the relative path: where the English texts of a pack file live.
std::string EnglishPath(std::string_view relativePath);
// Every '\' turned into '/' and A-Z into a-z; nothing else changes. Pack paths compare in this form.
std::string NormalizeElementPath(std::string path);
// True when the relative path is a ".json" file (ASCII case aside) lying directly in the folder,
// given in normalised form without a trailing '/'.
bool IsJsonFileIn(std::string_view relativePath, std::string_view folder);
// True, with "el mod no tiene carpeta" / "the mod has no folder", when the pack has no usable
// "mods" folder. Everything that changes a pack asks this first.
bool LacksDataFolder(const ModInfo& mod, std::string& error);
// Full paths of every ".json" file in the folder and all its sub-folders, sorted by UTF-16 code units.
std::vector<std::string> ListJsonFiles(const std::string& folder);
// The entry objects of a document: an array's object elements in order, an object itself, else
// none. The pointers live while the document is unchanged.
std::vector<data::JsonNode*> DocumentEntries(data::JsonNode& document);
std::vector<const data::JsonNode*> DocumentEntries(const data::JsonNode& document);
// The pack's elements, read from its files now: by kind, then by label in UTF-8 byte order.
std::vector<Element> ListElements(const ModInfo& mod);

// The English text when the interface is English, else the Spanish one.
std::string LocalText(std::string_view spanish, std::string_view english);
// A string node holding the text.
data::JsonNode MakeTextNode(std::string text);

}  // namespace mods
