/*
 * Checks the layer that makes files from a pack appear inside the data folder without copying them
 * there. A RedirectScope opens a view for one data folder, RedirectFile and HideFile add entries
 * to the view that is current, and reads, existence tests and listings consult it until the scope
 * ends. The tests cover path matching with literal strings, and then the ordinary file functions
 * on real temporary folders. The scope must exist before an entry is added, and an inner scope
 * starts with an empty view of its own.
 */
#include "core/data_redirection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/file_read.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// Size limit passed to every read; the texts written here are a few bytes long, so a failed read
// has another cause.
constexpr std::uint64_t kCapBytes = 1048576;

// The last component of every path, in list order.
std::vector<std::string> Names(const std::vector<std::string>& paths)
{
    std::vector<std::string> names;
    for (const std::string& path : paths)
        names.push_back(std::filesystem::path(path).filename().string());
    return names;
}

// Turns a failed read into a marker that no test writes to a file, so one comparison can check
// either the content or the failure.
std::string Read(const std::string& path)
{
    std::string text;
    return ReadTextFile(path, text, kCapBytes) ? text : "<unreadable>";
}

// A data folder and a pack folder on disk, each a fresh temporary folder.
struct DataAndPack {
    // Must stay the first member: members are initialised in order of declaration, and both paths
    // below are made from it.
    TempFolder temp;
    std::string data = temp.File("Juego/mods");
    std::string pack = temp.File("pack");

    // Only the data folder is made up front. The pack folder comes into being when Pack writes its
    // first file.
    DataAndPack() { std::filesystem::create_directories(data); }
    // ASSERT returns from the function it stands in, so it fits here, where nothing is returned,
    // and a failure does not stop the calling test. Pack returns a path and has to use EXPECT.
    void Game(const std::string& relative, std::string_view bytes) const { ASSERT_TRUE(WriteBytes(data + "/" + relative, bytes)); }
    std::string Pack(const std::string& relative, std::string_view bytes) const
    {
        EXPECT_TRUE(WriteBytes(pack + "/" + relative, bytes));
        return pack + "/" + relative;
    }
};

// With no scope open, each query must be a plain pass-through. The list is given out of order on
// purpose, because even sorting it would be a change.
TEST(DataRedirection, WithoutAScopeEveryQueryAnswersUnchanged)
{
    std::string actual;
    EXPECT_TRUE(mods::RedirectPath("/x/mods/items/a.json", actual));
    EXPECT_EQ(actual, "/x/mods/items/a.json");
    std::vector<std::string> unsorted = {"/x/mods/b.json", "/x/mods/a.json"};
    mods::MergeRedirectedFiles("/x/mods", "*", unsorted);
    EXPECT_EQ(unsorted, (std::vector<std::string>{"/x/mods/b.json", "/x/mods/a.json"}));
    mods::MergeRedirectedFolders("/x/mods", unsorted);
    EXPECT_EQ(unsorted, (std::vector<std::string>{"/x/mods/b.json", "/x/mods/a.json"}));
    EXPECT_FALSE(mods::IsRedirectedDirectory("/x/mods"));
}

