// A small game folder for the pack check's tests: a data folder, one pack in mis_mods and the
// install records folder, each written file by file.
#pragma once

#include <string>
#include <string_view>

#include "core/file_read.h"
#include "core/translation.h"
#include "mods/mod_info.h"
#include "mods/mod_paths.h"
#include "support/english_interface.h"
#include "support/temp_folder.h"

namespace check_testing {

class CheckFolders {
public:
    CheckFolders()
    {
        const std::string game = temp_.File("game");
        paths.gameFolder = game;
        paths.gameDataFolder = game + "/mods";
        paths.userModsFolder = game + "/mis_mods";
        paths.installedFolder = game + "/mods_instalados";
        pack.id = "pack";
        pack.name = "Mi pack";
        pack.folder = paths.userModsFolder + "/pack";
        CreateFolders(paths.gameDataFolder);
        CreateFolders(paths.installedFolder);
        CreateFolders(pack.folder + "/mods");
    }

    void GameFile(std::string_view relative, std::string_view bytes = "{}")
    {
        testing_support::WriteBytes(JoinPath(paths.gameDataFolder, relative), bytes);
    }
    // Written into the pack's "mods" folder and listed as the pack's file list would list it.
    void PackFile(std::string_view relative, std::string_view bytes = "{}")
    {
        testing_support::WriteBytes(JoinPath(pack.folder + "/mods", relative), bytes);
        pack.files.emplace_back(relative);
        SortByUtf16CodeUnits(pack.files);
    }
    void Record(std::string_view id, std::string_view text)
    {
        testing_support::WriteBytes(JoinPath(paths.installedFolder, std::string(id) + ".txt"), text);
    }
    std::string Folder(std::string_view name) const { return temp_.File(name); }

    mods::ModPaths paths;
    mods::ModInfo pack;

private:
    testing_support::TempFolder temp_;
};

using testing_support::EnglishInterface;

}  // namespace check_testing
