// Where the game reads each kind of file: the kind folders whose every .json file a loader
// reads, the loaders' own files and folders, and the suggestion for a misplaced file.
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

namespace mods {

// The data folder's folders whose every .json file the loaders read, in table order.
inline constexpr std::array<std::string_view, 13> kKindFolders = {
    "items",    "recipes", "furniture", "farming",      "fishing",  "races",    "skills",
    "mobs",     "factions", "villagers", "horde/hordes", "dungeons", "vehicles",
};

// The kind folder a normalized folder lies in or is (the last in table order); empty for none.
std::string_view KindFolderOf(std::string_view normalizedFolder);

// One place finding of a pack file that replaces no game file.
enum class PlaceFindingKind { None, Warning, Note };
struct PlaceFinding {
    PlaceFindingKind kind = PlaceFindingKind::None;
    std::string text;  // follows the display path: begins with ':'
};

// What the place rules look up besides the path itself.
struct PlaceContext {
    std::string gameDataFolder;
    std::string packModsFolder;           // the pack folder's "mods"
    std::set<std::string> namedStructures;  // NormalizedPath of every model a structures.json of the view names
};

// The place rule for a pack file that replaces no game file (relativePath as listed).
PlaceFinding CheckPlace(std::string_view relativePath, const PlaceContext& context);

}  // namespace mods
