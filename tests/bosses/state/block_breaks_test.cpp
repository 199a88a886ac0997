// Queued block breaks: player blocks refused, the list's cap; built blocks torn down nearest
// first, whatever their direction, never a chest; the nearest built block around the body.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bosses/boss_fixture.h"
#include "bosses/state/block_breaks.h"
#include "world/edit_lists.h"

namespace {

using bosses_testing::BossScene;

const Vector3 kBossFeet{8.0f, 64.0f, 8.0f};

struct Yard {
    BossScene scene;
    creatures::Creature* boss = nullptr;

    Yard()
    {
        scene.NewBossSpecies("ogro");
        boss = &scene.AddBoss(0, kBossFeet);
    }
    void Build(const Vector3i& cell, BlockId id = blocks::kPlanks)
    {
        scene.Put(cell.x, cell.y, cell.z, id);
        RecordBlockEdit(scene.world.blocks.editLists, cell.x, cell.y, cell.z, id);
    }
    game::BossStep Step() { return scene.StepOf(*boss); }
    std::vector<Vector3i>& Breaks() { return scene.creatures.changeRequests.bossBreaks; }
};

TEST(BossBlockBreaks, QueueRefusesPlayerBlocksAndAFullList)
{
    Yard yard;
    yard.Build({12, 64, 8});
    EXPECT_TRUE(game::QueueBlockBreak(yard.Step(), 12, 63, 8));
    EXPECT_FALSE(game::QueueBlockBreak(yard.Step(), 12, 64, 8));
    EXPECT_EQ(yard.Breaks(), (std::vector<Vector3i>{{12, 63, 8}}));

    yard.Breaks().resize(game::kMostBossBlockBreaks);
    EXPECT_FALSE(game::QueueBlockBreak(yard.Step(), 13, 63, 8));
    EXPECT_EQ(yard.Breaks().size(), game::kMostBossBlockBreaks);
}

TEST(BossBlockBreaks, TearsDownTheNearestBuiltBlocksUpToTheMaximum)
{
    Yard yard;
    const Vector3 point{10.5f, 64.5f, 10.5f};
    // Around the point's cell (10, 64, 10), nearest first in every direction.
    const std::vector<Vector3i> byDistance = {
        {10, 64, 10}, {9, 64, 10}, {10, 65, 9}, {11, 63, 11}, {10, 64, 12}, {8, 65, 10}, {11, 62, 11}, {12, 66, 10},
    };
    for (const Vector3i& cell : byDistance) yard.Build(cell);
    yard.Build({11, 64, 10}, blocks::kChest);  // as near as the second, never broken
    yard.Build({10, 64, 11}, blocks::kLadder);
    yard.scene.Put(10, 65, 10, blocks::kCobblestone);  // natural: not a built block

    EXPECT_EQ(game::BossBreakBuiltBlocks(yard.Step(), point, 6), 6u);
    EXPECT_EQ(yard.Breaks(), std::vector<Vector3i>(byDistance.begin(), byDistance.begin() + 6));

    yard.Breaks().clear();
    EXPECT_EQ(game::BossBreakBuiltBlocks(yard.Step(), point, 20), byDistance.size());
    yard.Breaks().resize(game::kMostBossBlockBreaks - 2);
    EXPECT_EQ(game::BossBreakBuiltBlocks(yard.Step(), point, 20), 2u) << "the list stops at its cap";
}

TEST(BossBlockBreaks, NearestBuiltBlockAroundTheBodyOrUnderAClosePoint)
{
    struct Row {
        std::vector<Vector3i> built;
        Vector3 point;
        bool found;
        Vector3i block;
    };
    const Row rows[] = {
        {{}, {8.5f, 64.5f, 10.0f}, false, {}},
        {{{9, 64, 9}, {7, 65, 6}}, {7.5f, 65.5f, 6.0f}, true, {7, 65, 6}},
        {{{9, 64, 9}, {7, 65, 6}}, {9.5f, 64.5f, 11.0f}, true, {9, 64, 9}},
        {{{8, 63, 8}}, {8.5f, 64.5f, 8.5f}, true, {8, 63, 8}},       // under the feet
        {{{8, 62, 8}}, {8.5f, 64.5f, 8.5f}, false, {}},              // deeper
        {{{8, 68, 8}}, {8.5f, 64.5f, 8.5f}, true, {8, 68, 8}},       // above the 2.4-block body
        {{{8, 69, 8}}, {8.5f, 64.5f, 8.5f}, false, {}},              // beyond it
        {{{10, 67, 11}}, {9.5f, 69.5f, 10.5f}, true, {10, 67, 11}},  // the column under a near point
        {{{11, 66, 11}}, {11.5f, 69.5f, 11.5f}, false, {}},          // the column under a far one
    };
    for (const Row& row : rows) {
        Yard yard;
        for (const Vector3i& cell : row.built) yard.Build(cell);
        Vector3i block;
        EXPECT_EQ(game::FindNearestBuiltBlock(yard.Step(), row.point, block), row.found) << row.point.x << " "
                                                                                          << row.point.y;
        if (row.found) EXPECT_EQ(block, row.block);
    }
}

}  // namespace
