// Felling a struck tree: the largest trunk that falls, built trunks and bare logs that stand,
// cactus that goes whole, a placed leaf that stays, the stump left behind; the trunk ahead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "bosses/boss_fixture.h"
#include "bosses/state/tree_felling.h"
#include "world/edit_lists.h"

namespace {

using bosses_testing::BossScene;

// Grows small trees out of single blocks in a boss scene, has the boss strike them, and checks
// both the returned verdict and the cells queued for breaking. Each case builds a new Forest, so
// no logs or queued cells carry over from the one before. A tree has to be put down first, then
// marked as placed where wanted, then struck. The last test leaves felling aside and asks which
// log the boss finds in front of it.
const Vector3 kBossFeet{4.0f, 64.0f, 4.0f};
constexpr std::int32_t kTreeX = 8;
constexpr std::int32_t kTreeZ = 8;
constexpr std::int32_t kBase = 64;

struct Forest {
    BossScene scene;
    creatures::Creature* boss = nullptr;

    explicit Forest(bool ravage = true)
    {
        scene.NewBossSpecies("ogro").boss.ravage = ravage;
        boss = &scene.AddBoss(0, kBossFeet);
    }

    // Logs fill the rows from kBase up to kBase + logs - 1, so a crown resting on the column goes
    // at kBase + logs.
    void Column(std::int32_t x, std::int32_t z, std::int32_t logs, BlockId id = blocks::kWood)
    {
        for (std::int32_t y = kBase; y < kBase + logs; ++y) scene.Put(x, y, z, id);
    }
    void Crown(std::int32_t y)
    {
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
            for (std::int32_t dz = -1; dz <= 1; ++dz) scene.Put(kTreeX + dx, y, kTreeZ + dz, blocks::kLeaves);
        }
    }
    // Records the block now in the cell as an edit, so it must run after Column or Crown has
    // filled that cell. Put alone does not make a block count as placed: the trees grown without
    // this call do fall.
    void MarkPlaced(std::int32_t x, std::int32_t y, std::int32_t z)
    {
        RecordBlockEdit(scene.world.blocks.editLists, x, y, z, scene.world.GetBlock(x, y, z));
    }
    // The default strike is one row above the base, a row that even the three-block cactus has.
    bool Fell(std::int32_t struckY = kBase + 1)
    {
        return game::BossFellTree(scene.StepOf(*boss), kTreeX, struckY, kTreeZ, Vector3{0.0f, 0.0f, 1.0f});
    }
    const std::vector<Vector3i>& Breaks() const { return scene.creatures.changeRequests.bossBreaks; }
    bool Queued(const Vector3i& cell) const
    {
        return std::find(Breaks().begin(), Breaks().end(), cell) != Breaks().end();
    }
};

// Two columns side by side; the struck one 24 logs tall, with a crown of nine leaves on top.
TEST(BossTreeFelling, FortySevenLogsFallAndFortyEightStand)
{
    struct Row {
        std::int32_t secondColumn;
        bool falls;
    };
    // The second column brings the trunk to 47 or 48 logs. It is of another wood, so the count
    // takes in adjoining logs of both kinds.
    for (const Row& row : {Row{23, true}, Row{24, false}}) {
        Forest forest;
        forest.Column(kTreeX, kTreeZ, 24);
        forest.Column(kTreeX + 1, kTreeZ, row.secondColumn, blocks::kBirchWood);
        forest.Crown(kBase + 24);
        EXPECT_EQ(forest.Fell(kBase + 10), row.falls) << 24 + row.secondColumn << " logs";
        if (!row.falls) {
            EXPECT_TRUE(forest.Breaks().empty());
            continue;
        }
        // 47 logs less one stump per column is 45. The strike lands ten rows up, yet the rows
        // beneath it are queued too, down to the one above each stump.
        EXPECT_EQ(forest.Breaks().size(), 45u + 9u) << "every log above the two stumps and the crown";
        EXPECT_FALSE(forest.Queued({kTreeX, kBase, kTreeZ}));
        EXPECT_FALSE(forest.Queued({kTreeX + 1, kBase, kTreeZ}));
        EXPECT_TRUE(forest.Queued({kTreeX + 1, kBase + 22, kTreeZ}));
        EXPECT_TRUE(forest.Queued({kTreeX - 1, kBase + 24, kTreeZ + 1}));
    }
}

