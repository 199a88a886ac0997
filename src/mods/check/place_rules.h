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

// From the last '.' of the path's file name on; empty when the name holds none.
std::string_view FileExtension(std::string_view normalizedPath);

// The kind folder a normalized folder is or lies in (the last in table order); empty for none.
std::string_view KindFolderOf(std::string_view normalizedFolder);

// The structure list, which names every structure model the game builds.
inline constexpr std::string_view kStructureListFile = "structures/meta/structures.json";

// What the place rules look up besides the path itself.
struct PlaceContext {
    std::string gameDataFolder;
    std::string packModsFolder;             // the pack folder's "mods"
    std::set<std::string> namedStructures;  // RedirectKey, under "structures/", of every model the view's structures.json names
};

// The view's structures.json (the pack's when it ships one, else the game's) gives the models
// it names, as RedirectKey under "structures/".
std::set<std::string> NamedStructureModels(const std::string& gameDataFolder, const std::string& packModsFolder,
                                           bool packShipsList);

enum class PlaceFindingKind { None, Warning, Note };
struct PlaceFinding {
    PlaceFindingKind kind = PlaceFindingKind::None;
    std::string text;  // follows the display path: begins with ':'
};

// The place rule for a pack file that replaces no game file (relativePath as listed).
PlaceFinding CheckPlace(std::string_view relativePath, const PlaceContext& context);

}  // namespace mods
