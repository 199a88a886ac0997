/*
 * Exercises the life of a world's folder on a real disk, under a temporary root: reading a seed,
 * making the folder, listing it, locking it and moving it to the trash. The SavesFolder fixture
 * makes proper worlds through CreateWorld and writes raw world.json texts where a test needs a
 * broken or foreign one. Results are checked both in what the functions return and in the files
 * left behind. Lock tests also start a child process, whose exit code carries its findings back.
 */
#include "saves/world_folders.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/hash.h"
#include "saves/world_list.h"
#include "support/child_process.h"
#include "support/environment_value.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Gives the seed expected for text that does not count as a number, computed with the core hash so
// that the table below needs no precomputed constants.
std::uint32_t Fnv(std::string_view text)
{
    return Fnv1a32(text.data(), text.size());
}

TEST(ParseSeedText, NumbersUpToThe32BitLimitElseTheHash)
{
    // Blanks at the ends are trimmed before anything else, so " abc " hashes as "abc". 4294967295
    // is the largest 32-bit value and is taken as a number; 4294967296 is one more and is hashed
    // as text instead of wrapping to 0. A minus sign also makes the text a hash, sign included.
    const struct {
        const char* text;
        std::uint32_t seed;
    } cases[] = {
        {"  12345\t", 12345u},
        {"0000000001", 1u},
        {"4294967295", 4294967295u},
        {"4294967296", Fnv("4294967296")},
        {"10000000000", Fnv("10000000000")},
        {"-5", Fnv("-5")},
        {" abc ", Fnv("abc")},
    };
    for (const auto& c : cases) {
        std::uint32_t seed = 0;
        EXPECT_TRUE(ParseSeedText(c.text, seed)) << c.text;
        EXPECT_EQ(seed, c.seed) << c.text;
    }
    // The 7 is a marker: blank text must return false and leave the caller's seed as it was.
    std::uint32_t seed = 7;
    EXPECT_FALSE(ParseSeedText("", seed));
    EXPECT_FALSE(ParseSeedText(" \t ", seed));
    EXPECT_EQ(seed, 7u);
}

TEST(NewWorldSeed, DiffersBetweenCalls)
{
    const std::uint32_t first = NewWorldSeed();
    bool differs = false;
    // Two random seeds may be equal by chance, so one repeat is no failure. The loop stops at the
    // first different seed and fails only if eight in a row equal the first.
    for (int i = 0; i < 8 && !differs; ++i)
        differs = NewWorldSeed() != first;
    EXPECT_TRUE(differs);
}

class SavesFolder : public ::testing::Test {
protected:
    TempFolder root;
    // Initialised from root, so it must stay declared after it: members are built in order of
    // declaration.
    std::string saves = root.File("saves");

    // Makes a world with the current generator version and returns the folder that CreateWorld
    // chose. It uses EXPECT because ASSERT returns without a value and cannot compile in a
    // function that returns a string.
    std::string Create(const std::string& name)
    {
        WorldInfo info;
        info.name = name;
        info.seed = 5;
        info.generatorVersion = kGeneratorVersionCurrent;
        std::string folder;
        std::string error;
        EXPECT_TRUE(CreateWorld(saves, info, folder, error)) << error;
        return folder;
    }
    // Writes world.json directly, so that a test can use contents CreateWorld would not produce. A
    // failed ASSERT here leaves only this helper; the calling test goes on.
    void WriteWorld(const std::string& folderName, const std::string& text)
    {
        ASSERT_TRUE(WriteBytes(saves + "/" + folderName + "/world.json", text));
    }
};

TEST_F(SavesFolder, WorldsOfOneNameGetNumberedFoldersAndNames)
{
    const std::string first = Create("Mi mundo");
    const std::string second = Create("Mi mundo");
    EXPECT_EQ(first, saves + "/Mi mundo");
    EXPECT_EQ(second, saves + "/Mi mundo (2)");
    EXPECT_TRUE(std::filesystem::is_directory(second + "/regions"));
    EXPECT_TRUE(std::filesystem::is_empty(second + "/regions"));
    // The number goes into the record too, not just the folder: the name read back must be "Mi
    // mundo (2)".
    WorldInfo read;
    std::string error;
    ASSERT_EQ(LoadWorldJson(second, read, error), 1) << error;
    EXPECT_EQ(read.name, "Mi mundo (2)");
    // Neither "..." nor the empty name yields a usable folder name, so both fall back to
    // sin_nombre and the second one is numbered.
    EXPECT_EQ(Create("..."), saves + "/sin_nombre");
    EXPECT_EQ(Create(""), saves + "/sin_nombre (2)");
    // A file of that name also takes it.
    ASSERT_TRUE(WriteBytes(saves + "/Isla", "a file"));
    EXPECT_EQ(UniqueWorldFolder(saves, "Isla"), saves + "/Isla (2)");
}

