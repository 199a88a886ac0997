/*
 * Loads the files that lie beside a world and checks which failures are only reported and which
 * stop the world from being saved. OpenedWorld prepares a session world that counts as read and
 * savable; a test plants a file in its folder, calls Load and looks at the problem lines and at
 * mayBeSaved. The map is loaded separately through LoadOpeningMap, so its tests need only a folder
 * and a WorldMap.
 */
#include "session/frame/opening/side_file_sequence.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "saves/map_file.h"
#include "saves/region_file.h"
#include "saves/world_map.h"
#include "session/state/opening/session_world.h"
#include "support/temp_folder.h"
#include "support/world_file_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// A world that was read and may be saved, with a bare World to load into.
struct OpenedWorld {
    TempFolder temp;
    game::ItemRegistry items = testing_support::MakeItemRegistry({{"bread", 16}});
    SessionWorld world;
    std::vector<std::string> problems;

    OpenedWorld()
    {
        world.folder = temp.Path().string();
        // A result of 1 marks the world as read from disk, which is the condition for loading its
        // side files; the new-world test sets it back to 0.
        world.opening.worldLoadResult = 1;
        world.mayBeSaved = true;
        world.world = std::make_unique<World>();
    }
    void Load() { LoadOpenedWorldFiles(SideFileBooks{items}, world, problems); }
    bool HasLineStarting(const std::string& start) const
    {
        // rfind with position 0 can match only at the very start, so this is a prefix test and the
        // rest of the line is free to vary.
        for (const std::string& line : problems)
            if (line.rfind(start, 0) == 0)
                return true;
        return false;
    }
};

TEST(SideFileSequence, ADamagedSideFileAddsItsLineAndTheSessionGoesOn)
{
    struct Case {
        const char* file;
        const char* lineStart;
    };
    // Most lines begin with the file's own name, but furniture.json is reported under "Muebles: ".
    // A fresh rig per row keeps one file's line from passing for another's.
    const Case cases[] = {
        {"agua.bin", "agua.bin"},
        {"lava.bin", "lava.bin"},
        {"drops.json", "drops.json"},
        {"furniture.json", "Muebles: "},
    };
    for (const Case& c : cases) {
        OpenedWorld rig;
        ASSERT_TRUE(WriteBytes(rig.temp.Path() / c.file, "roto, no es un archivo de este juego"));
        rig.Load();
        EXPECT_TRUE(rig.HasLineStarting(c.lineStart)) << c.file;
        EXPECT_TRUE(rig.world.mayBeSaved) << c.file << ": one damaged file does not stop the world's saves";
    }
}

TEST(SideFileSequence, ARegionFromANewerGameStopsEverySave)
{
    OpenedWorld rig;
    EditLists lists;
    // A region file holding this one edit is enough to set newerWorld and clear mayBeSaved, in
    // contrast to the damaged side files above, which leave the world savable.
    RecordBlockEdit(lists, 1, 70, 1, 251);
    const std::vector<std::uint8_t> bytes = SerializeRegionFromEdits(0, 0, lists);
    ASSERT_TRUE(WriteBytes(rig.temp.Path() / "regions" / "r.0.0.bin", std::string(bytes.begin(), bytes.end())));
    rig.Load();
    EXPECT_TRUE(rig.world.opening.newerWorld);
    EXPECT_FALSE(rig.world.mayBeSaved);
}

TEST(SideFileSequence, ANewWorldReadsNoSideFile)
{
    OpenedWorld rig;
    rig.world.opening.worldLoadResult = 0;
    // This content would add a problem line if it were read, as the damaged-file test shows, so an
    // empty list proves that the file was skipped.
    ASSERT_TRUE(WriteBytes(rig.temp.Path() / "agua.bin", "roto"));
    rig.Load();
    EXPECT_TRUE(rig.problems.empty());
    EXPECT_TRUE(fs::exists(rig.temp.Path() / "agua.bin"));
}

TEST(SideFileSequence, ADamagedMapStartsAfreshWithItsLine)
{
    TempFolder temp;
    ASSERT_TRUE(WriteBytes(temp.Path() / "map.bin", "VOMP roto"));
    WorldMap map;
    std::vector<std::string> problems;
    LoadOpeningMap(temp.Path().string(), true, map, problems);
    // ASSERT guards the problems[0] accesses below. The line must both name the file and say that
    // the map starts again, and the map must stay empty.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("map.bin: ", 0), 0u) << problems[0];
    EXPECT_NE(problems[0].find("; se empieza de nuevo"), std::string::npos) << problems[0];
    EXPECT_TRUE(map.columns.empty());
}

TEST(SideFileSequence, OldIncursionMarkersLeaveTheMap)
{
    WorldMap map;
    // A marker is dropped only when both conditions hold: kind 1 and "(incursión)" in its name.
    // The second marker has the kind without the word, the third the word without the kind, and
    // both stay in their order.
    map.markers.push_back({1, 10, 10, "Orcos (incursión)", false});
    map.markers.push_back({1, 40, 40, "Campamento", false});
    map.markers.push_back({2, 80, 80, "Aldea (incursión)", false});
    TempFolder temp;
    std::vector<std::uint8_t> bytes;
    // The markers go through a real map file because the removal is checked on what LoadOpeningMap
    // returns.
    WriteMapFile(map, nullptr, bytes);
    ASSERT_TRUE(WriteBytes(temp.Path() / "map.bin", std::string(bytes.begin(), bytes.end())));
    WorldMap loaded;
    std::vector<std::string> problems;
    LoadOpeningMap(temp.Path().string(), true, loaded, problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(loaded.markers.size(), 2u);
    EXPECT_EQ(loaded.markers[0].name, "Campamento");
    EXPECT_EQ(loaded.markers[1].name, "Aldea (incursión)") << "only incursion markers (kind 1) go";
}

}  // namespace
