// Opening a world saved before the colossal definitions: the regions its player saw keep no
// structure, the marker and level are recorded, and the pass runs once.
#include "session/frame/opening/colossal_pass.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "colossal/colossal_code.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_siting.h"
#include "core/list_keys.h"
#include "session/frame/opening/old_villages_file.h"
#include "session/state/opening/session_world.h"
#include "support/temp_folder.h"
#include "world/world.h"
#include "support/lone_raiz.h"
#include "worldgen/world_column_source.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;

// The tests need a seed that places a structure in one of the four regions around the origin. With
// another seed Plan may find none, and the assertions on its result would then fail.
constexpr std::int32_t kSeed = 20261220;


// Holds a world as an earlier build left it: read from disk, at the base level and already tidied.
// Tests change single fields to get the other cases. Members are destroyed in reverse order, so
// the world goes before the definitions and the folder it was built with.
struct OpenedWorld {
    TempFolder temp;
    std::vector<ColossalDefinition> definitions = testing_support::LoneRaiz();
    SessionWorld world;

    OpenedWorld()
    {
        GeneratorInputs inputs;
        inputs.colossal = MakeColossalCode(definitions);
        world.world = std::make_unique<World>(kSeed, 0,
                                              WorldBindings{MakeWorldColumnSourceFactory(inputs), {}, nullptr, 0});
        world.folder = temp.Path().string();
        world.mayBeSaved = true;
        // Here 1 stands for a world that was read and 0 for one just created, which is how the
        // new-world test uses it.
        world.opening.worldLoadResult = 1;
        world.info.colossals = kColossalLevelBase;  // what the build before wrote into every world
        world.info.colossalTidy = 1;
    }
    // Searches regions (-1,-1), (0,-1), (-1,0) and (0,0) and returns the first plan found. The
    // loops count in the caller's own variables, so on success rx and rz name the region of that
    // plan. On failure both are left at 1, which is not a region that was searched.
    std::shared_ptr<const DungeonPlan> Plan(std::int32_t& rx, std::int32_t& rz)
    {
        WorldGenerator& generator = *GeneratorOfWorld(*world.world);
        for (rz = -1; rz <= 0; ++rz)
            for (rx = -1; rx <= 0; ++rx)
                if (auto plan = ColossalPlanForRegion(generator, rx, rz, 0, true)) return plan;
        return nullptr;
    }
    // Reads the keys back through the real parser, so the comparison covers the file format as
    // well as the list. A parse failure is reported here and does not stop the test.
    std::vector<std::uint64_t> FileKeys() const
    {
        const std::string bytes = ReadBytes(temp.Path() / kOldVillagesFileName);
        std::vector<std::uint64_t> keys;
        EXPECT_TRUE(ParseOldVillageKeys(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), keys));
        return keys;
    }
};

TEST(ColossalOpeningPass, SeenRegionKeepsNoStructureAndThePassRunsOnce)
{
    OpenedWorld opened;
    std::int32_t rx = 0;
    std::int32_t rz = 0;
    const auto plan = opened.Plan(rx, rz);
    ASSERT_NE(plan, nullptr);
    PlayerWorldRecord player;
    // Standing the saved player at the entrance makes sure that the region counts as seen.
    player.x = static_cast<float>(plan->entranceX);
    player.z = static_cast<float>(plan->entranceZ);
    opened.world.savedPlayer = player;

    std::vector<std::string> problems;
    RunColossalPasses(opened.world, problems);
    const std::int32_t current = kColossalLevelBase + 1;
    // The list starts here, so its dungeons are today's: the dungeon marker comes with it.
    const std::vector<std::uint64_t> expected = {kDungeonPassMarker, ColossalRegionLegacyKey(rx, rz, 1),
                                                 ColossalVersionMarker(current)};
    // The same list has to reach three places: the session's copy, the file for the next opening,
    // and the running world, whose generator must already leave the structure out. Vector equality
    // also pins the order of the keys.
    EXPECT_EQ(opened.world.oldCellKeys, expected);
    EXPECT_EQ(opened.FileKeys(), expected);
    EXPECT_EQ(opened.world.world->LegacyKeys(), expected);
    EXPECT_EQ(opened.world.info.colossals, current);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(ColossalPlanForRegion(*GeneratorOfWorld(*opened.world.world), rx, rz, 0, false), nullptr);

    // Opened again: the marker is there, nothing runs or changes.
    opened.world.info.colossals = kColossalLevelBase;
    opened.world.savedPlayer.reset();
    RunColossalPasses(opened.world, problems);
    EXPECT_EQ(opened.world.oldCellKeys, expected);
    // The level was put back to the base by hand. A second run would raise it again, so finding it
    // unchanged proves that the version marker stopped the pass.
    EXPECT_EQ(opened.world.info.colossals, kColossalLevelBase);
}

