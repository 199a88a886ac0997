// A content pack: a folder holding a "mods" sub-folder that mirrors the game's data folder,
// and an optional mod.json with the texts the Mods screen shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mods {

enum class ModStateKind : std::uint8_t { NotActive = 0, Active = 1, ActiveChanged = 2 };

struct ModInfo {
    std::string id;
    std::string name;
    std::string author;
    std::string version;
    std::string summary;
    std::string madeFor;
    std::string folder;              // the pack's folder, as passed to the reader
    std::vector<std::string> files;  // relative to folder/mods, '/'-joined, sorted by UTF-16 code units
    ModStateKind state = ModStateKind::NotActive;
};

// True and the record filled when the folder is a pack; false and the record untouched otherwise.
bool ReadModInfo(const std::string& folder, ModInfo& out);
// An id of a-z, 0-9 and '_' from a folder or display name; may be empty.
std::string MakeModId(const std::string& text);

}  // namespace mods
