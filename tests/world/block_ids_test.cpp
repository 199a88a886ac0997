/*
 * Pins the block id tables: the names, the lookup by name, the class predicates, and the base and
 * particle blocks of variants. Some tests name chosen ids to show what a class means, while others
 * walk ids 0 to 255 and compare counts or whole sets, so an id that joins or leaves a class shows
 * up. The numbers are written out here instead of taken from the block constants, so a renumbered
 * block fails too. Adding a block means updating the totals and the sets together.
 */
#include "world/block_ids.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

TEST(BlockNames, TableHoldsEveryIdButTheCloudOnceInAscendingOrder)
{
    const auto table = BlockNameTable();
    std::set<std::string_view> names;
    // Starting at -1 lets id 0 pass the strict comparison, which also rules out a repeated id.
    int previous = -1;
    for (const BlockNameRow& row : table) {
        EXPECT_GT(row.id, previous) << row.name;
        EXPECT_NE(row.id, 18);
        EXPECT_FALSE(row.name.empty());
        for (char c : row.name) EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '_') << row.name;
        names.insert(row.name);
        previous = row.id;
    }
    // Ids 0 to 249 without 18 leave room for 249 rows. As the ids rise strictly and end at 249,
    // finding 249 different names proves that no id is left out and no name is used twice.
    EXPECT_EQ(names.size(), 249u);
    EXPECT_EQ(previous, 249);
}

TEST(BlockNames, LookupIsExactAndFindsTheRightIds)
{
    struct Case {
        const char* name;
        int id;  // -1: not found
    };
    // The misses cover a capital letter, a trailing space, a cut-off name, an empty name and a
    // name with one letter too many, so neither prefix matching nor case folding would pass. The
    // cloud has an id but no name to find.
    const Case cases[] = {
        {"air", 0},          {"grass", 1},         {"stone", 3},          {"leaves", 7},
        {"water", 8},        {"pebbles", 19},      {"forge", 30},         {"glass", 48},
        {"marble", 81},      {"bamboo", 119},      {"celestial_wood", 177}, {"furniture", 185},
        {"furniture_light", 186}, {"crop", 188},   {"adamantine_slab", 227}, {"stone_stairs", 246},
        {"fire", 249},       {"Stone", -1},        {"stone ", -1},        {"ston", -1},
        {"", -1},            {"cloud", -1},        {"stone_stairsx", -1},
    };
    for (const Case& c : cases) {
        const auto found = LookupBlockName(c.name);
        if (c.id < 0) {
            EXPECT_FALSE(found.has_value()) << c.name;
        } else {
            ASSERT_TRUE(found.has_value()) << c.name;
            EXPECT_EQ(*found, c.id) << c.name;
        }
    }
    // The comparison is with the optional itself, and an empty one never equals an id, so a name
    // that is not found fails here too.
    for (const BlockNameRow& row : BlockNameTable()) EXPECT_EQ(LookupBlockName(row.name), row.id) << row.name;
}

TEST(BlockClasses, SetsHaveTheirSizes)
{
    int water = 0, leaves = 0, passable = 0, partial = 0, seeThrough = 0, logs = 0;
    for (int id = 0; id < 256; ++id) {
        // Ids without a name, 18 and 250 to 255, go through the predicates as well and have to
        // give a defined answer.
        const auto b = static_cast<BlockId>(id);
        water += IsWaterBlock(b);
        leaves += IsLeavesBlock(b);
        passable += IsPassableBlock(b);
        partial += IsPartialBlock(b);
        seeThrough += IsSeeThroughBlock(b);
        logs += IsTreeLogBlock(b);
        // Light passes exactly through the partial, passable and leaves blocks, and glass.
        EXPECT_EQ(IsSeeThroughBlock(b), IsPartialBlock(b) || IsPassableBlock(b) || IsLeavesBlock(b) || id == 48) << id;
    }
    EXPECT_EQ(water, 3);
    EXPECT_EQ(leaves, 15);
    EXPECT_EQ(passable, 29);
    EXPECT_EQ(partial, 62);
    // The sets overlap, so the sizes do not add up: 29 passable, 62 partial, 15 leaves and the
    // glass make 107, of which 14 are repeats, such as the ladder and the crop that are both
    // passable and partial.
    EXPECT_EQ(seeThrough, 93);
    EXPECT_EQ(logs, 16);
}