// Covers the two cases in which no structure is held back: a new world, which gets the level and
// the tidy flag but no keys, and an old world whose player stayed far from the structures.
TEST(ColossalOpeningPass, NewWorldRecordsTheCurrentLevelAndAnUnseenRegionKeepsItsStructure)
{
    OpenedWorld opened;
    opened.world.opening.worldLoadResult = 0;
    opened.world.info.colossalTidy = 0;
    std::vector<std::string> problems;
    RunColossalPasses(opened.world, problems);
    EXPECT_EQ(opened.world.info.colossals, kColossalLevelBase + 1);
    EXPECT_EQ(opened.world.info.colossalTidy, 1);
    EXPECT_TRUE(opened.world.oldCellKeys.empty());

    OpenedWorld unseen;  // read, but its player never came near
    PlayerWorldRecord farAway;
    farAway.x = 60000.0f;
    farAway.z = -60000.0f;
    unseen.world.savedPlayer = farAway;
    RunColossalPasses(unseen.world, problems);
    // Both markers are written although no region was seen, because they record that the pass is
    // done. What must be absent is a region key between them.
    EXPECT_EQ(unseen.world.oldCellKeys,
              (std::vector<std::uint64_t>{kDungeonPassMarker, ColossalVersionMarker(kColossalLevelBase + 1)}));
    std::int32_t rx = 0;
    std::int32_t rz = 0;
    // Finds where the structure lies; the next check then asks for that region again with the last
    // argument false, the same query that returned no plan for the seen region.
    ASSERT_NE(unseen.Plan(rx, rz), nullptr);
    EXPECT_NE(ColossalPlanForRegion(*GeneratorOfWorld(*unseen.world.world), rx, rz, 0, false), nullptr);
}

// The new-world form writes world.json (at the old level) before the first opening: nothing was
// walked, so the level is recorded without a marker, a file or the old-world line.
TEST(ColossalOpeningPass, AFormWrittenWorldNobodyWalkedTakesTheLevelAlone)
{
    // The rig is used unchanged: the world counts as read but has no saved player, and that is
    // what sets it apart from the far-away player above, whose world does get markers.
    OpenedWorld opened;
    std::vector<std::string> problems;
    RunColossalPasses(opened.world, problems);
    EXPECT_EQ(opened.world.info.colossals, kColossalLevelBase + 1);
    EXPECT_TRUE(opened.world.oldCellKeys.empty());
    EXPECT_TRUE(opened.world.world->LegacyKeys().empty());
    EXPECT_FALSE(std::filesystem::exists(opened.temp.Path() / kOldVillagesFileName));
    EXPECT_TRUE(problems.empty());
}

TEST(ColossalOpeningPass, DefinitionsNewerThanTheWorldsLevel)
{
    struct Row {
        std::int32_t index, level;
        bool newer;
    };
    // The rows fit the rule that a definition is newer when index + 23 is greater than the level.
    // At level 23, index 0 gives 23 and is known, while index 1 gives 24 and is new. Index 7 needs
    // level 30 before it stops being new.
    const Row rows[] = {{0, 22, true}, {7, 22, true}, {0, 23, false}, {1, 23, true}, {7, 30, false}};
    for (const Row& row : rows) EXPECT_EQ(IsColossalDefinitionNewer(row.index, row.level), row.newer) << row.index;
}

}  // namespace
