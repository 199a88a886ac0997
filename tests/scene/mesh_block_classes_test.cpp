/*
 * Pins the mesher's block classes to exact id sets by running each test over ids 0 to 255, so an
 * id wrongly added fails just as one left out does.
 */
#include "scene/mesh_block_classes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Takes a plain function pointer, so the lambdas passed in must not capture anything.
std::set<int> IdsWhere(bool (*test)(BlockId))
{
    std::set<int> ids;
    for (int id = 0; id < 256; ++id) {
        if (test(static_cast<BlockId>(id))) ids.insert(id);
    }
    return ids;
}

// Both ends are included: Range(67, 83) holds 17 ids.
std::set<int> Range(int first, int last)
{
    std::set<int> ids;
    for (int id = first; id <= last; ++id) ids.insert(id);
    return ids;
}

TEST(MeshBlockClasses, SmallPlantsAreExactlyTheThirteen)
{
    EXPECT_EQ(IdsWhere([](BlockId id) { return scene::IsBlockInGroupA(id); }),
              (std::set<int>{9, 10, 17, 19, 27, 28, 32, 35, 60, 61, 84, 85, 86}));
}

TEST(MeshBlockClasses, MineralsAreTheOreRanges)
{
    std::set<int> expected = {24, 25};
    for (const auto& r : {Range(67, 83), Range(96, 116), Range(137, 159)}) expected.insert(r.begin(), r.end());
    EXPECT_EQ(IdsWhere([](BlockId id) { return scene::IsBlockInGroupB(id); }), expected);
}

TEST(MeshBlockClasses, ModelBlocksAreThePartialOnesPlusFourFullSizeOnes)
{
    std::set<int> expected = {29,  30,  34,  47,  51,  52,  53,  54,  55,  56,  57,  58,  59,  117, 118,
                              160, 161, 185, 186, 188, 194, 195, 196, 218, 219, 221, 222};
    for (const auto& r : {Range(198, 213), Range(227, 249)}) expected.insert(r.begin(), r.end());
    const std::set<int> drawnAsModel = IdsWhere([](BlockId id) { return IsBlockDrawnAsModel(id); });
    // 27 single ids, 16 from the first range and 23 from the second make 66.
    EXPECT_EQ(drawnAsModel.size(), 66u);
    EXPECT_EQ(drawnAsModel, expected);
    std::set<int> partial = IdsWhere([](BlockId id) { return IsPartialBlock(id); });
    // Adding these four to the partial blocks must give the same set, which ties the two functions
    // together: a new partial block has to be drawn as a model too.
    partial.insert({34, 53, 218, 221});
    EXPECT_EQ(drawnAsModel, partial);
}

}  // namespace