TEST(BlockClasses, MembershipOfNotableBlocks)
{
    struct Case {
        int id;
        bool water, leaves, passable, partial, seeThrough;
    };
    // Passable and partial are independent: water is only passable, a slab only partial, a ladder
    // both, and stone neither. Id 226 guards the lower edge of the partial range, and 250 and 255
    // show that ids past the last name belong to no class.
    const Case cases[] = {
        {0, false, false, true, false, true},      // air
        {3, false, false, false, false, false},    // stone
        {8, true, false, true, false, true},       // water
        {60, true, false, true, false, true},      // kelp
        {61, true, false, true, false, true},      // sea_grass
        {52, false, false, true, true, true},      // ladder
        {188, false, false, true, true, true},     // crop
        {198, false, false, true, true, true},     // rail
        {200, false, false, true, true, true},     // spikes
        {213, false, false, true, true, true},     // flare
        {228, false, false, true, true, true},     // coral_pink_placed
        {234, false, false, true, true, true},     // glow_cap_placed
        {237, false, false, true, true, true},     // glow_lichen_placed
        {249, false, false, true, true, true},     // fire
        {233, false, false, false, true, true},    // bamboo_placed
        {235, false, false, false, true, true},    // spire_crystal_violet_placed
        {236, false, false, false, true, true},    // spire_crystal_cyan_placed
        {238, false, false, false, true, true},    // glass_pane
        {239, false, false, false, true, true},    // planks_slab
        {248, false, false, false, true, true},    // roof_tiles_stairs
        {201, false, false, false, true, true},    // cracked_floor
        {226, false, false, false, false, false},  // astral_quartz, just below the partial range
        {48, false, false, false, false, true},    // glass
        {168, false, true, false, false, true},    // giant_fern counts as leaves
        {7, false, true, false, false, true},      // leaves
        {6, false, false, false, false, false},    // wood
        {18, false, false, false, false, false},   // the cloud voxel
        {250, false, false, false, false, false},
        {255, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const auto b = static_cast<BlockId>(c.id);
        EXPECT_EQ(IsWaterBlock(b), c.water) << c.id;
        EXPECT_EQ(IsLeavesBlock(b), c.leaves) << c.id;
        EXPECT_EQ(IsPassableBlock(b), c.passable) << c.id;
        EXPECT_EQ(IsPartialBlock(b), c.partial) << c.id;
        EXPECT_EQ(IsSeeThroughBlock(b), c.seeThrough) << c.id;
    }
}

TEST(BlockClasses, TrunksAndStalksAreTreeLogs)
{
    // These are 16 ids, the same number the size test counts, so together the two tests fix the
    // whole set.
    for (int id : {6, 12, 13, 15, 34, 36, 38, 87, 119, 122, 125, 133, 135, 164, 166, 177}) {
        EXPECT_TRUE(IsTreeLogBlock(static_cast<BlockId>(id))) << id;
    }
    // 233 is the placed form of bamboo, 119; the base is a log but the placed form is not.
    for (int id : {0, 7, 40, 214, 233}) EXPECT_FALSE(IsTreeLogBlock(static_cast<BlockId>(id))) << id;
}

TEST(BlockClasses, BaseBlockOfVariants)
{
    // Several variants can share a base: 241 and 246 both lead to stone, 3. A block that is no
    // variant is its own base, and so is 227, although its name ends in slab like that of 239,
    // which leads to 40.
    const std::pair<int, int> cases[] = {
        {228, 62}, {229, 63}, {230, 64}, {231, 65}, {232, 197}, {233, 119}, {234, 193}, {235, 172},
        {236, 173}, {237, 192}, {238, 48}, {239, 40}, {244, 40}, {240, 41}, {245, 41}, {241, 3},
        {246, 3},  {242, 215}, {247, 215}, {243, 43}, {248, 43}, {227, 227}, {3, 3}, {0, 0}, {249, 249},
    };
    for (const auto& [variant, base] : cases) EXPECT_EQ(BaseBlockOf(static_cast<BlockId>(variant)), base) << variant;
}

TEST(BlockClasses, RailsPlantsAndWhatAFallingBlockPassesThrough)
{
    for (int id : {198, 199}) EXPECT_TRUE(IsRailBlock(static_cast<BlockId>(id))) << id;
    // 197 and 200 lie directly on either side of the two rails and catch a range that is one too
    // wide.
    for (int id : {0, 197, 200}) EXPECT_FALSE(IsRailBlock(static_cast<BlockId>(id))) << id;
    const int plants[] = {0, 9, 10, 17, 19, 27, 28, 32, 35, 84, 85, 86};
    for (int id : plants) {
        EXPECT_TRUE(IsAirOrLandPlant(static_cast<BlockId>(id))) << id;
        EXPECT_TRUE(IsFallThroughBlock(static_cast<BlockId>(id))) << id;
    }
    // Water, kelp, sea grass, flare and fire let a falling block through without counting as land
    // plants, so the second set is strictly larger than the first.
    for (int id : {8, 60, 61, 213, 249}) {
        EXPECT_TRUE(IsFallThroughBlock(static_cast<BlockId>(id))) << id;
        EXPECT_FALSE(IsAirOrLandPlant(static_cast<BlockId>(id))) << id;
    }
    for (int id : {1, 3, 16, 62, 125, 233}) EXPECT_FALSE(IsFallThroughBlock(static_cast<BlockId>(id))) << id;
    EXPECT_EQ(ParticleBlockFor(3), 3);
    EXPECT_EQ(ParticleBlockFor(246), 3);
}

}  // namespace

