#include "mods/check/pack_redirect.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content_load/load_content_data.h"
#include "core/data_redirection.h"
#include "core/file_read.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

std::string Item(const std::string& id, const std::string& name)
{
    return R"([{"id": ")" + id + R"(", "name": ")" + name + R"(", "category": "material"}])";
}

// A game folder with an active pack "m": it added items/added.json and replaced
// items/sword.json (the game's own copy in its backup); the pack's folder in mis_mods.
struct InstalledPack {
    TempFolder temp;
    mods::ModPaths paths = mods::ModsFolders(temp.File("juego/mods"));
    mods::InstallRecordBrief record;
    mods::ModInfo pack;

    InstalledPack()
    {
        Write(paths.gameDataFolder + "/items/base.json", Item("base", "Base"));
        Write(paths.gameDataFolder + "/items/added.json", Item("added", "Instalado"));
        Write(paths.gameDataFolder + "/items/sword.json", Item("sword", "Espada del mod instalada"));
        Write(mods::BackupFolder(paths, "m") + "/items/sword.json", Item("sword", "Espada del juego"));
        record.id = "m";
        record.added = {"items/added.json"};
        record.replaced = {"items/sword.json"};
        pack.id = "m";
        pack.folder = paths.userModsFolder + "/m";
    }
    static void Write(const std::string& path, const std::string& bytes) { ASSERT_TRUE(WriteBytes(path, bytes)); }
    void Ship(const std::string& relative, const std::string& bytes)
    {
        Write(pack.folder + "/mods/" + relative, bytes);
        pack.files.push_back(relative);
    }
};

// The name of the loaded item with that id; empty when it did not load.
std::string ItemName(const ContentSet& content, const std::string& id)
{
    const game::ItemDefinition* item = content.data.items.Get(content.data.items.FindByName(id));
    return item == nullptr ? std::string() : item->name;
}

TEST(LoadContentThroughPack, WithNeitherPackNorRecordItIsThePlainLoad)
{
    InstalledPack game;
    const std::unique_ptr<ContentSet> through = mods::LoadContentThroughPack(game.paths, nullptr, nullptr);
    const std::unique_ptr<ContentSet> plain = LoadContentData(game.paths.gameDataFolder);
    EXPECT_EQ(through->problems, plain->problems);
    EXPECT_EQ(through->problemAreas, plain->problemAreas);
    EXPECT_EQ(through->data.items.Count(), plain->data.items.Count());
    EXPECT_EQ(ItemName(*through, "sword"), "Espada del mod instalada");
}

TEST(LoadContentThroughPack, TheRecordIsUndoneAndThePacksCurrentFilesLaidOver)
{
    InstalledPack game;
    // Without the pack: the added file is gone although it is on disk, the replaced one is the game's.
    const std::unique_ptr<ContentSet> without = mods::LoadContentThroughPack(game.paths, nullptr, &game.record);
    EXPECT_EQ(ItemName(*without, "added"), "");
    EXPECT_EQ(ItemName(*without, "sword"), "Espada del juego");
    EXPECT_EQ(ItemName(*without, "base"), "Base");

    // The pack now ships a changed added file and a file in a folder the game does not have,
    // and no longer ships the replaced one.
    game.Ship("items/added.json", Item("added", "Del mod ahora"));
    game.Ship("recipes/extra.json", R"([{"id": "more_base", "result": "base", "count": 2,
                                         "ingredients": [{"item": "added", "count": 1}]}])");
    const std::unique_ptr<ContentSet> with = mods::LoadContentThroughPack(game.paths, &game.pack, &game.record);
    EXPECT_EQ(ItemName(*with, "added"), "Del mod ahora");
    EXPECT_EQ(ItemName(*with, "sword"), "Espada del juego");
    EXPECT_GE(with->data.recipes.FindById("more_base"), 0);

    // The thread's view is the disk again.
    std::string text;
    ASSERT_TRUE(ReadTextFile(game.paths.gameDataFolder + "/items/sword.json", text, kJsonFileCapBytes));
    EXPECT_EQ(text, Item("sword", "Espada del mod instalada"));
    EXPECT_FALSE(FolderExists(game.paths.gameDataFolder + "/recipes"));
}

TEST(BuildPackRedirect, APackFileOverridesTheRecordWhateverItsSpellingAndUnsafeRecordLinesArePassedOver)
{
    InstalledPack game;
    game.Ship("Items/Sword.json", Item("sword", "Espada nueva"));
    game.record.added.push_back("../fuera.json");
    game.record.replaced.push_back("/etc/passwd");
    const std::string data = game.paths.gameDataFolder;
    const mods::RedirectScope scope(data);
    mods::BuildPackRedirect(game.paths, &game.pack, &game.record);

    std::string actual;
    EXPECT_TRUE(mods::RedirectPath(data + "/items/sword.json", actual));
    EXPECT_EQ(actual, game.pack.folder + "/mods/Items/Sword.json");
    EXPECT_FALSE(mods::RedirectPath(data + "/items/added.json", actual));
    EXPECT_TRUE(mods::RedirectPath(data + "/../fuera.json", actual));
    EXPECT_EQ(actual, data + "/../fuera.json");
    EXPECT_TRUE(mods::RedirectPath(data + "//etc/passwd", actual));
    EXPECT_EQ(actual, data + "//etc/passwd");
}

}  // namespace
