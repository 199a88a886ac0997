// A game folder of its own for the tests of packs moving in and out of .zip archives: the
// game's data folder with one file, the pack folders beside it, and small tree helpers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "mods/mod_paths.h"
#include "mods/zip/zip_entry.h"
#include "mods/zip/zip_writer.h"
#include "support/temp_folder.h"

namespace mods_testing {

inline constexpr std::string_view kGameFile = "items/espada.json";
inline constexpr std::string_view kGameFileBytes = "{\"id\": \"espada\"}";

struct ZipPackFolders {
    testing_support::TempFolder temp;
    mods::ModPaths paths;

    ZipPackFolders()
    {
        const std::filesystem::path data = temp.Path() / "mods";
        testing_support::WriteBytes(data / std::string(kGameFile), kGameFileBytes);
        paths = mods::ModsFolders(data.string());
    }

    std::filesystem::path UserMods() const { return std::filesystem::path(paths.userModsFolder); }

    // Writes an archive into mis_mods (or elsewhere with a path of its own).
    std::filesystem::path DropArchive(std::string_view name, const std::vector<mods::ZipEntry>& entries) const
    {
        const std::filesystem::path archive = UserMods() / std::string(name);
        std::filesystem::create_directories(archive.parent_path());
        std::string error;
        EXPECT_EQ(mods::WriteZipArchive(archive.string(), entries, error), mods::ZipWriteResult::kWritten) << error;
        return archive;
    }
};

// A pack's mod.json naming it and its author.
inline std::string ModJson(std::string_view name, std::string_view author)
{
    return "{\"name\": \"" + std::string(name) + "\", \"author\": \"" + std::string(author) + "\"}";
}

// Every file below the folder, relative and '/'-joined.
inline std::set<std::string> FilesUnder(const std::filesystem::path& folder)
{
    std::set<std::string> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file())
            files.insert(it->path().lexically_relative(folder).generic_string());
    return files;
}

}  // namespace mods_testing
