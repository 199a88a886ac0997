/*
 * Checks how settings, data files and catalogues are carried into a World and its WorldDrawing,
 * and how the terrain fingerprint behaves with no column loaded. Most tests call one step on a
 * bare World, while the last builds a whole session world through BuildSessionWorld. Expected
 * values include the limits and fallbacks applied on the way, not just settings passed through.
 */
#include "session/frame/opening/world_building.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/furniture_catalog.h"
#include "saves/settings.h"
#include "session/frame/opening/terrain_fingerprint.h"
#include "support/temp_folder.h"
#include "support/world_file_fixture.h"
#include "world/world_drawing.h"

namespace {

TEST(WorldBuilding, GraphicsSettingsReachTheWorld)
{
    struct Case {
        std::int32_t viewDistance;
        std::int32_t plantLevel;
        std::int32_t lodFrom;
        bool caveCulling;
        std::int32_t radius;
        float plantDistance;
        float plantDensity;
        std::int32_t halfMeshDistance;
    };
    // View distance is held between 2 and 16, so 1 becomes 2 and 40 becomes 16. Plant level 0
    // draws no plants through a density of 0, and the out-of-range level -1 acts like level 3. A
    // lodFrom of -1 gives 0, the same as 0 itself, and larger values pass unchanged.
    const Case cases[] = {
        {1, 0, -1, true, 2, 0.5f, 0.0f, 0},
        {40, 1, 5, false, 16, 0.5f, 0.25f, 5},
        {8, 2, 0, true, 8, 0.6f, 0.5f, 0},
        {12, 3, 9, true, 12, 1.0f, 1.0f, 9},
        {6, -1, 3, true, 6, 1.0f, 1.0f, 3},
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.viewDistance = c.viewDistance;
        settings.plantLevel = c.plantLevel;
        settings.lodFrom = c.lodFrom;
        settings.caveCulling = c.caveCulling;
        settings.graphics.blockLight = 0;
        World world;
        WorldDrawing drawing;
        ApplyWorldGraphics(settings, world, drawing);
        EXPECT_EQ(world.GetViewRadius(), c.radius) << c.viewDistance;
        EXPECT_FLOAT_EQ(drawing.plantDistance, c.plantDistance) << c.plantLevel;
        EXPECT_FLOAT_EQ(drawing.plantDensity, c.plantDensity) << c.plantLevel;
        EXPECT_EQ(world.meshes.halfMeshDistance, c.halfMeshDistance) << c.lodFrom;
        EXPECT_EQ(drawing.occlusionCulling, c.caveCulling ? 1 : 0);
        EXPECT_EQ(world.light.blockLightEnabled, 0);
    }
}

TEST(WorldBuilding, TheFurnitureLookupKnowsOnlyFurnitureItems)
{
    const game::ItemRegistry items = testing_support::MakeItemRegistry({{"bread", 16}, {"oak_chair", 1}});
    game::FurnitureCatalog furniture;
    // The only catalogue entry is for oak_chair. Bread is a registered item without an entry, so
    // it must get the same answer as a name that does not exist.
    furniture.items.push_back({0, game::kNoFurnitureMaterial, 1});
    const auto lookup = FurnitureNameLookup(items, furniture);
    EXPECT_EQ(lookup("oak_chair"), 1);
    EXPECT_EQ(lookup("bread"), kNoFurnitureItem);
    EXPECT_EQ(lookup("no_such_thing"), kNoFurnitureItem);
}

TEST(WorldBuilding, ALightFileChangesTheBuiltInEmitters)
{
    testing_support::TempFolder data;
    // The file is looked for in the "world" subfolder of the data root that is passed in.
    ASSERT_TRUE(testing_support::WriteBytes(data.Path() / "world" / "light.json",
                                            R"({"emitters": [{"block": "stone", "level": 9}]})"));
    World world;
    std::vector<std::string> problems;
    ApplyWorldLight(data.Path().string(), world, problems);
    EXPECT_EQ(world.LightLevelOfBlock(blocks::kStone), 9) << (problems.empty() ? "" : problems[0]);

    // A second World is needed because the first already carries the changed level. With an empty
    // data root stone stays at 0, so the 9 above came from the file.
    World plain;
    ApplyWorldLight(std::string(), plain, problems);
    EXPECT_EQ(plain.LightLevelOfBlock(blocks::kStone), 0);
}

TEST(TerrainFingerprint, NoLoadedColumnGivesTheStartingValuesAndTheGeneratedPrintIsKept)
{
    World world;
    // Zero means that no generated print has been stored yet: the first call fills it in, and with
    // no columns the hash never moves from its starting value.
    std::uint64_t stored = 0;
    const TerrainFingerprint first = MeasureTerrainFingerprint(world, stored);
    EXPECT_EQ(first.columns, 0u);
    EXPECT_EQ(first.surface, kTerrainHashStart);
    EXPECT_EQ(first.edits, kTerrainHashStart);
    EXPECT_EQ(first.editCount, 0u);
    EXPECT_EQ(stored, kTerrainHashStart);

    // An empty world would measure kTerrainHashStart, so getting 0x1234 back shows that a stored
    // nonzero print is returned and not measured again.
    stored = 0x1234;
    EXPECT_EQ(MeasureTerrainFingerprint(world, stored).generated, 0x1234u) << "computed once per session";
}

}  // namespace

namespace {

// Without the model builder the small plants stay invisible while the aim still stops on them.
TEST(WorldBuilding, TheSessionWorldDrawsTheSmallPlants)
{
    WorldDrawing drawing;
    const std::unique_ptr<World> world = BuildSessionWorld(7, false, WorldBindings{}, {}, drawing);
    // The builder must have been set by BuildSessionWorld, and this is checked with ASSERT because
    // the next line calls it.
    ASSERT_TRUE(drawing.buildPropModel);
    EXPECT_FALSE(drawing.buildPropModel(0).vertices.empty());
}

}  // namespace