namespace {

// Every id against the sets the shared block tests name, so an id that slips into or out
// of a set is caught, not only the listed ones.
TEST(BlockClasses, EveryIdFollowsTheSharedBlockTables)
{
    // Only the base ids count as coral: 228 to 232 lead back to these five through the table
    // below, yet the predicate must be false for them.
    const std::set<int> corals = {62, 63, 64, 65, 197};
    const std::set<int> rails = {198, 199};
    const std::set<int> landPlants = {0, 9, 10, 17, 19, 27, 28, 32, 35, 84, 85, 86};
    // This is narrower than passable: the ladder, 52, and the crop, 188, are passable but in
    // neither set, so they stop a falling block.
    const std::set<int> alsoFallThrough = {8, 60, 61, 213, 249};
    // The pairs match the variants in the base block test. Ids left out, 227 among them, are
    // expected to give their own particles.
    const std::map<int, int> particleOf = {
        {228, 62},  {229, 63},  {230, 64},  {231, 65},  {232, 197}, {233, 119}, {234, 193},
        {235, 172}, {236, 173}, {237, 192}, {238, 48},  {239, 40},  {244, 40},  {240, 41},
        {245, 41},  {241, 3},   {246, 3},   {242, 215}, {247, 215}, {243, 43},  {248, 43},
    };
    for (int id = 0; id < 256; ++id) {
        const BlockId block = static_cast<BlockId>(id);
        EXPECT_EQ(IsCoralBlock(block), corals.contains(id)) << id;
        EXPECT_EQ(IsRailBlock(block), rails.contains(id)) << id;
        EXPECT_EQ(IsAirOrLandPlant(block), landPlants.contains(id)) << id;
        EXPECT_EQ(IsFallThroughBlock(block), landPlants.contains(id) || alsoFallThrough.contains(id)) << id;
        const auto particle = particleOf.find(id);
        // An id missing from the map falls back to itself, so a variant mapping added in the code
        // but not here fails.
        EXPECT_EQ(ParticleBlockFor(block), particle != particleOf.end() ? particle->second : id) << id;
    }
}

}  // namespace
