/*
 * Checks how a world's record and its block edits travel to disk and back. Tests save through
 * SaveWorldJson and load through LoadWorldJson and LoadRegions, or place a hand-written world.json
 * to see which values are refused, clamped or dropped. The RegionSaveState in the fixture is
 * passed to both saves and region loads, and the tests use file stamps to show that unchanged
 * regions are not written again. LoadWorldJson answers 0 for a missing file, 1 for a loaded one
 * and 2 for a refused one.
 */
#include "saves/world_info.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/file_write.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Tells whether a file was written again, even with equal bytes. A file replaced by renaming
// another over it has a different inode; one written in place has a newer modification time.
struct FileStamp {
    ino_t inode = 0;
    std::int64_t mtimeNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// Joins seconds and nanoseconds into one number: 2 s and 5 ns give 2000000005. The 64-bit cast
// comes before the multiplication to hold the product.
FileStamp StampOf(const std::string& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return {status.st_ino, static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

// The world folder is only named here, not created, because some tests depend on its absence.
class WorldFolder : public ::testing::Test {
protected:
    TempFolder root;
    std::string world = root.File("saves/Mi mundo");
    RegionSaveState regions;

    // Replaces world.json with the text and loads it. The caller's info and error go straight
    // through, so a test can see what a refusal leaves in them.
    int Load(const std::string& text, WorldInfo& info, std::string& error)
    {
        EXPECT_TRUE(WriteBytes(world + "/world.json", text));
        return LoadWorldJson(world, info, error);
    }
    // For texts that must load. It starts from a new WorldInfo, so nothing from an earlier text
    // can show in the result.
    WorldInfo LoadText(const std::string& text)
    {
        WorldInfo info;
        std::string error;
        EXPECT_EQ(Load(text, info, error), 1) << error;
        return info;
    }
};

TEST_F(WorldFolder, EditsRoundTripAndASecondSaveRewritesNothing)
{
    WorldInfo info;
    info.name = "Mi mundo";
    info.seed = 4294967295u;
    info.generatorVersion = 125;
    EditLists lists;
    // Each edit falls in a region of its own, with 512 blocks to a side and rounding down: -9000 /
    // 512 is -17.6 and gives -18, while 20000 / 512 is 39.06 and gives 39. Heights -448 and 319
    // are the ends of the world's range.
    RecordBlockEdit(lists, -1, -448, -1, 7);
    RecordBlockEdit(lists, -9000, 100, 40, 3);
    RecordBlockEdit(lists, 700, 319, 20000, 249);
    RecordBlockEdit(lists, 3, 0, 5, 1);
    std::string error;
    ASSERT_TRUE(SaveWorldJson(world, info, lists, regions, error)) << error;

    const std::vector<std::string> names = {"r.-1.-1.bin", "r.-18.0.bin", "r.1.39.bin", "r.0.0.bin"};
    std::vector<FileStamp> stamps;
    for (const std::string& name : names)
        stamps.push_back(StampOf(world + "/regions/" + name));

    EditLists loaded;
    std::vector<std::string> problems;
    // Loading with the same state object means that the next save works from what the loader left
    // in it, as after reopening a world.
    LoadRegions(world, loaded, problems, regions);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(loaded, lists);
    WorldInfo read;
    ASSERT_EQ(LoadWorldJson(world, read, error), 1) << error;
    EXPECT_EQ(read.seed, 4294967295u);

    ASSERT_TRUE(SaveWorldJson(world, info, lists, regions, error)) << error;
    // The names list holds region files only, so this makes no claim about world.json.
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(StampOf(world + "/regions/" + names[i]), stamps[i]) << names[i];

    // A deleted region file alone comes back.
    std::filesystem::remove(world + "/regions/r.1.39.bin");
    ASSERT_TRUE(SaveWorldJson(world, info, lists, regions, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(world + "/regions/r.1.39.bin"));
    // The other three keep their stamps, which shows the lost file was not restored by writing
    // every region again.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != "r.1.39.bin")
            EXPECT_EQ(StampOf(world + "/regions/" + names[i]), stamps[i]) << names[i];
    }
}

TEST_F(WorldFolder, AQueuedSaveWritesTheSameFiles)
{
    WorldInfo info;
    info.generatorVersion = 124;
    EditLists lists;
    RecordBlockEdit(lists, 10, 10, 10, 10);
    std::string error;
    {
        DeferredWritesScope deferred;
        ASSERT_TRUE(SaveWorldJson(world, info, lists, regions, error)) << error;
    }
    // Must come before the load: the save only queued its writes, and reading earlier could find
    // files missing.
    GetDiskWriter().WaitIdle();
    EditLists loaded;
    std::vector<std::string> problems;
    LoadRegions(world, loaded, problems, regions);
    EXPECT_EQ(loaded, lists);
    EXPECT_TRUE(std::filesystem::exists(world + "/world.json"));
}

TEST_F(WorldFolder, AnOldWorldIsNotSaved)
{
    WorldInfo info;
    // The refusal must come before any writing, so that not even the world's folder appears.
    info.generatorVersion = 23;
    EditLists lists;
    RecordBlockEdit(lists, 1, 1, 1, 1);
    std::string error;
    EXPECT_FALSE(SaveWorldJson(world, info, lists, regions, error));
    EXPECT_EQ(error, "mundo sin migrar");
    EXPECT_FALSE(std::filesystem::exists(world));
}

TEST_F(WorldFolder, MissingAndRefusedFiles)
{
    WorldInfo info;
    info.name = "kept";
    std::string error = "untouched";
    // A missing file is not an error: the result is 0 and the error text is left alone.
    EXPECT_EQ(LoadWorldJson(world, info, error), 0);
    EXPECT_EQ(error, "untouched");
    const std::string path = world + "/world.json";
    // One value below the 32-bit range, one just above it (4294967296 is 2^32), a fraction, digits
    // in quotes and no seed at all. They share one message.
    for (const char* text : {R"({"seed": -1})", R"({"seed": 4294967296})", R"({"seed": 12.5})",
                             R"({"seed": "123"})", R"({"name": "x"})"}) {
        EXPECT_EQ(Load(text, info, error), 2) << text;
        EXPECT_EQ(error, path + ": falta la semilla o no es un entero de 32 bits") << text;
    }
    // Saves write format 1, so 2 is the first number that must be refused as newer.
    EXPECT_EQ(Load(R"({"formatVersion": 2, "seed": 1})", info, error), 2);
    EXPECT_EQ(error, path + ": guardado con una versión más nueva del juego (formato 2)");
    EXPECT_EQ(Load("[]", info, error), 2);
    EXPECT_EQ(error, path + ": se esperaba un objeto {...}");
    // After all these refusals the caller's record still has its own name, so a failed load does
    // not overwrite it.
    EXPECT_EQ(info.name, "kept");
}

TEST_F(WorldFolder, AFileWithOnlyTheSeedTakesTheReadersDefaults)
{
    const WorldInfo info = LoadText(R"({"seed": 77})");
    EXPECT_EQ(info.seed, 77u);
    EXPECT_EQ(info.name, "Mundo");
    EXPECT_EQ(info.generatorVersion, 0);
    EXPECT_EQ(info.villageCells, 0);
    EXPECT_EQ(info.colossals, 0);
    EXPECT_EQ(info.colossalTidy, 0);
    EXPECT_EQ(info.timeOfDay, 7.5f);
    EXPECT_EQ(info.day, 0u);
    // A new record and a file lacking these keys differ on purpose of the test: the struct starts
    // at 1, 22 and 1, while absent keys read as 0.
    const WorldInfo fresh;
    EXPECT_EQ(fresh.villageCells, 1);
    EXPECT_EQ(fresh.colossals, 22);
    EXPECT_EQ(fresh.colossalTidy, 1);
}

TEST_F(WorldFolder, ValuesOutOfRangeFallBackClampOrDropTheirEntry)
{
    // The day runs from 0 up to but not including 24; values outside it fall back to 7.5 and are
    // not clamped.
    EXPECT_EQ(LoadText(R"({"seed": 1, "timeOfDay": 24})").timeOfDay, 7.5f);
    EXPECT_EQ(LoadText(R"({"seed": 1, "timeOfDay": -0.5})").timeOfDay, 7.5f);
    EXPECT_EQ(LoadText(R"({"seed": 1, "timeOfDay": 23.99})").timeOfDay, 23.99f);

    // Town "0" and the non-hexadecimal "zz" are dropped. "1f" is read as hexadecimal 31 and its
    // radius is raised from 2 to 8. With the 256 that follow there are 257 good entries, and the
    // last one is cut.
    std::string towns = R"({"seed": 1, "wantedTowns": [{"town": "0"}, {"town": "zz"}, {"town": "1f", "radius": 2})";
    for (int i = 0; i < 256; ++i)
        towns += R"(, {"town": "a"})";
    const WorldInfo wanted = LoadText(towns + "]}");
    ASSERT_EQ(wanted.wantedTowns.size(), 256u);
    EXPECT_EQ(wanted.wantedTowns[0].town, 0x1Fu);
    EXPECT_EQ(wanted.wantedTowns[0].radius, 8.0f);

    // Of the rooms only 1 survives: 2.5 is not whole, 70000 does not fit 16 bits and "3" is text.
    // An entry with no rooms is dropped, but a key of 0 is accepted.
    const WorldInfo rooms = LoadText(
        R"({"seed": 1, "dungeonsCleared": [{"key": "0", "rooms": [1, 2.5, 70000, "3"]}, {"key": "5", "rooms": []}]})");
    ASSERT_EQ(rooms.dungeonsCleared.size(), 1u);
    EXPECT_EQ(rooms.dungeonsCleared[0].rooms, std::vector<std::uint16_t> {1});

    // Time left is cut to 3600, and an entry with none left is dropped.
    const WorldInfo camps =
        LoadText(R"({"seed": 1, "restingCamps": [{"key": "c", "left": 7200}, {"key": "d", "left": 0}]})");
    ASSERT_EQ(camps.restingCamps.size(), 1u);
    EXPECT_EQ(camps.restingCamps[0].left, 3600.0f);

    // The foe without an id goes. The first one keeps its place, with kind 9 lowered to 3 and
    // level 0 raised to 1, and the 65 good entries are cut to 64.
    std::string foes = R"({"seed": 1, "keptFoes": [{"id": "lobo", "kind": 9, "level": 0}, {"kind": 1})";
    for (int i = 0; i < 64; ++i)
        foes += R"(, {"id": "x"})";
    const WorldInfo kept = LoadText(foes + "]}");
    ASSERT_EQ(kept.keptFoes.size(), 64u);
    EXPECT_EQ(kept.keptFoes[0].kind, 3);
    EXPECT_EQ(kept.keptFoes[0].level, 1);

    // A row of four numbers is dropped. In the next, 1e12 comes out as INT32_MIN, -2.7 is cut
    // toward zero to -2, and 70000 is limited to 65535.
    std::string repairs = R"({"seed": 1, "villageRepairs": [[1, 2, 3, 4], [1e12, -2.7, 3, 70000, 5])";
    for (int i = 0; i < 20000; ++i)
        repairs += ", [0, 0, 0, 1, 0]";
    const WorldInfo village = LoadText(repairs + "]}");
    ASSERT_EQ(village.villageRepairs.size(), 20000u);
    EXPECT_EQ(village.villageRepairs[0].x, INT32_MIN);
    EXPECT_EQ(village.villageRepairs[0].y, -2);
    EXPECT_EQ(village.villageRepairs[0].block, 65535);
}

TEST_F(WorldFolder, LoadSaveLoadKeepsTheRecord)
{
    WorldInfo info;
    info.name = "Prueba \"citada\"";
    info.seed = 99;
    info.seedText = "semilla";
    info.generatorVersion = 125;
    info.timeOfDay = 13.3f;
    info.playSeconds = 1234.5;
    info.creative = true;
    info.day = 12;
    info.minDifficulty = "normal";
    info.challenge = "darkvelk";
    info.dvEchoXp = 50.25;
    info.dvEchoX = 1.1f;
    info.dvEchoY = -2.2f;
    info.dvEchoZ = 3.3f;
    info.cheats = true;
    info.operators = {"ana", "beto"};
    info.uniquesSlain = {{"rey", -5, 7, 3}};
    // The largest 64-bit key. Keys are saved as hexadecimal text, since a JSON number read as a
    // double is exact only up to 2^53.
    info.dungeonsCleared = {{0xFFFFFFFFFFFFFFFFull, {1, 2}}};
    info.dungeonsSpent = {{1, {3}}};
    info.restingCamps = {{0xABCull, 12.7f}};
    info.keptFoes = {{"lobo", 2, 40, 1.5f, 2.5f, -3.5f, 0.33f, 100.1f}};
    info.keptArenas = {{0x10ull, "dragon", 0.7f, 88.5}};
    info.villageRepairs = {{-1, 2, 3, 17, 4.25}};
    info.wantedTowns = {{0x1234ull, 1.1f, 2.2f, 3.3f, 100.7f, 55.5, 300, "Villa"}};
    std::string error;
    ASSERT_TRUE(SaveWorldJson(world, info, EditLists(), regions, error)) << error;
    WorldInfo read;
    ASSERT_EQ(LoadWorldJson(world, read, error), 1) << error << "\n" << ReadBytes(world + "/world.json");
    // The save stamps its own time, 16 characters like "2024-01-02 10:00", so it is put back
    // before the records are compared.
    EXPECT_EQ(read.lastSaved.size(), 16u);
    read.lastSaved = info.lastSaved;
    const std::string first = ReadBytes(world + "/world.json");
    // Comparing the texts covers each field the writer emits without naming them one by one; the
    // same date and edit count on both sides leave only the record to differ.
    EXPECT_EQ(WorldJsonText(read, "x", 0), WorldJsonText(info, "x", 0));
    EXPECT_NE(first.find("\n  \"dungeonsCleared\": [\n    { \"key\": \"ffffffffffffffff\", \"rooms\": [1, 2] }\n  ],"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("\"operators\": [\"ana\", \"beto\"],"), std::string::npos) << first;
    EXPECT_EQ(first.rfind("{\n  \"formatVersion\": 1,\n  \"name\": ", 0), 0u) << first;
}

// Texts of the record are saved whole: a NUL character read as \u0000 does not end them.
TEST_F(WorldFolder, TextsWithANulCharacterAreSavedWhole)
{
    const WorldInfo info = LoadText(R"({"seed": 5, "name": "Isla\u0000Norte", "seedText": "a\u0000b"})");
    // The length is given because a string built from the bare literal would end at the NUL: 4
    // letters, the NUL and 5 letters make 10.
    ASSERT_EQ(info.name, std::string("Isla\0Norte", 10));
    std::string error;
    ASSERT_TRUE(SaveWorldJson(world, info, EditLists(), regions, error)) << error;
    WorldInfo read;
    ASSERT_EQ(LoadWorldJson(world, read, error), 1) << error;
    EXPECT_EQ(read.name, info.name);
    EXPECT_EQ(read.seedText, std::string("a\0b", 3));
}

TEST_F(WorldFolder, TheEchoIsWrittenOnlyWithExperience)
{
    WorldInfo info;
    // A position without experience. Searching for the shared prefix catches any of the echo's
    // keys.
    info.dvEchoX = 5.0f;
    const std::string text = WorldJsonText(info, "2024-01-02 10:00", 3);
    EXPECT_EQ(text.find("dvEcho"), std::string::npos);
    EXPECT_NE(text.find("\"lastSaved\": \"2024-01-02 10:00\",\n  \"edits\": 3\n}\n"), std::string::npos) << text;
}

}  // namespace
