// The keys an older world keeps for the places its players changed or saw: which village
// cells, dungeon cells and colossal regions a change touches, and the installed list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "colossal/colossal_code.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_siting.h"
#include "colossal/legacy_keys.h"
#include "world/world.h"
#include "support/lone_raiz.h"
#include "worldgen/world_column_source.h"

namespace {

// Builds a small world, plants one kind of change in it and checks which legacy keys the
// collectors return for it. KeyWorld ties a World to a generator that knows the lone raiz
// definition; the tests write crops, pieces and block edits straight into the world's stores,
// without playing a session. The collectors then turn those positions into village, dungeon or
// colossal region keys. The last test goes the other way: it installs a key list in the world and
// asks the generator about it.
constexpr std::int32_t kSeed = 20261220;


// definitions must stay declared before world, whose constructor uses it. The region test also
// edits definitions[0] in place later and expects the generator's answers to change, so the vector
// has to outlive the world.
struct KeyWorld {
    std::vector<ColossalDefinition> definitions = testing_support::LoneRaiz();
    World world;

    KeyWorld() : world(kSeed, 0, WorldBindings{MakeWorldColumnSourceFactory(Inputs(definitions)), {}, nullptr, 0}) {}
    // Static, so it can run while the object is still being built and depends on nothing but its
    // argument.
    static GeneratorInputs Inputs(const std::vector<ColossalDefinition>& definitions)
    {
        GeneratorInputs inputs;
        inputs.colossal = MakeColossalCode(definitions);
        return inputs;
    }
    // A crop record is the tests' simplest change: one position at y 70, with no block edit or
    // piece beside it.
    void AddCrop(std::int32_t x, std::int32_t z) { world.marks.cropRecords[MakeBlockPosKey(x, 70, z)] = CropRecord{}; }
    WorldGenerator& Generator() { return *GeneratorOfWorld(world); }
};

TEST(LegacyKeys, VillageCellsOfAChangeWithTheMargin)
{
    struct Row {
        std::int32_t x;
        std::vector<std::int32_t> cells;
    };
    // The rows fit cells of 160 blocks. With a margin of 24, x = 150 reaches 126 to 174 and
    // touches cells 0 and 1, while x = -161 reaches -185 to -137 and touches -2 and -1. At 80, the
    // middle of cell 0, it touches no neighbour.
    const Row rows[] = {{-1, {-1, 0}}, {150, {0, 1}}, {80, {0}}, {-161, {-2, -1}}};
    for (const Row& row : rows) {
        // A new world for each row, so earlier crops don't add their cells.
        KeyWorld keyWorld;
        keyWorld.AddCrop(row.x, 80);  // z 56..104: cell 0 only
        std::vector<std::uint64_t> expected;
        for (const std::int32_t cell : row.cells) expected.push_back(VillageCellLegacyKey(cell, 0));
        // The collector returns ascending unsigned keys, and the order of signed cells need not
        // match that.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(CollectChangedVillageCells(keyWorld.world, 24, {}), expected) << row.x;
    }
}

TEST(LegacyKeys, EmptyEditListsAndGeneratorPiecesAreNoChange)
{
    KeyWorld keyWorld;
    // The column has an entry but no edits in it, so the entry's presence alone must not count.
    keyWorld.world.blocks.editLists[ColumnKey(3, 3)] = {};
    PlacedFurniture service;
    service.x = 500;
    service.z = 500;
    service.item = 7;
    service.serviceMark = 1;
    keyWorld.world.marks.pieceStore.pieces[MakeBlockPosKey(500, 70, 500)] = service;
    EXPECT_TRUE(CollectChangedVillageCells(keyWorld.world, 24, {}).empty());
    EXPECT_TRUE(ChangedAreasOf(keyWorld.world, {}).empty());

    PlacedFurniture player = service;
    player.serviceMark = 0;
    // Replaces the service piece under the same key, so the only difference the next check sees is
    // the cleared mark.
    keyWorld.world.marks.pieceStore.pieces[MakeBlockPosKey(500, 70, 500)] = player;
    EXPECT_EQ(ChangedAreasOf(keyWorld.world, {}).size(), 1u);
    // Returning true makes the collector pass over the piece: the filter names what to ignore, not
    // what to keep.
    const PieceFilter acceptsIt = [](const PlacedFurniture& piece) { return piece.item == 7; };
    EXPECT_TRUE(CollectChangedVillageCells(keyWorld.world, 24, acceptsIt).empty());
}

// What a fresh world nobody touched holds after a session: the generator's chests and beds,
// and the water its rivers spread into the cells beside them. Neither is a player's change; a
// dug block among the water is.
TEST(LegacyKeys, TheGeneratorsPiecesAndSpreadWaterAreNoChange)
{
    struct Case {
        const char* what;
        std::uint8_t generated;       // the piece's mark
        std::vector<BlockId> edits;   // of one column, at y 65 up
        std::size_t areas;
    };
    // Where the chest is generated, an area can come only from the edits. In the third row the
    // water adds nothing and the air cell alone makes the column count.
    const Case cases[] = {
        {"a generated chest, spread water", 1, {blocks::kWater, blocks::kWater}, 0},
        {"a player's chest", 0, {}, 1},
        {"water and a dug cell", 1, {blocks::kWater, blocks::kAir}, 1},
        {"a placed stone", 1, {blocks::kStone}, 1},
    };
    for (const Case& c : cases) {
        KeyWorld keyWorld;
        PlacedFurniture chest;
        chest.x = 500;
        chest.y = 70;
        chest.z = 500;
        chest.item = 7;
        chest.generated = c.generated;
        keyWorld.world.marks.pieceStore.pieces[MakeBlockPosKey(500, 70, 500)] = chest;
        // Stacks the edits upwards in one column at (3, 3), so several edits there still make a
        // single area, apart from the chest's at (500, 500).
        for (std::size_t i = 0; i < c.edits.size(); ++i)
            RecordBlockEdit(keyWorld.world.blocks.editLists, 3, 65 + static_cast<std::int32_t>(i), 3, c.edits[i]);
        EXPECT_EQ(ChangedAreasOf(keyWorld.world, {}).size(), c.areas) << c.what;
    }
}

TEST(LegacyKeys, DungeonKeysRetagTheExtraKeysAndFloorNegativeCells)
{
    KeyWorld keyWorld;
    keyWorld.AddCrop(-1, -1);  // dungeon cell (-1, -1): no dungeon plan without a planner
    // The two extra keys differ only in their top byte. Once that is replaced by the dungeon tag
    // they are equal, so one key for cell (5, 6) remains; the crop's cell adds none.
    const std::vector<std::uint64_t> keys =
        CollectChangedDungeonKeys(keyWorld.world, keyWorld.Generator(), {0x1100000500000006ull, 0x0000000500000006ull});
    EXPECT_EQ(keys, std::vector<std::uint64_t>{DungeonCellLegacyKey(5, 6)});
    // The top byte is the tag. The other 56 bits hold 24 bits of x above 32 bits of z, so negative
    // cells fill them with ones and must not spill into the tag.
    EXPECT_EQ(DungeonCellLegacyKey(-1, -1), 0x5AFFFFFFFFFFFFFFull);
}

TEST(LegacyKeys, ColossalRegionsOfChangesAndSeenRectangles)
{
    KeyWorld keyWorld;
    WorldGenerator& generator = keyWorld.Generator();
    std::shared_ptr<const DungeonPlan> plan;
    std::int32_t rx = 0;
    std::int32_t rz = 0;
    // Looks through the four regions round the origin and stops at the first that has a plan; rx
    // and rz remember which one.
    for (std::int32_t z = -1; z <= 0 && plan == nullptr; ++z)
        for (std::int32_t x = -1; x <= 0 && plan == nullptr; ++x)
            if ((plan = ColossalPlanForRegion(generator, x, z, 0, true)) != nullptr) {
                rx = x;
                rz = z;
            }
    ColossalSitingStats stats;
    // Gathered only for the failure message below, to show how the siting went if no region has a
    // plan.
    CountColossalSiting(generator, 0, 0, 0, stats);
    ASSERT_NE(plan, nullptr) << ColossalSiteStats(stats) << " lowHeight " << generator.lowHeight;
    // The key's last part is 1 although the plan was asked for with index 0.
    const std::uint64_t key = ColossalRegionLegacyKey(rx, rz, 1);
    const std::int32_t midZ = (plan->minZ + plan->maxZ) / 2;

    // A change inside the box keeps the region; one 200 blocks past its edge does not.
    keyWorld.AddCrop(plan->maxX, midZ);
    EXPECT_EQ(CollectChangedColossalRegions(keyWorld.world, generator, {}, 0), std::vector<std::uint64_t>{key});
    // Removes the crop, so the checks that follow rest on the seen rectangle alone.
    keyWorld.world.marks.cropRecords.clear();
    // A rectangle of a single cell, 200 blocks past the box: too far for the structure as it
    // stands, but within the 208 used further down.
    const std::vector<KeyRectangle> outside = {{plan->maxX + 200, midZ, plan->maxX + 200, midZ}};
    EXPECT_TRUE(CollectChangedColossalRegions(keyWorld.world, generator, outside, 0).empty());
    // A bioma structure counts what was seen within 208 blocks of its box.
    keyWorld.definitions[0].site = kSiteBioma;
    EXPECT_EQ(CollectChangedColossalRegions(keyWorld.world, generator, outside, 0), std::vector<std::uint64_t>{key});
    // The last argument selects the definition, and neither 1 nor -1 may pick up the region found
    // for 0.
    EXPECT_TRUE(CollectChangedColossalRegions(keyWorld.world, generator, outside, 1).empty());
    EXPECT_TRUE(CollectChangedColossalRegions(keyWorld.world, generator, outside, -1).empty());
}

TEST(LegacyKeys, InstalledListIsSortedUniqueAndReachesTheGenerator)
{
    KeyWorld keyWorld;
    EXPECT_TRUE(keyWorld.world.LegacyKeys().empty());
    // Unsorted and with 3 and 9 doubled, so both the sorting and the merging are put to the test.
    std::vector<std::uint64_t> keys = {9, 3, 9, ColossalRegionLegacyKey(0, 0, 1), 3};
    keyWorld.world.SetLegacyKeys(keys);
    // The call takes the contents out of the caller's vector, so keys can't be used again as the
    // list.
    EXPECT_TRUE(keys.empty());
    const std::vector<std::uint64_t> expected = {3, 9, ColossalRegionLegacyKey(0, 0, 1)};
    EXPECT_EQ(keyWorld.world.LegacyKeys(), expected);
    EXPECT_TRUE(keyWorld.Generator().IsLegacyColossalRegion(0, 0, 1));
    // The number in the key counts as well as the region: 2 was not installed for (0, 0).
    EXPECT_FALSE(keyWorld.Generator().IsLegacyColossalRegion(0, 0, 2));
    // After the install the streaming centre must read as unknown.
    EXPECT_EQ(keyWorld.world.streaming.centreCx, kUnknownCentre);
}

}  // namespace
