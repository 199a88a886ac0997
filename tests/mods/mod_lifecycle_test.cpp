/*
 * Follows a pack in the player's mis_mods folder from creation through reloading to deletion,
 * checking both the message for the player and what is left on disk. Deletion is tied to
 * activation: an active pack is first taken out of the game, and if that fails its folder stays.
 * Tree pictures taken before and after an operation show that nothing else changed.
 */
#include "mods/mod_lifecycle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "mods/install_record.h"
#include "mods/mod_activation.h"
#include "pack_operations_fixture.h"

namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;

class ModLifecycle : public testing_support::PackFolders {
protected:
    // The same mis_mods folder that Pack writes to, so tests can change a pack's files after its
    // record was read.
    std::filesystem::path UserMods(const std::string& name) const { return temp.Path() / "mis_mods" / name; }
};

TEST_F(ModLifecycle, ANewPackTakesTheFirstFreeNumberedFolderAndTheTemplate)
{
    // The two folders are empty and hold no pack, yet their names count as taken, which pushes the
    // new id to mi_mod_3.
    std::filesystem::create_directories(UserMods("mi_mod"));
    std::filesystem::create_directories(UserMods("mi_mod_2"));
    const std::string date = mods::NowText().substr(0, 10);
    mods::ModInfo created;
    std::string message;
    ASSERT_TRUE(mods::CreateNewMod(paths, "Mi Mod", created, message));
    EXPECT_EQ(message, "Creado «Mi Mod»");
    EXPECT_EQ(created.id, "mi_mod_3");
    EXPECT_EQ(created.name, "Mi Mod");
    EXPECT_TRUE(created.files.empty());
    EXPECT_TRUE(std::filesystem::is_directory(UserMods("mi_mod_3/mods")));
    // Comparing raw bytes fixes the \r\n line ends, the key order and the final line break as well
    // as the values.
    EXPECT_EQ(ReadBytes(UserMods("mi_mod_3/mod.json")),
              "{\r\n  \"id\": \"mi_mod_3\",\r\n  \"nombre\": \"Mi Mod\",\r\n  \"tipo\": \"mod\",\r\n"
              "  \"autor\": \"\",\r\n  \"version\": \"1.0\",\r\n  \"fecha\": \"" + date + "\",\r\n"
              "  \"resumen\": \"\"\r\n}\r\n");
}

TEST_F(ModLifecycle, TypedNamesReadBackAsTyped)
{
    struct Case {
        const char* typed;
        const char* folder;
        const char* readBack;
    };
    // What was typed has to survive JSON on writing and the one-line clean-up on reading: quotes
    // and backslash come back, while the tab becomes one space and \r\n two. A name with no usable
    // letter gets the folder mi_mod but keeps its own text.
    const Case cases[] = {
        {"El \"gran\" C:\\pack", "el_gran_c_pack", "El \"gran\" C:\\pack"},
        {"dos\tlíneas\r\naquí", "dos_lineas_aqui", "dos líneas  aquí"},
        {"¡¿!?", "mi_mod", "¡¿!?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        mods::ModInfo created;
        std::string message;
        ASSERT_TRUE(mods::CreateNewMod(paths, c.typed, created, message)) << message;
        EXPECT_EQ(mods::FileNameOf(created.folder), c.folder);
        EXPECT_EQ(created.name, c.readBack);
    }
}

TEST_F(ModLifecycle, ReloadingListsNewFilesAndKeepsTheListedIdAndState)
{
    mods::ModInfo pack = Pack("m", "M", {{"items/a.json", "{}"}});
    // Folder "m" would give the id "m" on a fresh read, so "m_2", the kind of id a list hands out
    // to avoid a clash, shows that the reload keeps the caller's value.
    pack.id = "m_2";
    pack.state = mods::ModStateKind::ActiveChanged;
    WriteBytes(UserMods("m/mods/items/b.json"), "{}");
    ASSERT_TRUE(mods::ReloadModInfo(pack));
    EXPECT_EQ(pack.files, (std::vector<std::string>{"items/a.json", "items/b.json"}));
    EXPECT_EQ(pack.id, "m_2");
    EXPECT_EQ(pack.state, mods::ModStateKind::ActiveChanged);

    std::filesystem::remove_all(UserMods("m"));
    EXPECT_FALSE(mods::ReloadModInfo(pack));
    EXPECT_EQ(pack.files.size(), 2u);
}

TEST_F(ModLifecycle, DeletingAnActivePackTakesItOutOfTheGameFirst)
{
    const std::string dataBefore = DataPicture();
    // sword.json already exists in the game and shield.json does not, so taking the pack out must
    // both restore a file and remove one.
    const mods::ModInfo pack = Pack("m", "M", {{"items/sword.json", "del mod"}, {"items/shield.json", "{}"}});
    std::string message;
    ASSERT_TRUE(mods::ActivateMod(paths, pack, message));
    ASSERT_TRUE(mods::DeleteMod(paths, pack, message));
    EXPECT_EQ(message, "Borrado «M»");
    EXPECT_FALSE(std::filesystem::exists(UserMods("m")));
    EXPECT_EQ(DataPicture(), dataBefore);
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "mods_instalados"));

    ASSERT_TRUE(mods::DeleteMod(paths, Pack("n", "N", {{"x.json", "{}"}}), message));
    EXPECT_EQ(message, "Borrado «N»");
    EXPECT_FALSE(std::filesystem::exists(UserMods("n")));
}

