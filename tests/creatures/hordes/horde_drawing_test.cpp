#include <gtest/gtest.h>

#include <vector>

#include "creatures/hordes/horde_drawing.h"
#include "creatures/hordes/horde_lights.h"
#include "creatures/hordes/horde_system.h"

namespace creatures {
namespace {

TEST(HordeDrawReach, BigUnitsAndBossesShowFartherThanTheDrawDistance)
{
    struct Case {
        float distance;
        bool boss;
        float height;
        bool drawn;
    };
    const Case cases[] = {
        {96.0f, false, 1.8f, true},     // at the draw distance
        {97.0f, false, 1.8f, false},    // an ordinary unit just beyond it
        {280.0f, false, 20.0f, true},   // 14 × 20 blocks of height
        {281.0f, false, 20.0f, false},
        {220.0f, true, 1.8f, true},     // a boss reaches at least 220
        {221.0f, true, 1.8f, false},
        {320.0f, true, 40.0f, true},    // never beyond 320, however big
        {321.0f, true, 40.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HordeUnitInDrawReach(c.distance * c.distance, 96.0f, c.boss, 1.0f, c.height), c.drawn)
            << c.distance << " " << c.height;
    // A draw distance beyond the widened reach leaves the reach unused.
    EXPECT_FALSE(HordeUnitInDrawReach(301.0f * 301.0f, 300.0f, true, 1.0f, 1.8f));
}

TEST(HordeDrawReach, FarUnitsArePosedOnOneFrameInThreeByTheirSlot)
{
    const float far = 50.0f * 50.0f;
    std::vector<int> posedFrames;
    for (std::int32_t frame = 1; frame <= 6; ++frame)
        if (HordeUnitPosesNow(far, 40.0f, frame, 4, true)) posedFrames.push_back(frame);
    EXPECT_EQ(posedFrames, (std::vector<int>{2, 5}));
    EXPECT_TRUE(HordeUnitPosesNow(far, 40.0f, 1, 4, false));       // never posed: posed now
    EXPECT_TRUE(HordeUnitPosesNow(39.0f * 39.0f, 40.0f, 1, 4, true));  // near: every frame
    EXPECT_FALSE(HordeUnitPosesNow(0.0f + 1.0f, 0.0f, 1, 4, true));    // animDistance 0: near means nothing
}

TEST(HordeLights, LivingUnitsNearTheCameraGlowRed)
{
    HordeSystem hordes;
    std::vector<GlowLight> lights(1);  // what was there stays
    CollectHordeLights(hordes, {}, lights);
    EXPECT_EQ(lights.size(), 1u);

    hordes.units.resize(3);
    const float xs[] = {10.0f, 47.0f, 49.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        hordes.units[i].position = {xs[i], 0.0f, 0.0f};
        hordes.units[i].gone = 0;
    }
    hordes.livingCount = 3;
    CollectHordeLights(hordes, {}, lights);
    ASSERT_EQ(lights.size(), 3u);
    EXPECT_FLOAT_EQ(lights[1].posX, 10.0f);
    EXPECT_GT(lights[1].posY, 0.0f);
    EXPECT_EQ(lights[2].colour, lights[1].colour);

    hordes.rules.drawDistance = 20.0f;  // a shorter draw distance bounds the glow too
    lights.clear();
    CollectHordeLights(hordes, {}, lights);
    EXPECT_EQ(lights.size(), 1u);
}

}  // namespace
}  // namespace creatures
