/*
 * Checks a frame's light and fog at two levels. The first tests call the separate lighting steps
 * on a plain grey daylight and compare the results with hand-worked numbers. The later ones run
 * the whole chain on a session through WornGearRig: a test changes gear, camera, moon or weather,
 * calls Light, and reads the daylight and lighting that LightSessionScene left in the session's
 * view. A further call writes into the same record, so a test that compares two frames copies the
 * first one before asking for the second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/furniture_catalog.h"
#include "content/item_registry.h"
#include "session/panels_fixture.h"
#include "render/daylight.h"
#include "session/state/drawing/drawing_run_state.h"
#include "session/frame/drawing/drawing_seams.h"
#include "session/view/drawing/scene_lighting.h"
#include "session/play/progression/equipment_recompute.h"
#include "session/frame/step/room_worlds.h"
#include "support/shipped_item_registry.h"
#include "world/world_fixture.h"

namespace {

// A session whose hero may wear the game's own miner's lamp and diving mask.
struct WornGearRig {
    testing_support::PanelsRig rig;
    game::ItemRegistry items;
    std::uint16_t lamp = 0;
    std::uint16_t mask = 0;
    DrawingRunState run;

    // The session is pointed at the rig's own registry, so only ids returned by Copy mean anything
    // to it. The feet at 70 and the eyes at 71.6 are the heights that the lamp and water tests
    // build their numbers on.
    WornGearRig()
    {
        lamp = Copy("miner_lamp");
        mask = Copy("diving_mask");
        Session().items = &items;
        Session().player.playerBody.position = {0.5f, 70.0f, 0.5f};
        Session().player.camera.position = {0.5f, 71.6f, 0.5f};
    }
    // Registers a copy of one shipped definition and returns its id in the rig's registry, which
    // need not equal the id it has in the shipped one.
    std::uint16_t Copy(std::string_view id)
    {
        std::string message;
        return items.Register(*ShippedItemRegistry().Get(ShippedItemId(id)), message);
    }
    GameSession& Session() { return *rig.session; }
    // The slot is written directly, past any equip action, so the effects derived from the gear
    // have to be recomputed here. Lamp and mask share this one slot: putting on either takes the
    // other off.
    void Wear(std::uint16_t item)
    {
        game::ItemStack& helmet = Session().character.hero.inventory.equipment[game::kWornHelmet];
        helmet.item = item;
        helmet.count = 1;
        RecomputeEquipment(ProgressionOf(Session()));
    }
    // Lights one frame and returns a reference into the session, not a snapshot. The run state is
    // kept in the rig, so successive calls on one rig act as successive frames of the same run.
    const SceneLighting& Light()
    {
        LightSessionScene(Session(), run);
        return Session().view.sceneLighting;
    }
};

// With three equal channels the luminance is simply the level, so the expected fog colours can be
// worked out by hand.
DaylightState GreyHorizon(float level)
{
    DaylightState daylight;
    daylight.horizonColor = {level, level, level};
    return daylight;
}

TEST(SceneLighting, WaterFogTakesTheDaylightsBrightnessAndClosesAtTheUnderwaterSight)
{
    struct Case {
        float horizon;
        float share;  // clamp(1.6 × luminance, 0.2, 1)
    };
    // One case inside the range and one beyond each end: 1.6 × 0.5 = 0.8 passes through, 1.6 ×
    // 0.05 = 0.08 is raised to 0.2, and 1.6 × 0.9 = 1.44 is cut to 1.
    const Case cases[] = {{0.5f, 0.8f}, {0.05f, 0.2f}, {0.9f, 1.0f}};
    for (const Case& c : cases) {
        SceneLighting lighting = LightingFromDaylight(GreyHorizon(c.horizon), 360.0f, 0.0f);
        ApplySubmergedFog(lighting, GreyHorizon(c.horizon), blocks::kWater, 12.0f);
        EXPECT_NEAR(lighting.fogColor.x, 0.06f * c.share, 1e-5f) << c.horizon;
        EXPECT_NEAR(lighting.fogColor.y, 0.24f * c.share, 1e-5f) << c.horizon;
        EXPECT_NEAR(lighting.fogColor.z, 0.36f * c.share, 1e-5f) << c.horizon;
        EXPECT_EQ(lighting.fogStart, 0.0f);
        EXPECT_EQ(lighting.fogEnd, 12.0f);
    }
}

TEST(SceneLighting, MagmaFogIsShortAndStartsAtTheCamera)
{
    SceneLighting lighting = LightingFromDaylight(GreyHorizon(0.5f), 360.0f, 2.0f);
    // The water sight of 12 is passed here too, yet the fog must end at 1.6: magma does not use
    // that distance.
    ApplySubmergedFog(lighting, GreyHorizon(0.5f), blocks::kMagma, 12.0f);
    EXPECT_FLOAT_EQ(lighting.fogColor.x, 0.85f);
    EXPECT_FLOAT_EQ(lighting.fogEnd, 1.6f);
    EXPECT_EQ(lighting.fogStart, 0.0f);
    EXPECT_TRUE(IsSubmergingBlock(blocks::kKelp));
    EXPECT_TRUE(IsSubmergingBlock(blocks::kSeaGrass));
    EXPECT_FALSE(IsSubmergingBlock(blocks::kStone));
}

TEST(SceneLighting, FogReachesTheViewAndTheHorizon)
{
    // The last argument adds 1000 blocks per unit to the view distance: 370 + 2 × 1000 = 2370. The
    // fog then starts at 45 % of its end, at 1066.5.
    const SceneLighting lighting = LightingFromDaylight(GreyHorizon(0.5f), 370.0f, 2.0f);
    EXPECT_FLOAT_EQ(lighting.fogEnd, 2370.0f);
    EXPECT_FLOAT_EQ(lighting.fogStart, 2370.0f * 0.45f);
}

TEST(SceneLighting, StructureDarknessGrowsAtOnePointSixPerSecondOfSimulation)
{
    float factor = 0.0f;
    // Each step covers 1.6 / 60 of what is left to the target, so the gap shrinks by a factor of
    // about 0.9733 per step and about 0.198 of it remains after 60 steps.
    for (int step = 0; step < 60; ++step)
        factor = StepCaveFactor(factor, 1.0f, 1.0f / 60.0f);
    EXPECT_NEAR(factor, 1.0f - std::pow(1.0f - 1.6f / 60.0f, 60.0f), 1e-4f);  // about 0.8 after a second
    EXPECT_GT(factor, 0.75f);
    EXPECT_LT(factor, 0.85f);
    EXPECT_FLOAT_EQ(StepCaveFactor(0.3f, 1.0f, 0.0f), 0.3f);  // the paused simulation holds it
    // A one-second step would cover 1.6 times the gap and overshoot to 0.96, so the covered share
    // has to stop at the whole gap.
    EXPECT_FLOAT_EQ(StepCaveFactor(0.0f, 0.6f, 1.0f), 0.6f);  // a long frame reaches the target
    // One step takes 0.00205 down to about 0.001995. Plain decay would never quite arrive at zero,
    // so such a small rest is dropped when the target is zero.
    EXPECT_EQ(StepCaveFactor(0.00205f, 0.0f, 1.0f / 60.0f), 0.0f);  // a trace outside clears
    EXPECT_GT(StepCaveFactor(0.00205f, 0.001f, 1.0f / 60.0f), 0.0f);  // but not while inside
}

TEST(SceneLighting, DarknessClosesTheFogTowardsTheCaveColour)
{
    DaylightState daylight = GreyHorizon(0.5f);
    SceneLighting lighting = LightingFromDaylight(daylight, 370.0f, 0.0f);
    // At full darkness the view distance no longer matters: the fog runs from 4 to 46 instead of
    // up to 370. The call also changes the daylight it is given, moving the horizon 85 % of the
    // way to the cave colour; for blue that is 0.5 + (0.518 - 0.5) × 0.85 = 0.5153.
    ApplyCaveDarkness(1.0f, 370.0f, daylight, lighting);
    const float share = 0.7f;  // clamp(1.4 × 0.5, 0.25, 0.9)
    EXPECT_NEAR(lighting.fogColor.x, 0.58f * share, 1e-5f);
    EXPECT_NEAR(lighting.fogEnd, 46.0f, 1e-4f);
    EXPECT_NEAR(lighting.fogStart, 4.0f, 1e-4f);
    EXPECT_NEAR(daylight.horizonColor.z, 0.5f + (0.74f * share - 0.5f) * 0.85f, 1e-5f);
}

TEST(SceneLighting, CarriedLightTakesTheBrightestSource)
{
    // The sources are not added up, the largest radius wins: 20 beats the 13 that a level of 15
    // gives, and the 12 of a held lamp beats a worn radius of 3.
    EXPECT_EQ(CarriedLightRadius(0.0f, 0, false), 0.0f);
    EXPECT_FLOAT_EQ(CarriedLightRadius(0.0f, 15, false), 13.0f);
    EXPECT_FLOAT_EQ(CarriedLightRadius(20.0f, 15, false), 20.0f);
    EXPECT_FLOAT_EQ(CarriedLightRadius(3.0f, 0, true), 12.0f);
}

TEST(SceneLighting, TheWornMinersLampCarriesItsLightAboveThePlayer)
{
    WornGearRig gear;
    EXPECT_EQ(gear.Light().carriedLightRadius, 0.0f) << "nothing worn, nothing held";

    gear.Wear(gear.lamp);
    const SceneLighting& lit = gear.Light();
    EXPECT_FLOAT_EQ(lit.carriedLightRadius, 10.0f);  // the lamp's "light" in the item file
    EXPECT_FLOAT_EQ(lit.carriedLightPosition.x, 0.5f);
    EXPECT_FLOAT_EQ(lit.carriedLightPosition.y, 71.2f);
    EXPECT_FLOAT_EQ(lit.carriedLightPosition.z, 0.5f);

    game::FurniturePiece lantern;
    lantern.light = true;
    gear.Session().farming.preview.heldFurniture = &lantern;
    EXPECT_FLOAT_EQ(gear.Light().carriedLightRadius, 12.0f) << "a held lamp outshines it";
    // The session holds only a pointer to the local piece. It is cleared before the last check, as
    // the piece's radius of 12 would otherwise hide that the lamp's light has gone.
    gear.Session().farming.preview.heldFurniture = nullptr;

    gear.Wear(gear.mask);
    EXPECT_EQ(gear.Light().carriedLightRadius, 0.0f) << "taken off, its light goes";
}

TEST(SceneLighting, UnderWaterTheFogClosesAtTheSightTheDivingMaskLengthens)
{
    WornGearRig gear;
    World& world = *gear.Session().world.world;
    // Sand lies below 60, water fills 60 to 79 and air starts at 80, so the camera at 71.6 is
    // under water and the later height of 90 is clear of it.
    world_testing::AddColumn(world, 0, 0, [](std::int32_t y) -> BlockId {
        return y < 60 ? blocks::kSand : y < 80 ? blocks::kWater : blocks::kAir;
    });
    const float sight = gear.Session().player.playerBody.underwaterView;
    EXPECT_FLOAT_EQ(gear.Light().fogEnd, sight);
    EXPECT_TRUE(gear.Session().view.submerged);

    gear.Wear(gear.mask);
    EXPECT_FLOAT_EQ(gear.Light().fogEnd, sight + 60.0f);  // the mask's "waterVision"

    gear.Session().player.camera.position.y = 90.0f;  // above the water the fog starts away again
    EXPECT_GT(gear.Light().fogStart, 0.0f);
    EXPECT_FALSE(gear.Session().view.submerged);
}

// The crimson moon's tint lands on the daylight before the scene lighting is filled from it,
// and the clear weather's tint then leaves the fog the view distance gave.
TEST(SceneLighting, TheSessionsTintsComeBeforeTheLightingAndTheWeather)
{
    WornGearRig gear;
    gear.Session().world.clock.hour = 12.0f;
    // Copied on purpose: the next Light call writes to the same record, and a reference would
    // compare the tinted frame with itself.
    const SceneLighting plain = gear.Light();
    gear.Session().uniques.crimsonMoon = true;
    const SceneLighting& tinted = gear.Light();
    const DaylightState& daylight = gear.Session().view.daylight;

    const DaylightState noon = ComputeDaylight(12.0f);
    // The moon changes colour only; the sun's direction must still be that of an untinted noon.
    EXPECT_EQ(tinted.lightDirection.y, noon.lightDirection.y);
    EXPECT_NE(daylight.lightColor.x, noon.lightColor.x) << "the moon tinted the daylight";
    EXPECT_FLOAT_EQ(tinted.lightColor.x, daylight.lightColor.x) << "the session's tint reached the lighting";
    EXPECT_FLOAT_EQ(tinted.lightColor.z, daylight.lightColor.z);
    EXPECT_FLOAT_EQ(tinted.fogEnd, plain.fogEnd) << "a clear sky leaves the fog where the view put it";
}

// Full rain over a green land greys the sky, dims the sun to 45 % and hands the season's tint
// and the lying snow to the device.
TEST(SceneLighting, RainGreysTheSkyAndDimsTheSunlight)
{
    WornGearRig gear;
    // Both frames are held as copies, together with the dry daylight, since the rain is applied to
    // the daylight in the view as well as to the lighting.
    const SceneLighting dry = gear.Light();
    const DaylightState dryDaylight = gear.Session().view.daylight;

    WeatherState& weather = gear.Session().world.sky.weather;
    weather.precipitation = 1.0f;
    weather.aridity = 0.0f;
    weather.seasonTint = {0.9f, 0.7f, 0.5f};
    weather.seasonTintAmount = 0.4f;
    weather.snowCover = 0.25f;
    const SceneLighting wet = gear.Light();
    const DaylightState& wetDaylight = gear.Session().view.daylight;

    EXPECT_NEAR(wet.lightColor.x, 0.45f * dry.lightColor.x, 1e-4f);
    EXPECT_LT(wet.fogEnd, dry.fogEnd);
    EXPECT_LT(wetDaylight.skyColor.z, dryDaylight.skyColor.z);  // the blue goes grey
    EXPECT_LT(wetDaylight.sunVisibility, dryDaylight.sunVisibility);
    EXPECT_FLOAT_EQ(wet.seasonTintR, 0.9f);
    EXPECT_FLOAT_EQ(wet.seasonAmount, 0.4f);
    EXPECT_FLOAT_EQ(wet.snowCover, 0.25f);
}

}  // namespace
