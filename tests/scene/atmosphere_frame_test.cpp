/*
 * Checks the two calls that turn weather, calendar and hour into a picture: UpdateAtmosphere fills
 * an AtmosphereFrame and a SceneLighting, and DrawAtmosphere paints from that frame. The update is
 * probed with a tint callback and with a second calendar stepped beside it. The drawing runs on a
 * device that only logs its calls, so the order is tested without a window.
 */
#include "scene/atmosphere_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/inert_render_device.h"
#include "render/ui_batch.h"
#include "world/world.h"

namespace {

// The seed goes in after InitSkyEvents, so nothing that call writes can replace it. Two skies of
// one seed start out equal, which the calendar test relies on.
SkyEvents SkyOfSeed(std::uint32_t seed)
{
    SkyEvents sky;
    InitSkyEvents(sky);
    sky.worldSeed = seed;
    return sky;
}

TEST(Atmosphere, TheSessionsTintsComeBeforeTheLightingAndTheWeather)
{
    World world;
    WeatherState weather;
    SkyEvents sky = SkyOfSeed(7);
    AtmosphereInputs inputs;
    inputs.dt = 0.1f;
    inputs.day = 3;
    inputs.hour = 12.0f;
    inputs.sessionTints = [](DaylightState& daylight) { daylight.lightColor = Vector3(0.25f, 0.5f, 0.75f); };
    AtmosphereFrame frame;
    SceneLighting lighting;
    lighting.fogEnd = 123.0f;
    UpdateAtmosphere(weather, sky, world, inputs, frame, lighting);

    // The tint changes only the colour, so the direction must still be that of the plain noon
    // daylight.
    const DaylightState noon = ComputeDaylight(12.0f);
    EXPECT_EQ(lighting.lightDirection.y, noon.lightDirection.y);
    EXPECT_FLOAT_EQ(lighting.lightColor.x, 0.25f) << "the session's tint reached the lighting";
    EXPECT_FLOAT_EQ(lighting.lightColor.z, 0.75f);
    EXPECT_FLOAT_EQ(lighting.fogEnd, 123.0f) << "what the session set stays under a clear sky";
    EXPECT_EQ(weather.dayOfSeason, 3u);
}

TEST(Atmosphere, EveryAnnouncementOfTheCalendarReachesTheFrame)
{
    World world;
    WeatherState weather;
    SkyEvents sky = SkyOfSeed(12345);
    // Gets the same steps as sky, but straight through UpdateSkyEvents, and so tells what should
    // be announced.
    SkyEvents twin = SkyOfSeed(12345);
    std::vector<std::string> said;
    std::vector<std::string> expected;
    AtmosphereFrame frame;
    SceneLighting lighting;
    for (std::uint32_t day = 0; day < 30; ++day) {
        for (int hour = 0; hour < 24; ++hour) {
            AtmosphereInputs inputs;
            inputs.dt = 0.05f;
            inputs.day = day;
            inputs.hour = static_cast<float>(hour);
            UpdateAtmosphere(weather, sky, world, inputs, frame, lighting);
            // One frame serves all 720 updates (30 days of 24 hours), so an announcement left over
            // from an earlier update would appear twice in said.
            said.insert(said.end(), frame.announcements.begin(), frame.announcements.end());

            // Runs after UpdateAtmosphere because it reads the precipitation that call left
            // behind: 0.25 would give 0.75 here.
            UpdateSkyEvents(twin, inputs.dt, day, inputs.hour, IsSkyNight(inputs.hour), false,
                            1.0f - weather.precipitation);
            std::string text;
            while (TakeSkyAnnouncement(twin, text)) {
                expected.push_back(text);
            }
        }
    }
    // Two empty lists would also compare equal, so at least one announcement is required.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(said, expected);
}

// Keeps the order of the calls the drawing makes.
class CallOrderDevice final : public InertRenderDevice {
public:
    std::vector<std::string> calls;
    // No colour channel is negative, so a BeginFrame that never came would show.
    float clearRed = -1.0f;

    void BeginFrame(float r, float, float) override
    {
        clearRed = r;
        calls.push_back("BeginFrame");
    }
    void ClearDepth() override { calls.push_back("ClearDepth"); }
    void DrawUi(const UiVertex*, std::uint32_t, const std::uint32_t*, std::uint32_t) override
    {
        calls.push_back("DrawUi");
    }
};

TEST(Atmosphere, TheSkyIsDrawnBeforeTheDepthIsClearedAndTheEffectsAfter)
{
    WeatherState weather;
    SkyEvents sky = SkyOfSeed(7);
    CloudLayer clouds;
    InitCloudLayer(clouds, [](float, float) { return 0.0f; });
    HorizonBuilder horizon;
    UiBatch batch;
    const std::vector<Star> stars;
    AtmosphereFrame frame;
    frame.daylight = ComputeDaylight(12.0f);
    AtmosphereView view;
    view.width = 640.0f;
    view.height = 360.0f;
    CallOrderDevice device;
    // Writes into the device's own list, which places the effects among the device calls.
    view.drawEffects = [&device](IRenderDevice&) { device.calls.push_back("effects"); };

    DrawAtmosphere(frame, weather, sky, clouds, horizon, batch, stars, nullptr, view);
    EXPECT_TRUE(device.calls.empty()) << "nothing without a device";

    DrawAtmosphere(frame, weather, sky, clouds, horizon, batch, stars, &device, view);
    // Four is the fewest the checks below need: BeginFrame, DrawUi, ClearDepth and effects. It
    // also keeps size() - 2 from wrapping around.
    ASSERT_GE(device.calls.size(), 4u);
    EXPECT_EQ(device.calls.front(), "BeginFrame");
    EXPECT_FLOAT_EQ(device.clearRed, frame.daylight.horizonColor.x);
    EXPECT_EQ(device.calls[1], "DrawUi") << "the sky backdrop";
    EXPECT_EQ(device.calls[device.calls.size() - 2], "ClearDepth");
    EXPECT_EQ(device.calls.back(), "effects");
}

}  // namespace
