#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "mods/mod_info.h"
#include "mods/mod_paths.h"
#include "support/temp_folder.h"

namespace testing_support {

// A game folder of its own per test: the data folder "mods" with a few game files, the
// player's mis_mods beside it, and helpers to make packs and take pictures of a tree.
class PackFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(temp.Path().empty());
        paths = mods::ModsFolders(temp.File("mods"));
        GameFile("items/sword.json", "{\"espada\":1}");
        GameFile("items/axe.json", "{\"hacha\":1}");
        GameFile("recipes/base.json", "[]");
    }

    std::filesystem::path Game(const std::string& relative) const { return temp.Path() / "mods" / relative; }
    void GameFile(const std::string& relative, const std::string& bytes) const
    {
        ASSERT_TRUE(WriteBytes(Game(relative), bytes));
    }

    // A pack folder in mis_mods with a mod.json naming it and the given files, read as the list reads it.
    mods::ModInfo Pack(const std::string& folderName, const std::string& name,
                       const std::map<std::string, std::string>& files) const
    {
        const std::filesystem::path folder = temp.Path() / "mis_mods" / folderName;
        std::filesystem::create_directories(folder / "mods");
        WriteBytes(folder / "mod.json", "{\"nombre\": \"" + name + "\"}");
        for (const auto& [relative, bytes] : files)
            WriteBytes(folder / "mods" / relative, bytes);
        mods::ModInfo mod;
        EXPECT_TRUE(mods::ReadModInfo(folder.string(), mod));
        return mod;
    }

    // Every folder and file under a folder, with the files' bytes, in a fixed order: two
    // pictures are equal only when the trees are byte for byte the same, folders included.
    static std::string TreePicture(const std::filesystem::path& root)
    {
        std::vector<std::string> entries;
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(root, error);
             it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            const std::string relative = std::filesystem::relative(it->path(), root).generic_string();
            entries.push_back(it->is_directory() ? "folder " + relative
                                                 : "file " + relative + " = " + ReadBytes(it->path()));
        }
        std::sort(entries.begin(), entries.end());
        std::string picture;
        for (const std::string& entry : entries)
            picture += entry + "\n";
        return picture;
    }
    std::string DataPicture() const { return TreePicture(temp.Path() / "mods"); }
    std::string InstalledPicture() const { return TreePicture(temp.Path() / "mods_instalados"); }

    TempFolder temp;
    mods::ModPaths paths;
};

}  // namespace testing_support