TEST(DataRedirection, PathsAreMatchedInKeyFormAgainstTheDataFolder)
{
    // Given with a trailing separator; only A-Z are folded; no "." or doubled separator is resolved.
    mods::RedirectScope scope("C:\\Juego\\Mods\\");
    mods::RedirectFile("Items/A.json", "/pack/a.json");
    // The literal is split because a hex escape takes in every hex digit that follows, and the `e`
    // of "e.json" is one.
    mods::RedirectFile("\xC3\x89p\xC3\xA9" "e.json", "/pack/upper-epee.json");
    mods::HideFile("items\\hidden.json");

    struct Case {
        const char* path;
        bool exists;
        const char* actual;
    };
    // Case and the kind of slash do not matter, but the folder must match up to a separator, so
    // `Modsx` is a different folder. An unmatched path comes back exactly as given. A hidden file
    // answers false with an empty result. The last two rows differ only in an accented capital,
    // which is not folded, so just one of them is redirected.
    const Case cases[] = {
        {"c:/JUEGO/mods/Items/A.json", true, "/pack/a.json"},
        {"C:\\Juego\\Mods\\items\\a.json", true, "/pack/a.json"},
        {"C:\\Juego\\Mods\\ITEMS\\HIDDEN.JSON", false, ""},
        {"C:\\Juego\\Modsx\\items\\a.json", true, "C:\\Juego\\Modsx\\items\\a.json"},
        {"C:\\Juego\\Mods\\items\\.\\a.json", true, "C:\\Juego\\Mods\\items\\.\\a.json"},
        {"C:\\Juego\\Mods\\\\items\\a.json", true, "C:\\Juego\\Mods\\\\items\\a.json"},
        {"C:\\Juego\\Mods\\\xC3\x89p\xC3\xA9" "e.json", true, "/pack/upper-epee.json"},
        {"C:\\Juego\\Mods\\\xC3\xA9p\xC3\xA9" "e.json", true, "C:\\Juego\\Mods\\\xC3\xA9p\xC3\xA9" "e.json"},
    };
    for (const Case& c : cases) {
        std::string actual;
        EXPECT_EQ(mods::RedirectPath(c.path, actual), c.exists) << c.path;
        EXPECT_EQ(actual, c.actual) << c.path;
    }

    // Asks the matching step directly. The data folder itself, with or without a separator at its
    // end, gives an empty key, which differs from nullopt for a path outside it. With no data
    // folder key set, nothing matches.
    mods::GameDataRedirect redirect;
    redirect.dataFolderKey = mods::RedirectKey("C:\\Juego\\Mods");
    EXPECT_EQ(redirect.RelativeKey("C:\\Juego\\Mods"), std::optional<std::string>(""));
    EXPECT_EQ(redirect.RelativeKey("C:\\Juego\\Mods\\"), std::optional<std::string>(""));
    EXPECT_EQ(redirect.RelativeKey("c:/JUEGO/mods/Items/A.json"), std::optional<std::string>("items/a.json"));
    EXPECT_EQ(redirect.RelativeKey("C:\\Juego\\Modsx\\a.json"), std::nullopt);
    redirect.dataFolderKey.clear();
    EXPECT_EQ(redirect.RelativeKey("C:\\Juego\\Mods\\a.json"), std::nullopt);
}

// Both calls reduce to the same key, so the redirect replaces the earlier hiding and does not sit
// beside it. The listing must show the file once.
TEST(DataRedirection, TheLastSettingOfAPathWinsWhateverItsSpelling)
{
    DataAndPack folders;
    folders.Game("items/a.json", "installed");
    const std::string source = folders.Pack("a.json", "pack");
    mods::RedirectScope scope(folders.data);
    mods::HideFile("items\\a.json");
    mods::RedirectFile("Items/A.json", source);
    EXPECT_EQ(Read(folders.data + "/items/a.json"), "pack");
    EXPECT_EQ(Names(ListFiles(folders.data + "/items", "*.json")), (std::vector<std::string>{"a.json"}));
}

TEST(DataRedirection, AHiddenFileIsGoneFromReadsTestsListingsAndFolders)
{
    DataAndPack folders;
    folders.Game("items/a.json", "game");
    folders.Game("items/b.json", "game");
    mods::RedirectScope scope(folders.data);
    mods::HideFile("items/a.json");
    // Hides a file in a folder that does not exist. Unlike a redirect, this must not make the
    // folder appear in the view.
    mods::HideFile("fresh/x.json");

    EXPECT_FALSE(FileExists(folders.data + "/items/a.json"));
    std::string text;
    EXPECT_FALSE(ReadTextFile(folders.data + "/items/a.json", text, kCapBytes));
    EXPECT_EQ(Names(ListFiles(folders.data + "/items", "*.json")), (std::vector<std::string>{"b.json"}));
    EXPECT_FALSE(mods::IsRedirectedDirectory(folders.data + "/fresh"));
    EXPECT_FALSE(FolderExists(folders.data + "/fresh"));
    EXPECT_EQ(Names(ListFolders(folders.data)), (std::vector<std::string>{"items"}));
    // Hiding every file of a folder leaves the folder.
    mods::HideFile("items/b.json");
    EXPECT_EQ(Names(ListFolders(folders.data)), (std::vector<std::string>{"items"}));
}

// A file present on both sides is listed once, with the spelling on disk, but read from the pack.
// The pattern applies to redirected names too and ignores case, so `Nuevo.JSON` is listed and
// `notes.txt` is not. Capitals sort before small letters, because code units are compared.
TEST(DataRedirection, FileListingsMergeTheViewOnceByNameAndSortByCodeUnit)
{
    DataAndPack folders;
    folders.Game("items/espada.json", "game");
    folders.Game("items/a.json", "game");
    folders.Game("top.json", "game");
    mods::RedirectScope scope(folders.data);
    mods::RedirectFile("Items\\Espada.json", folders.Pack("Espada.json", "pack"));
    mods::RedirectFile("items/Nuevo.JSON", folders.Pack("Nuevo.JSON", "new"));
    mods::RedirectFile("items/Z.json", folders.Pack("Z.json", "z"));
    mods::RedirectFile("items/notes.txt", folders.Pack("notes.txt", "txt"));
    mods::RedirectFile("Root.json", folders.Pack("Root.json", "root"));

    const std::vector<std::string> items = ListFiles(folders.data + "/items", "*.json");
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Nuevo.JSON", "Z.json", "a.json", "espada.json"}));
    // The listing gives paths inside the data folder, not the pack, so callers keep using one kind
    // of path and the redirect takes place when the file is read.
    EXPECT_EQ(items[0], folders.data + "/items/Nuevo.JSON");
    EXPECT_EQ(Read(items[0]), "new");
    EXPECT_EQ(Read(folders.data + "/items/espada.json"), "pack");
    // The data folder itself gains only the files that lie directly in it.
    EXPECT_EQ(Names(ListFiles(folders.data, "*.json")), (std::vector<std::string>{"Root.json", "top.json"}));
}

