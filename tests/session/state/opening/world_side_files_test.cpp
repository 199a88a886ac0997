/*
 * Checks that a damaged side file of a world turns off saving for its own kind of data and leaves
 * the other kinds savable. SideFileRig holds a temporary world folder together with the records
 * the loaders fill. A test first writes the files it wants, then calls Load, then reads the flags
 * in opening and the lines in problems.
 */
#include "session/state/opening/world_side_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/world_file_fixture.h"
#include "world/world.h"

namespace {

using testing_support::MakeItemRegistry;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

struct SideFileRig {
    TempFolder temp;
    game::ItemRegistry items = MakeItemRegistry({{"bread", 16}});
    World world;
    WorldSideFiles files;
    RegionSaveState regions;
    WorldOpeningState opening;
    std::vector<std::string> problems;

    // Both loaders get the same files, opening and problems, so the outcome for furniture, crops
    // and boats can be read in one place after a single call.
    void Load()
    {
        const SideFileLookups lookups{items, {}, [](std::string_view) { return -1; }};
        LoadRegionsAndFurniture(temp.Path().string(), world, lookups, files, regions, opening, problems);
        LoadCropsAndBoats(temp.Path().string(), world, lookups, files, opening, problems);
    }
    bool HasLine(const std::string& start, const std::string& end) const
    {
        // rfind with position 0 matches only at the start of a line. The size check must come
        // before the subtraction, which would wrap around for a line shorter than the wanted
        // ending.
        for (const std::string& line : problems)
            if (line.rfind(start, 0) == 0 && line.size() >= end.size() &&
                line.compare(line.size() - end.size(), end.size(), end) == 0)
                return true;
        return false;
    }
};

TEST(WorldSideFiles, DamagedFilesStopOnlyTheirOwnSaves)
{
    // The three flags are the expected save flags. Each row has a single false, for the data whose
    // file is damaged.
    struct Case {
        const char* file;
        bool furniture, crops, boats;
        const char* lineStart;
        const char* lineEnd;
    };
    const Case cases[] = {
        {"furniture.json", false, true, true, "Muebles: ", ". No se guardarán encima"},
        {"crops.json", true, false, true, "Cultivos: ", ". No se guardarán encima"},
        {"boats.json", true, true, false, "boats.json: ", "; las barcas no se cargan"},
    };
    for (const Case& c : cases) {
        // A new rig per row brings its own folder, flags and problem list, so the damage of one
        // row cannot show up in the next.
        SideFileRig rig;
        ASSERT_TRUE(WriteBytes(rig.temp.Path() / c.file, "{ roto"));
        rig.Load();
        EXPECT_EQ(rig.opening.saveFurniture, c.furniture) << c.file;
        EXPECT_EQ(rig.opening.saveCrops, c.crops) << c.file;
        EXPECT_EQ(rig.opening.saveBoats, c.boats) << c.file;
        EXPECT_FALSE(rig.opening.newerWorld);
        EXPECT_TRUE(rig.HasLine(c.lineStart, c.lineEnd)) << c.file;
    }
}

TEST(WorldSideFiles, WorldWithoutSideFilesLoadsClean)
{
    SideFileRig rig;
    rig.Load();
    EXPECT_TRUE(rig.problems.empty());
    EXPECT_TRUE(rig.opening.saveFurniture && rig.opening.saveCrops && rig.opening.saveBoats);
}

}  // namespace
