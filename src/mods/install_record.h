// What an active pack put into the game's data folder, kept as a small text file beside the
// game so that taking the pack out can put everything back.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "mods/mod_paths.h"

namespace mods {

struct InstallRecord {
    std::string id;
    std::string name;
    std::string date;
    std::string folder;
    std::vector<std::string> added;           // relative to the data folder
    std::vector<std::string> replaced;        // game files whose earlier bytes lie in the backup folder
    std::vector<std::string> createdFolders;  // folders made to hold the added files
    std::map<std::string, std::string> hashes;  // LowerPath of a relative path -> ContentHash
};

bool WriteInstallRecord(const ModPaths& paths, const InstallRecord& record);
bool ReadInstallRecord(const ModPaths& paths, const std::string& modId, InstallRecord& out);
std::vector<InstallRecord> ListInstallRecords(const ModPaths& paths);
void ForgetInstallRecord(const ModPaths& paths, const std::string& modId);
// Local time as "%Y-%m-%d %H:%M".
std::string NowText();
// Tabs, CR and LF turned into spaces.
std::string OneLineText(std::string text);

}  // namespace mods