TEST_F(SavesFolder, ListsOpenableWorldsNewestFirstAndNamesTheOthers)
{
    // Worlds b and c differ by one minute to test the order by lastSaved. World e has the latest
    // date of all but a newer generator version, so it must still come after those that open.
    WriteWorld("a", R"({"seed": 1, "generatorVersion": 125, "lastSaved": "2023-12-31 23:59"})");
    WriteWorld("b", R"({"seed": 1, "generatorVersion": 124, "lastSaved": "2024-01-02 10:00"})");
    WriteWorld("c", R"({"seed": 1, "generatorVersion": 23, "lastSaved": "2024-01-02 09:59"})");
    WriteWorld("d", R"({"seed": "roto"})");
    WriteWorld("e", R"({"seed": 1, "generatorVersion": 126, "lastSaved": "2025-01-01 00:00"})");
    WriteWorld("f", R"({"seed": 1, "generatorVersion": 0})");
    ASSERT_TRUE(WriteBytes(saves + "/sin_mundo/otro.txt", "no world.json"));

    const std::vector<WorldListEntry> checked = ListWorlds(saves, kGeneratorVersionCurrent);
    std::vector<std::string> order;
    for (const WorldListEntry& row : checked)
        order.push_back(row.folderName + ":" + std::to_string(row.state));
    // State 1 opens and state 2 does not. The openable rows run from newest to oldest, then the
    // refused ones follow. The folder sin_mundo has no world.json and gets no row.
    EXPECT_EQ(order, (std::vector<std::string> {"b:1", "c:1", "a:1", "e:2", "d:2", "f:2"}));
    EXPECT_EQ(checked[3].message, "De otra versión del juego: no se abre en ésta");
    EXPECT_EQ(checked[4].message, saves + "/d/world.json: falta la semilla o no es un entero de 32 bits");
    EXPECT_EQ(checked[0].folder, saves + "/b");

    // With 0 as the version, generator versions are not checked: e moves to the front by its date,
    // and only d, whose seed cannot be read, stays behind the rest.
    const std::vector<WorldListEntry> unchecked = ListWorlds(saves, 0);
    ASSERT_EQ(unchecked.size(), 6u);
    EXPECT_EQ(unchecked[0].folderName, "e");
    EXPECT_EQ(unchecked[5].folderName, "d");
    EXPECT_TRUE(ListWorlds(root.File("nada"), 125).empty());
}

TEST_F(SavesFolder, DeletingMovesTheWorldToTheTrashAndRefusesOtherFolders)
{
    // Set before the first deletion, so that the trash is looked for under the temporary root and
    // not in the user's own data folder.
    const testing_support::EnvironmentValue dataHome("XDG_DATA_HOME", root.File("data").c_str());
    ASSERT_TRUE(WriteBytes(saves + "/notas/leeme.txt", "keep"));
    std::string error;
    // A folder without world.json is refused and its contents stay; an empty path is refused too.
    EXPECT_FALSE(DeleteWorld(saves + "/notas", error));
    EXPECT_EQ(error, "no es la carpeta de un mundo");
    EXPECT_FALSE(DeleteWorld("", error));
    EXPECT_EQ(ReadBytes(saves + "/notas/leeme.txt"), "keep");

    const std::string first = Create("Valle");
    ASSERT_TRUE(DeleteWorld(first, error)) << error;
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(root.File("data/Trash/files/Valle/world.json")));
    const std::string info = ReadBytes(root.File("data/Trash/info/Valle.trashinfo"));
    // rfind with position 0 tests the start of the text only. The path before /saves/Valle depends
    // on the temporary root, so it is left out of the comparison.
    EXPECT_EQ(info.rfind("[Trash Info]\nPath=", 0), 0u) << info;
    EXPECT_NE(info.find("/saves/Valle\nDeletionDate="), std::string::npos) << info;

    // A second world of the name gets a name of its own in the trash.
    const std::string again = Create("Valle");
    ASSERT_TRUE(DeleteWorld(again, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(root.File("data/Trash/files/Valle.2/world.json")));
}