TEST(DataRedirection, FoldersOfRedirectedFilesExistInTheView)
{
    DataAndPack folders;
    folders.Game("dungeons/cave.json", "game");
    folders.Game("dungeons/Zeta/keep.json", "game");
    mods::RedirectScope scope(folders.data);
    mods::RedirectFile("dungeons/colosales/x.json", folders.Pack("x.json", "x"));

    EXPECT_EQ(Names(ListFolders(folders.data + "/dungeons")), (std::vector<std::string>{"Zeta", "colosales"}));
    // Goes from the folder that exists only in the view up to the data folder, since each parent
    // of a redirected file counts as a redirected directory.
    for (const std::string& folder : {folders.data + "/dungeons/colosales", folders.data + "/dungeons", folders.data}) {
        EXPECT_TRUE(mods::IsRedirectedDirectory(folder)) << folder;
        EXPECT_TRUE(FolderExists(folder)) << folder;
        EXPECT_TRUE(CreateFolders(folder)) << folder;
    }
    // CreateFolders reported success above because the folder is already there in the view;
    // nothing may have been made on disk.
    EXPECT_FALSE(std::filesystem::exists(folders.data + "/dungeons/colosales"));
    // A longer name that merely begins with the folder's name is not that folder.
    EXPECT_FALSE(mods::IsRedirectedDirectory(folders.data + "/dungeons/colosalesx"));
    EXPECT_EQ(Names(ListFiles(folders.data + "/dungeons/colosales", "*.json")), (std::vector<std::string>{"x.json"}));
}

TEST(DataRedirection, AnInnerScopeReplacesTheOuterViewUntilItEnds)
{
    DataAndPack folders;
    folders.Game("a.json", "game");
    mods::RedirectScope outer(folders.data);
    mods::RedirectFile("a.json", folders.Pack("outer.json", "outer"));
    {
        mods::RedirectScope inner(folders.data);
        // The inner scope does not inherit entries, so the file on disk shows through even though
        // the outer view redirects it.
        EXPECT_EQ(Read(folders.data + "/a.json"), "game");
        mods::HideFile("a.json");
        EXPECT_FALSE(FileExists(folders.data + "/a.json"));
    }
    // The hiding ends together with the inner scope, and the outer redirect applies again.
    EXPECT_EQ(Read(folders.data + "/a.json"), "outer");
}

// Redirecting does not check that the source exists. The path still resolves to the missing file,
// and the read fails there without falling back to the installed one.
TEST(DataRedirection, AMissingSourceIsReportedAsTheSourceAndFailsToRead)
{
    DataAndPack folders;
    folders.Game("a.json", "game");
    mods::RedirectScope scope(folders.data);
    const std::string missing = folders.pack + "/gone.json";
    mods::RedirectFile("a.json", missing);
    std::string actual;
    EXPECT_TRUE(mods::RedirectPath(folders.data + "/a.json", actual));
    EXPECT_EQ(actual, missing);
    EXPECT_FALSE(FileExists(folders.data + "/a.json"));
    EXPECT_EQ(Read(folders.data + "/a.json"), "<unreadable>");
}

TEST(DataRedirection, WildcardMatching)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // A star may match nothing, while a question mark needs exactly one character, which may take
    // several bytes, as the last row shows. In "a*b?c" against "aXXbYc" the star takes "XX" and
    // the question mark "Y". The pattern must cover the whole name, so "a.json.txt" does not
    // match, and an empty pattern fits only an empty name.
    const Case cases[] = {
        {"*.json", "a.JSON", true}, {"?.json", ".json", false}, {"*", "", true},
        {"*.json", "a.json.txt", false}, {"a*b?c", "aXXbYc", true}, {"", "", true},
        {"", "a", false}, {"?", "\xC3\xA9", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mods::WildcardMatch(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
}

}  // namespace