TEST(BossTreeFelling, WhatStandsAndWhatGoesWhole)
{
    struct Row {
        const char* tree;
        std::function<void(Forest&)> grow;
        bool falls;
        std::size_t queued;
    };
    // One placed log or a lack of leaves keeps the whole trunk standing, with nothing queued. A
    // cactus needs no leaves and leaves no stump, so all 3 blocks go, while the small tree keeps
    // its lowest log: 5 - 1 + 9 leaves = 13. In the last row one leaf is four columns aside and
    // the other six rows above the top log, so neither counts as a crown.
    const Row rows[] = {
        {"trunk with a placed log",
         [](Forest& f) {
             f.Column(kTreeX, kTreeZ, 6);
             f.Crown(kBase + 6);
             f.MarkPlaced(kTreeX, kBase + 4, kTreeZ);
         },
         false, 0},
        {"bare log column", [](Forest& f) { f.Column(kTreeX, kTreeZ, 6); }, false, 0},
        {"lone cactus", [](Forest& f) { f.Column(kTreeX, kTreeZ, 3, blocks::kCactus); }, true, 3},
        {"small tree", [](Forest& f) {
             f.Column(kTreeX, kTreeZ, 5);
             f.Crown(kBase + 5);
         },
         true, 4 + 9},
        {"leaves out of the crown's reach", [](Forest& f) {
             f.Column(kTreeX, kTreeZ, 5);
             f.scene.Put(kTreeX + 4, kBase + 5, kTreeZ, blocks::kLeaves);
             f.scene.Put(kTreeX, kBase + 10, kTreeZ, blocks::kLeaves);
         },
         false, 0},
    };
    for (const Row& row : rows) {
        Forest forest;
        row.grow(forest);
        EXPECT_EQ(forest.Fell(), row.falls) << row.tree;
        EXPECT_EQ(forest.Breaks().size(), row.queued) << row.tree;
    }
}

TEST(BossTreeFelling, APlacedLeafStaysAndABossThatMayNotRavageFellsNothing)
{
    Forest forest;
    forest.Column(kTreeX, kTreeZ, 5);
    forest.Crown(kBase + 5);
    // A placed log would save the tree, but a placed leaf only saves itself.
    forest.MarkPlaced(kTreeX + 1, kBase + 5, kTreeZ);
    EXPECT_TRUE(forest.Fell());
    EXPECT_FALSE(forest.Queued({kTreeX + 1, kBase + 5, kTreeZ}));
    EXPECT_TRUE(forest.Queued({kTreeX - 1, kBase + 5, kTreeZ}));

    // The same kind of tree with no placed leaf, so the ravage flag alone explains why nothing
    // falls.
    Forest tame(false);
    tame.Column(kTreeX, kTreeZ, 5);
    tame.Crown(kBase + 5);
    EXPECT_FALSE(tame.Fell());
    EXPECT_TRUE(tame.Breaks().empty());
}

TEST(BossTreeFelling, TrunkAheadIsTheLogMostInFront)
{
    // The boss at (4, 64, 4) faces +z; its columns reach 1.6 blocks.
    struct Row {
        std::vector<Vector3i> logs;
        bool found;
        Vector3i best;
    };
    // The first row offers two logs within reach, and the one straight ahead wins over the one
    // beside. The second shows that a log at the side still counts when nothing better is there.
    const Row rows[] = {
        {{{4, 64, 5}, {5, 65, 4}}, true, {4, 64, 5}},
        {{{5, 67, 4}}, true, {5, 67, 4}},   // beside, three rows up
        {{{4, 68, 5}}, false, {}},          // four rows up
        {{{4, 64, 2}}, false, {}},          // behind: cosine -1
        {{{4, 64, 7}}, false, {}},          // beyond the body
    };
    for (const Row& row : rows) {
        Forest f;
        for (const Vector3i& log : row.logs) f.scene.Put(log.x, log.y, log.z, blocks::kWood);
        Vector3i block;
        EXPECT_EQ(game::FindTreeTrunkAhead(f.scene.StepOf(*f.boss), block), row.found) << row.logs[0].y;
        // The cell is compared only on success; the rows that find nothing leave `best` at its
        // default.
        if (row.found) EXPECT_EQ(block, row.best);
    }
}

}  // namespace