TEST_F(SavesFolder, AWorldTheTrashCannotTakeStays)
{
    // A plain file cannot contain a Trash folder, so the move has nowhere to go and the world must
    // remain in place.
    ASSERT_TRUE(WriteBytes(root.File("not_a_folder"), "a file where the trash would go"));
    const testing_support::EnvironmentValue dataHome("XDG_DATA_HOME", root.File("not_a_folder").c_str());
    const std::string folder = Create("Valle");
    std::string error;
    EXPECT_FALSE(DeleteWorld(folder, error));
    EXPECT_EQ(error, "no se pudo enviar a la papelera (código 20)");
    EXPECT_TRUE(std::filesystem::exists(folder + "/world.json"));
}

TEST_F(SavesFolder, ASecondProcessCannotTakeTheSessionLock)
{
    const std::string folder = Create("Abierto");
    const std::string lockPath = folder + "/" + kSessionLockName;
    {
        WorldLock lock = OpenWorldLock(lockPath);
        ASSERT_TRUE(lock.Held());
        // The child returns 0 only if all three answers are right: not held, held elsewhere, and
        // no error from opening the file.
        const auto outcome = testing_support::RunInChild([&] {
            const WorldLock second = OpenWorldLock(lockPath);
            return second.Held() || !second.HeldElsewhere() || second.OpenError() != 0 ? 1 : 0;
        });
        EXPECT_TRUE(outcome.exited);
        EXPECT_EQ(outcome.exitCode, 0) << "the second process is told the world is held elsewhere";
        // Moving hands the hold over and leaves the source without it. The new owner lives in this
        // same block, so the lock is let go before the check that follows.
        WorldLock moved = std::move(lock);
        EXPECT_TRUE(moved.Held());
        EXPECT_FALSE(lock.Held());
    }
    // The holder removes the file as it lets go; one left behind without a holder is no live session.
    EXPECT_FALSE(std::filesystem::exists(lockPath));
    std::ofstream(lockPath) << "";
    ASSERT_TRUE(std::filesystem::exists(lockPath));
    // Here 1 is the good result: the child could take the lock although the file was already
    // there.
    const auto outcome = testing_support::RunInChild([&] { return OpenWorldLock(lockPath).Held() ? 1 : 0; });
    EXPECT_EQ(outcome.exitCode, 1);
}

TEST_F(SavesFolder, ALockThatCannotBeMadeIsNotTakenForAWorldOpenElsewhere)
{
    // The world's folder does not exist, so the lock file cannot be created. That must show as an
    // open error, distinct from a lock held by somebody else.
    const WorldLock lock = OpenWorldLock(root.File("no_such_world") + "/" + kSessionLockName);
    EXPECT_FALSE(lock.Held());
    EXPECT_FALSE(lock.HeldElsewhere());
    EXPECT_EQ(lock.OpenError(), ENOENT);
}

TEST_F(SavesFolder, AFolderHoldsSavedFilesWhenASaveWroteAnythingThere)
{
    struct Case {
        const char* what;
        std::vector<std::string> files;
        std::vector<std::string> folders;
        bool holds;
    };
    // The session lock and an unfinished world.json.tmp do not count as saved files, nor does an
    // empty regions folder. Anything at the path world.json counts, even a folder.
    const Case cases[] = {
        {"nothing", {}, {}, false},
        {"the lock and a half-written record", {"sesion.lock", "world.json.tmp"}, {}, false},
        {"an empty regions folder", {}, {"regions"}, false},
        {"a region file", {"regions/r.0.0.bin"}, {}, true},
        {"a side file", {"drops.json"}, {}, true},
        {"a folder where world.json goes", {"world.json/dentro.txt"}, {}, true},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that files of one row cannot decide the next.
        testing_support::TempFolder folder;
        for (const std::string& file : c.files)
            ASSERT_TRUE(WriteBytes(folder.Path() / file, "x"));
        for (const std::string& child : c.folders)
            std::filesystem::create_directories(folder.Path() / child);
        EXPECT_EQ(FolderHoldsSavedFiles(folder.Path().string()), c.holds) << c.what;
    }
}

}  // namespace
