/*
 * Checks the rows ListMods builds from two sources: the pack folders in mis_mods and the install
 * records, which add a row for an installed pack whose folder lies elsewhere or is gone. The id
 * joins the two, so a record whose id is already listed sets that row's state instead of adding
 * another. Tests lay out packs, let Install or a hand-written record stand for an activation, and
 * then read the list afresh from disk.
 */
#include "mods/mod_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "mods/install_record.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;
using testing_support::WriteBytes;

class ModList : public ::testing::Test {
protected:
    // ModsFolders only works out paths and creates nothing, so the data folder is made here.
    ModList() : paths_(mods::ModsFolders(temp_.File("juego/mods"))) { fs::create_directories(paths_.gameDataFolder); }

    // Without a name no mod.json is written and the pack is listed under its id. The name is
    // pasted into the JSON unescaped, so it must hold no quote or backslash.
    fs::path Pack(const std::string& folderName, const std::string& name = "")
    {
        const fs::path folder = fs::path(paths_.userModsFolder) / folderName;
        fs::create_directories(folder / "mods");
        if (!name.empty())
            EXPECT_TRUE(WriteBytes(folder / "mod.json", R"({"nombre":")" + name + R"("})"));
        return folder;
    }

    // Puts the pack's files into the game as an activation would and records them.
    void Install(const fs::path& folder, const std::string& id)
    {
        mods::InstallRecord record;
        record.id = id;
        record.folder = folder.string();
        // The record and the game copy must agree, so both come from one walk of the pack.
        // Everything is recorded as added, with '/' between folders; copy_file throws if the
        // target already exists, so this suits files the game does not have yet.
        for (const auto& entry : fs::recursive_directory_iterator(folder / "mods")) {
            if (!entry.is_regular_file())
                continue;
            const fs::path relative = fs::relative(entry.path(), folder / "mods");
            fs::create_directories((fs::path(paths_.gameDataFolder) / relative).parent_path());
            fs::copy_file(entry.path(), fs::path(paths_.gameDataFolder) / relative);
            record.added.push_back(relative.generic_string());
        }
        ASSERT_TRUE(mods::WriteInstallRecord(paths_, record));
    }

    mods::ModInfo Only(const std::string& id)
    {
        for (const mods::ModInfo& mod : mods::ListMods(paths_)) {
            if (mod.id == id)
                return mod;
        }
        // A function that returns a value cannot use ASSERT, so a missing id is reported here and
        // an empty record is returned; the caller's checks then go on and may fail as well.
        ADD_FAILURE() << "no mod " << id;
        return {};
    }

    TempFolder temp_;
    mods::ModPaths paths_;
};

TEST_F(ModList, IdsAreMadeUniqueInFolderOrder)
{
    Pack("Mi Mod");
    Pack("mi-mod");
    Pack("mi_mod!");
    std::vector<std::pair<std::string, std::string>> rows;
    for (const mods::ModInfo& mod : mods::ListMods(paths_))
        rows.emplace_back(fs::path(mod.folder).filename().string(), mod.id);
    // Sorting by folder name keeps the check independent of the row order. In folder order ' '
    // comes before '-' and '-' before '_', so "Mi Mod" takes the bare id and the others get _2 and
    // _3.
    std::sort(rows.begin(), rows.end());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Mi Mod", "mi_mod"}, {"mi-mod", "mi_mod_2"}, {"mi_mod!", "mi_mod_3"}};
    EXPECT_EQ(rows, expected);
}

TEST_F(ModList, ReservedFoldersAndFoldersWithoutModsAreNoRows)
{
    // Each of these does have a mods/ folder and is dropped for its name alone, whatever the case;
    // "suelto" is dropped for lacking one.
    for (const char* name : {"compartir", "Zips_Sacados", ".sacando", ".oculto"})
        Pack(name);
    fs::create_directories(fs::path(paths_.userModsFolder) / "suelto");
    Pack("real");
    const std::vector<mods::ModInfo> mods = mods::ListMods(paths_);
    ASSERT_EQ(mods.size(), 1u);
    EXPECT_EQ(mods[0].id, "real");
}

TEST_F(ModList, SortedByNameWithoutCase)
{
    // In plain byte order "Gamma" would come before "beta", since 'G' is 0x47 and 'b' is 0x62;
    // sorting by lowered names puts it after.
    Pack("g", "Gamma");
    Pack("b", "beta");
    Pack("a", "Alfa");
    Pack("e", "Épsilon");
    Pack("z", "zeta");
    std::vector<std::string> names;
    for (const mods::ModInfo& mod : mods::ListMods(paths_))
        names.push_back(mod.name);
    // Lowered É sorts by its code unit, after every ASCII letter.
    EXPECT_EQ(names, (std::vector<std::string> {"Alfa", "beta", "Gamma", "zeta", "Épsilon"}));
}

