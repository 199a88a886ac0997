/*
 * Checks how a planted block turns into a harvest: whether it is ripe, how much produce and seed
 * it yields, and whether the plant is cleared or regrows. The fixture fills a small crop book and
 * plants records by position; IsCropRipe and PlanCropHarvest then read both. The two random rolls
 * are passed in as arguments, so each result is exact.
 */
#include "session/play/block_queries/crop_harvest.h"

#include <gtest/gtest.h>

#include "content/farming.h"

namespace {

struct CropFixture : ::testing::Test {
    game::CropBook book;
    CropRecords records;

    CropFixture()
    {
        game::CropDefinition wheat;
        wheat.id = "wheat";
        wheat.seedItem = 40;
        wheat.produceItem = 41;
        wheat.minutes = 8.0f;
        wheat.yieldMin = 1;
        wheat.yieldMax = 3;
        wheat.seedsMin = 0;
        wheat.seedsMax = 2;
        book.crops.push_back(wheat);
        // The berry starts as a copy of the wheat, so it keeps the 8 minutes and the yields; only
        // its id, phases and regrowth differ.
        game::CropDefinition berry = wheat;
        berry.id = "berry";
        berry.phases = 5;
        berry.regrowPhase = 2;
        book.crops.push_back(berry);
    }

    // The crop argument is an index into book.crops: 0 is wheat and 1 is berry. Growth uses the
    // same unit as the definition's minutes, so wheat is ripe at 8.
    void Plant(std::int32_t x, std::uint32_t crop, float growth)
    {
        records[MakeBlockPosKey(x, 70, 0)] = CropRecord{crop, growth, 0};
    }
};

TEST_F(CropFixture, HarvestsByGrowthAndDefinition)
{
    Plant(1, 0, 3.0f);   // unripe wheat
    Plant(2, 0, 8.0f);   // ripe wheat
    Plant(3, 1, 9.0f);   // ripe berry bush that regrows
    Plant(4, 7, 99.0f);  // a crop index without a definition
    struct Case {
        const char* name;
        std::int32_t x;
        float r1;
        float r2;
        bool ripe;
        bool clear;
        std::uint16_t produce;
        std::uint16_t seeds;
    };
    // r1 rolls the produce and r2 the seeds, both from 0 to 1 inclusive. A roll of exactly 1 must
    // stay at the maximum, 3 produce and 2 seeds, and not run one past it; 0.5 gives the middle, 2
    // and 1. Unripe wheat ignores the rolls and gives back one seed.
    const Case cases[] = {
        {"unripe gives exactly one seed", 1, 0.99f, 0.99f, false, true, 0, 1},
        {"ripe, lowest rolls", 2, 0.0f, 0.0f, true, true, 1, 0},
        {"ripe, highest rolls", 2, 1.0f, 1.0f, true, true, 3, 2},
        {"regrowing bush stays", 3, 0.5f, 0.5f, true, false, 2, 1},
        {"no definition", 4, 0.5f, 0.5f, false, true, 0, 0},
        {"nothing planted", 5, 0.5f, 0.5f, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        const Vector3i block{c.x, 70, 0};
        EXPECT_EQ(IsCropRipe(book, records, block), c.ripe) << c.name;
        const CropHarvestPlan plan = PlanCropHarvest(book, records, block, c.r1, c.r2);
        EXPECT_EQ(plan.clearBlock, c.clear) << c.name;
        EXPECT_EQ(plan.produceCount, c.produce) << c.name;
        EXPECT_EQ(plan.seedCount, c.seeds) << c.name;
    }
    const CropHarvestPlan bush = PlanCropHarvest(book, records, {3, 70, 0}, 0.0f, 0.0f);
    // Five phases have four steps between them, so 8 minutes / 4 is 2 minutes a step, and going
    // back to phase 2 leaves the bush at 4 minutes of growth.
    EXPECT_FLOAT_EQ(bush.regrownGrowth, 8.0f / 4.0f * 2.0f);
    EXPECT_EQ(bush.regrowStage, 2);
    EXPECT_EQ(bush.particles, 3u);
    EXPECT_EQ(bush.produceItem, 41u);
}

}  // namespace