TEST_F(ModLifecycle, APackThatCannotBeTakenOutIsNotDeleted)
{
    const mods::ModInfo pack = Pack("m", "M", {{"items/sword.json", "del mod"}});
    std::string message;
    ASSERT_TRUE(mods::ActivateMod(paths, pack, message));
    std::filesystem::remove_all(Game("items"));
    // A plain file now sits where the folder items/ was, so the original sword.json has nowhere to
    // go back to.
    GameFile("items", "un archivo donde estaba la carpeta");
    EXPECT_FALSE(mods::DeleteMod(paths, pack, message));
    EXPECT_EQ(message, "No se pudieron quitar 1 archivo(s) de «M»");
    EXPECT_TRUE(std::filesystem::exists(UserMods("m/mods/items/sword.json")));
}

// Only a pack folder directly in mis_mods is ever deleted: never a folder elsewhere,
// mis_mods itself, its parent or its reserved folders.
TEST_F(ModLifecycle, FoldersThatAreNotAPackOfMisModsAreNeverDeleted)
{
    const std::string userMods = temp.File("mis_mods");
    // Each folder gets a mods/ with a file, so none is turned down merely for not looking like a
    // pack.
    for (const char* name : {"compartir", ".sacando", "zips_sacados", "keep"})
        WriteBytes(UserMods(name) / "mods" / "x.json", "{}");
    WriteBytes(temp.Path() / "elsewhere" / "mods" / "x.json", "{}");
    const std::string folders[] = {
        temp.File("elsewhere"),      userMods,
        userMods + "/compartir",     userMods + "/COMPARTIR",
        userMods + "/.sacando",      userMods + "/zips_sacados",
        userMods + "/.",             userMods + "/..",
        userMods + "/keep/",         userMods + "/keep/mods",
    };
    const std::string before = TreePicture(temp.Path());
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        mods::ModInfo pack;
        // The id and name are the same in all rounds, leaving the folder path as the one thing
        // that varies.
        pack.id = "keep";
        pack.name = "K";
        pack.folder = folder;
        std::string message;
        EXPECT_FALSE(mods::DeleteMod(paths, pack, message));
        EXPECT_EQ(message, "«K» no está en mis_mods (es del kit de PC): quítalo aquí y bórralo desde el kit");
    }
    EXPECT_EQ(TreePicture(temp.Path()), before);
}

}  // namespace