TEST_F(ModList, StatesFollowWhatIsInTheGameNow)
{
    struct Case {
        const char* what;
        void (*change)(const fs::path& pack, const fs::path& game);
        mods::ModStateKind state;
    };
    const Case cases[] = {
        {"as installed", [](const fs::path&, const fs::path&) {}, mods::ModStateKind::Active},
        {"pack file edited", [](const fs::path& pack, const fs::path&) { WriteBytes(pack / "mods/items/a.json", "{ }"); },
         mods::ModStateKind::ActiveChanged},
        {"pack file added", [](const fs::path& pack, const fs::path&) { WriteBytes(pack / "mods/items/c.json", "{}"); },
         mods::ModStateKind::ActiveChanged},
        {"pack file deleted", [](const fs::path& pack, const fs::path&) { fs::remove(pack / "mods/items/b.json"); },
         mods::ModStateKind::ActiveChanged},
        {"game copy edited", [](const fs::path&, const fs::path& game) { WriteBytes(game / "items/b.json", "[]"); },
         mods::ModStateKind::ActiveChanged},
        {"game copy missing", [](const fs::path&, const fs::path& game) { fs::remove(game / "items/b.json"); },
         mods::ModStateKind::ActiveChanged},
        {"litter added", [](const fs::path& pack, const fs::path&) { WriteBytes(pack / "mods/items/Thumbs.db", "x"); },
         mods::ModStateKind::Active},
    };
    for (const Case& c : cases) {
        // A fresh folder per case, since a change may edit or remove files that the next case
        // expects untouched.
        TempFolder temp;
        const mods::ModPaths paths = mods::ModsFolders(temp.File("juego/mods"));
        const fs::path pack = fs::path(paths.userModsFolder) / "pack";
        ASSERT_TRUE(WriteBytes(pack / "mods/items/a.json", "{}"));
        ASSERT_TRUE(WriteBytes(pack / "mods/items/b.json", "{\"b\":1}"));
        mods::InstallRecord record;
        record.id = "pack";
        record.folder = pack.string();
        record.added = {"items/a.json"};
        record.replaced = {"Items/B.json"};  // spelled otherwise: compared without case
        ASSERT_TRUE(mods::WriteInstallRecord(paths, record));
        ASSERT_TRUE(WriteBytes(fs::path(paths.gameDataFolder) / "items/a.json", "{}"));
        ASSERT_TRUE(WriteBytes(fs::path(paths.gameDataFolder) / "items/b.json", "{\"b\":1}"));
        // The record and both copies match up to this point, so a state other than Active comes
        // from this one change.
        c.change(pack, paths.gameDataFolder);
        const std::vector<mods::ModInfo> mods = mods::ListMods(paths);
        ASSERT_EQ(mods.size(), 1u) << c.what;
        EXPECT_EQ(mods[0].state, c.state) << c.what;
    }
}

TEST_F(ModList, APackWithoutRecordIsNotActiveEvenWithItsFilesInTheGame)
{
    const fs::path pack = Pack("pack");
    ASSERT_TRUE(WriteBytes(pack / "mods/items/a.json", "{}"));
    ASSERT_TRUE(WriteBytes(fs::path(paths_.gameDataFolder) / "items/a.json", "{}"));
    // The state hangs on the install record: equal bytes in the game do not make a pack active.
    EXPECT_EQ(Only("pack").state, mods::ModStateKind::NotActive);
}

TEST_F(ModList, AnActivePackWithNoFilesIsActive)
{
    // A record that lists no files has nothing that can differ, so the state stays Active.
    Install(Pack("vacio"), "vacio");
    EXPECT_EQ(Only("vacio").state, mods::ModStateKind::Active);
}

TEST_F(ModList, InstalledPacksOutsideMisModsKeepARow)
{
    // Its folder still exists elsewhere: its own texts, under the record's id.
    const fs::path elsewhere = temp_.Path() / "otro_sitio" / "Lejano";
    ASSERT_TRUE(WriteBytes(elsewhere / "mod.json", R"({"name":"Pack lejano","author":"Ana"})"));
    ASSERT_TRUE(WriteBytes(elsewhere / "mods/items/x.json", "{}"));
    // The folder name would give the id "lejano", so finding the row as "lejano_id" shows that the
    // record's id is used.
    Install(elsewhere, "lejano_id");

    // Its folder is gone: named after the record, and changed since it lists files.
    mods::InstallRecord gone;
    gone.id = "perdido";
    gone.name = "Pack perdido";
    gone.folder = (temp_.Path() / "ya_no_esta").string();
    // One listed file is enough for ActiveChanged once the folder is gone; the record below lists
    // none and stays Active.
    gone.added = {"items/y.json"};
    ASSERT_TRUE(mods::WriteInstallRecord(paths_, gone));

    // Nameless and without any folder: the id is the name; no folder is never the working folder.
    mods::InstallRecord bare;
    bare.id = "sin_nombre";
    ASSERT_TRUE(mods::WriteInstallRecord(paths_, bare));

    const mods::ModInfo far = Only("lejano_id");
    EXPECT_EQ(far.name, "Pack lejano");
    EXPECT_EQ(far.author, "Ana");
    EXPECT_EQ(far.state, mods::ModStateKind::Active);

    const mods::ModInfo lost = Only("perdido");
    EXPECT_EQ(lost.name, "Pack perdido");
    EXPECT_EQ(lost.folder, gone.folder);
    EXPECT_TRUE(lost.files.empty());
    EXPECT_EQ(lost.state, mods::ModStateKind::ActiveChanged);

    const mods::ModInfo nameless = Only("sin_nombre");
    EXPECT_EQ(nameless.name, "sin_nombre");
    EXPECT_EQ(nameless.state, mods::ModStateKind::Active);
}

TEST_F(ModList, ARecordOfAListedIdGivesNoSecondRow)
{
    const fs::path pack = Pack("pack");
    ASSERT_TRUE(WriteBytes(pack / "mods/items/a.json", "{}"));
    Install(pack, "pack");
    const std::vector<mods::ModInfo> mods = mods::ListMods(paths_);
    ASSERT_EQ(mods.size(), 1u);
    EXPECT_EQ(mods[0].state, mods::ModStateKind::Active);
}

}  // namespace
