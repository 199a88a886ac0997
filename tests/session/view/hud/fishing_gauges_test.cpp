/*
 * Draws the fishing gauges around a screen centre for given fishing states and checks the
 * rectangles, along with the hint line for five states. Each state is filled in by hand, so no
 * fishing is simulated. Positions on the fight track run from 0 at the bottom to 1 at the top.
 */
#include "session/view/hud/fishing_gauges.h"

#include <gtest/gtest.h>

#include "core/vector_math.h"
#include "support/recorded_ui.h"

namespace {

using testing_support::CountRects;
using testing_support::QuadsColoured;

constexpr float kCx = 400.0f;
constexpr float kCy = 300.0f;

// The track is 260 high from y 170. A zone of 0.2 makes the bar 52 high, from 274 to 326, and
// covers 0.4 to 0.6, so the fish at 0.55 is inside.
TEST(FishingGauges, FightGaugeStandsRightOfAndAboveTheCentre)
{
    FishingState fishing;
    fishing.state = kFishingFight;
    fishing.fight.zonePos = 0.5f;
    fishing.fight.zoneSize = 0.2f;
    fishing.fight.fishPos = 0.55f;
    fishing.fight.progress = 0.25f;
    const game::FishingRules rules;
    UiBatch batch;
    DrawFishingGauges(batch, kCx, kCy, fishing, rules, FishingHintKeys{}, 0.0f);
    const float x = kCx + 110.0f;
    const float y = kCy - 130.0f;
    EXPECT_EQ(CountRects(batch, x - 4.0f, y - 4.0f, 50.0f, 268.0f, PackRgba(10, 14, 22, 210)), 1);
    EXPECT_EQ(CountRects(batch, x, y, 28.0f, 260.0f, PackRgba(30, 60, 90, 230)), 1);
    // The fish lies inside the bar: the bar is green, centred at its position.
    EXPECT_EQ(CountRects(batch, x, y + 0.5f * 260.0f - 26.0f, 28.0f, 52.0f, PackRgba(90, 220, 110, 200)), 1);
    // Progress grows upwards: a quarter is 65 high and ends at the track's bottom, y 430.
    EXPECT_EQ(CountRects(batch, x + 34.0f, y + 260.0f - 65.0f, 10.0f, 65.0f, PackRgba(120, 230, 120, 255)), 1);
}

// Centred on 1.0 the bar would start 26 above the track; it is held at the track's top instead and
// the fish at 0.1 stays outside it.
TEST(FishingGauges, BarLeavingTheFishTurnsWarmAndStaysOnTheTrack)
{
    FishingState fishing;
    fishing.state = kFishingFight;
    fishing.fight.zonePos = 1.0f;  // at the top: clamped to the track
    fishing.fight.zoneSize = 0.2f;
    fishing.fight.fishPos = 0.1f;
    const game::FishingRules rules;
    UiBatch batch;
    DrawFishingGauges(batch, kCx, kCy, fishing, rules, FishingHintKeys{}, 0.0f);
    EXPECT_EQ(CountRects(batch, kCx + 110.0f, kCy - 130.0f, 28.0f, 52.0f, PackRgba(220, 200, 80, 190)), 1);
}

TEST(FishingGauges, HintLineByStage)
{
    struct Case {
        std::uint8_t state;
        const char* hint;
    };
    const FishingHintKeys keys;
    for (const Case& c : {Case{kFishingIdle, ""}, Case{kFishingCharging, "Suelta para lanzar"},
                          Case{kFishingFlying, ""}, Case{kFishingWaiting, "Esperando a que pique · clic izquierdo: recoger"},
                          Case{kFishingFight, "Mantén el clic derecho para tensar: sigue al pez"}}) {
        FishingState fishing;
        fishing.state = c.state;
        EXPECT_EQ(FishingHintLine(fishing, keys), c.hint) << int(c.state);
    }
    FishingState charging;
    charging.state = kFishingCharging;
    charging.charge = 0.5f;
    UiBatch batch;
    DrawFishingGauges(batch, kCx, kCy, charging, game::FishingRules{}, keys, 0.0f);
    // Half charge fills 70 from the left end at kCx - 70, so it reaches exactly the centre.
    EXPECT_EQ(CountRects(batch, kCx - 70.0f, kCy + 40.0f, 70.0f, 10.0f, PackRgba(120, 200, 255, 255)), 1);
}

}  // namespace
