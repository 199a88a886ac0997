// The part of an active pack's install record that the pack check and the loads through a
// pack read, and where the game's own copy of a pack file lies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mods/mod_paths.h"

namespace mods {

struct InstallRecordBrief {
    std::string id;                     // the record file's name without ".txt"
    std::string name;                   // "nombre"
    std::string folder;                 // "carpeta": the pack's folder when it was put in the game
    std::vector<std::string> added;     // "nuevo": paths relative to the data folder
    std::vector<std::string> replaced;  // "sustituido": paths relative to the data folder
};

// Install records are read with a 1 MiB cap.
inline constexpr std::uint64_t kInstallRecordCapBytes = 1048576;

// Every readable "*.txt" record of mods_instalados, in listing order.
std::vector<InstallRecordBrief> ListInstallRecordsBrief(const ModPaths& paths);
// False, with the record untouched, when the record file of the id cannot be read.
bool ReadInstallRecordBrief(const ModPaths& paths, const std::string& id, InstallRecordBrief& out);
// The game's own copy of a pack file (path relative to the pack's "mods" folder): the backup of
// a file the own record replaced, else the data folder's file; empty when the game has none
// (a file the own record added is the pack's, never the game's).
std::string GameCopyOf(const ModPaths& paths, const InstallRecordBrief* ownRecord, const std::string& relativePath);

}  // namespace mods
