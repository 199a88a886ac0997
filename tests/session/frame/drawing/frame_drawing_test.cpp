#include "session/frame/drawing/frame_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "session/panels_fixture.h"
#include "render/inert_render_device.h"
#include "render/menu_backdrop.h"
#include "render/render_device_factory.h"
#include "render/render_test_scene.h"
#include "render/ui_batch.h"
#include "scene/generator_terrain.h"
#include "scene/horizon_builder.h"
#include "scene/sky_events.h"
#include "scene/voxel_clouds.h"
#include "scene/weather_drawing.h"
#include "session/frame/weather/session_weather.h"
#include "support/wait_until.h"
#include "world/world.h"

// The session's sky as the frame draws it: the clear colour and the sky backdrop first, the
// distant terrain with its depth cleared before the world, the clouds after; and, drawn by the
// OpenGL device over a generated world's distant terrain, noon under a clear sky, noon in rain
// and midnight, each with the sky colour its tints left. VELK_ATMOSPHERE_CAPTURE_DIR keeps the
// frames for a look.

namespace {

using render_test::IsNear;
using render_test::kHeight;
using render_test::kWidth;
using render_test::Pixel;
using render_test::PixelAt;

// Keeps the order of the calls the drawing makes.
class CallOrderDevice final : public InertRenderDevice {
public:
    std::vector<std::string> calls;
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
    void SetSceneLighting(const SceneLighting& lighting) override
    {
        calls.push_back(lighting.fogStart == 0.0f ? "CloudFog" : "SceneLighting");
    }
};

TEST(FrameDrawing, TheSkyIsDrawnFirstAndTheDepthIsClearedBeforeTheWorldAndTheClouds)
{
    testing_support::PanelsRig rig;
    GameSession& session = *rig.session;
    rig.settings.graphics.horizonKm = 1;
    UiBatch backdrop;
    rig.app.backdropBatch = &backdrop;
    session.world.clock.hour = 12.0f;
    session.player.camera.position = {0.5f, 90.0f, 0.5f};
    session.player.playerBody.position = {0.5f, 88.0f, 0.5f};
    CallOrderDevice device;

    DrawSessionScene(session, device);
    ASSERT_GE(device.calls.size(), 4u);
    EXPECT_EQ(device.calls[0], "SceneLighting");
    EXPECT_EQ(device.calls[1], "BeginFrame");
    EXPECT_FLOAT_EQ(device.clearRed, session.view.daylight.horizonColor.x);
    EXPECT_EQ(device.calls[2], "DrawUi") << "the sky backdrop";
    const auto clear = std::find(device.calls.begin(), device.calls.end(), "ClearDepth");
    ASSERT_NE(clear, device.calls.end()) << "the distant terrain's depth is cleared";
    EXPECT_NE(std::find(clear, device.calls.end(), "CloudFog"), device.calls.end()) << "the clouds come after it";
    EXPECT_EQ(std::count(device.calls.begin(), device.calls.end(), "DrawUi"), 1) << "the backdrop is drawn once";
}

constexpr std::uint32_t kSeed = 20240611;
constexpr std::int32_t kViewRadiusColumns = 4;
constexpr std::uint8_t kHorizonKm = 1;
constexpr float kEyeAboveGround = 24.0f;
constexpr std::uint32_t kTopRows = 4;
constexpr int kSkyTolerance = 3;  // of 255, per channel
// Rows around the horizon line (the middle row for a level camera).
constexpr std::uint32_t kBandTop = kHeight / 2 - kHeight / 10;
constexpr std::uint32_t kBandBottom = kHeight / 2 + kHeight / 6;
// Looking straight down, the middle fifth of the rows sees the ground a few blocks around
// the player, well inside the loaded radius.
constexpr float kLookingDown = 1.5607963f;  // radians, a hair short of a right angle
constexpr std::uint32_t kMiddleTop = kHeight / 2 - kHeight / 10;
constexpr std::uint32_t kMiddleBottom = kHeight / 2 + kHeight / 10;
constexpr double kWeatherSettleSeconds = 40.0;  // rain reaches 99 % of its strength by then
constexpr double kSettleStepSeconds = 0.1;
constexpr int kSamePixelTolerance = 2;

int ToByte(float value)
{
    return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255.0f);
}

// The middle value of each channel over the top rows: stars and rain streaks are few.
Pixel MedianOfTopRows(const std::vector<std::uint8_t>& pixels)
{
    std::array<std::vector<int>, 3> channels;
    for (std::uint32_t y = 0; y < kTopRows; ++y) {
        for (std::uint32_t x = 0; x < kWidth; ++x) {
            const Pixel p = PixelAt(pixels, kWidth, x, y);
            channels[0].push_back(p.r);
            channels[1].push_back(p.g);
            channels[2].push_back(p.b);
        }
    }
    int median[3] = {};
    for (int c = 0; c < 3; ++c) {
        std::nth_element(channels[c].begin(), channels[c].begin() + channels[c].size() / 2, channels[c].end());
        median[c] = channels[c][channels[c].size() / 2];
    }
    return {median[2], median[1], median[0], 255};
}

// (largest - smallest) / largest channel: 0 for grey.
double Saturation(const Pixel& p)
{
    const int high = std::max({p.r, p.g, p.b});
    const int low = std::min({p.r, p.g, p.b});
    return high == 0 ? 0.0 : static_cast<double>(high - low) / high;
}

// Share of the pixels of rows [y0, y1) that two frames draw alike.
double ShareAlike(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, std::uint32_t y0,
                  std::uint32_t y1)
{
    std::uint64_t alike = 0;
    for (std::uint32_t y = y0; y < y1; ++y)
        for (std::uint32_t x = 0; x < kWidth; ++x)
            alike += IsNear(PixelAt(a, kWidth, x, y), PixelAt(b, kWidth, x, y), kSamePixelTolerance) ? 1 : 0;
    return static_cast<double>(alike) / (static_cast<double>(y1 - y0) * kWidth);
}

struct Frame {
    std::vector<std::uint8_t> pixels;
    DaylightState daylight;  // as the tints left it
};

// A day of the seed's calendar without a sky event by day or in its night, so the sky shows
// nothing but its colours; UINT32_MAX when the first hundred days all have one.
std::uint32_t QuietDay()
{
    for (std::uint32_t day = 1; day < 100; ++day) {
        if (SkyDayEventOf(kSeed, day) == SkyDayEvent::kNone &&
            SkyNightEventOf(kSeed, SkyNightDay(day, 0.0f)) == SkyNightEvent::kNone) {
            return day;
        }
    }
    return UINT32_MAX;
}

class SessionSkyPictureTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!render_test::HasDisplay()) GTEST_SKIP() << "no DISPLAY";
        window_ = render_test::SharedWindow();
        ASSERT_NE(window_, nullptr) << "the display gives no OpenGL window";
        device_ = CreateRenderDevice(kBackendOpenGL);
        ASSERT_NE(device_, nullptr);
        ASSERT_TRUE(device_->Initialize(window_, kWidth, kHeight, 0));
        ASSERT_TRUE(render_test::SendWhiteGlyphAtlas(*device_));
        day_ = QuietDay();
        ASSERT_NE(day_, UINT32_MAX);
        generation_ = HorizonGeneration{0, kSeed, 0, 0, 1500.0f};
        const std::unique_ptr<HorizonTerrain> terrain = MakeGeneratorHorizonTerrain(generation_);
        ground_ = static_cast<float>(terrain->Sample(16, 16, -1).height);
        stars_ = BuildMenuStarfield();
    }

    void TearDown() override
    {
        if (device_) device_->Shutdown();
    }

    // The session's weather and sky events step toward the mode, then the frame draws the
    // scene with the distant terrain reaching `horizonKm` (0: off) once its tiles are built.
    Frame Draw(float hour, WeatherMode mode, std::uint8_t horizonKm, float pitch = 0.0f)
    {
        Frame frame;
        testing_support::PanelsRig rig;
        GameSession& session = *rig.session;
        session.window = window_;
        session.device = &device_;
        rig.settings.graphics.horizonKm = horizonKm;
        rig.settings.clouds = false;  // clouds would cover the top rows the sky colour is read from
        UiBatch backdrop;
        rig.app.backdropBatch = &backdrop;
        rig.app.starfield = &stars_;
        World& world = *session.world.world;
        world.SetViewRadius(kViewRadiusColumns);

        Camera& camera = session.player.camera;
        camera.position = Vector3(16.5f, ground_ + kEyeAboveGround, 16.5f);
        camera.yaw = 0.0f;
        camera.pitch = pitch;
        session.player.playerBody.position = camera.position;
        session.view.eye = camera.position;

        InitSkyEvents(session.world.sky.events);
        session.world.sky.events.worldSeed = kSeed;
        session.world.sky.weather.mode = mode;
        session.world.clock.day = day_;
        session.world.clock.hour = hour;
        session.timing.simDt = kSettleStepSeconds;
        // The weather eases toward its mode: a while of frames lets the rain set in.
        for (double t = 0.0; t < kWeatherSettleSeconds; t += kSettleStepSeconds) {
            StepSessionWeather(session);
            StepSessionSkyEvents(session);
        }
        CreateWeatherGpuResources(session.world.sky.weather, device_.get());

        HorizonBuilder& horizon = session.world.sky.horizon;
        horizon.makeTerrain = MakeGeneratorHorizonTerrain;
        StartHorizonBuilder(horizon, generation_);
        const float loaded = world.GetViewDistance();
        const float reach = horizonKm > 0 ? loaded + 1000.0f * horizonKm : 0.0f;
        EXPECT_TRUE(testing_support::WaitUntil(
            [&] {
                ScheduleHorizonTiles(horizon, camera.position, loaded, reach, device_.get());
                return horizon.pending.empty();
            },
            std::chrono::milliseconds(5)))
            << "the distant terrain was not built in time";

        DrawSessionScene(session, *device_);
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        EXPECT_TRUE(device_->CaptureFrame(frame.pixels, width, height));
        EXPECT_EQ(width, kWidth);
        EXPECT_EQ(height, kHeight);
        device_->EndFrame();

        StopHorizonBuilder(horizon);
        ReleaseHorizonTiles(horizon, device_.get());
        ReleaseWeatherGpuResources(session.world.sky.weather, device_.get());
        ReleaseCloudMeshes(session.world.sky.clouds, device_.get());
        session.device = nullptr;
        if (frame.pixels.size() != static_cast<std::size_t>(kWidth) * kHeight * 4) frame.pixels.clear();
        frame.daylight = session.view.daylight;
        return frame;
    }

    platform::AppWindow* window_ = nullptr;
    std::unique_ptr<IRenderDevice> device_;
    std::uint32_t day_ = 0;
    HorizonGeneration generation_;
    float ground_ = 0.0f;
    std::vector<Star> stars_;
};

TEST_F(SessionSkyPictureTest, NoonRainAndMidnightShowTheirSkyOverTheDistantTerrain)
{
    const Frame noon = Draw(12.0f, WeatherMode::kClear, kHorizonKm);
    const Frame rain = Draw(12.0f, WeatherMode::kRain, kHorizonKm);
    const Frame midnight = Draw(0.0f, WeatherMode::kClear, kHorizonKm);
    const Frame noonLookingDown = Draw(12.0f, WeatherMode::kClear, kHorizonKm, kLookingDown);
    const Frame noonWithoutHorizon = Draw(12.0f, WeatherMode::kClear, 0);
    ASSERT_FALSE(noonLookingDown.pixels.empty());
    ASSERT_FALSE(noon.pixels.empty());
    ASSERT_FALSE(rain.pixels.empty());
    ASSERT_FALSE(midnight.pixels.empty());
    ASSERT_FALSE(noonWithoutHorizon.pixels.empty());
    render_test::SaveCaptureForInspection(noon.pixels, "VELK_ATMOSPHERE_CAPTURE_DIR", "atmosphere_noon_clear");
    render_test::SaveCaptureForInspection(rain.pixels, "VELK_ATMOSPHERE_CAPTURE_DIR", "atmosphere_noon_rain");
    render_test::SaveCaptureForInspection(midnight.pixels, "VELK_ATMOSPHERE_CAPTURE_DIR", "atmosphere_midnight");

    const struct {
        const char* name;
        const Frame* frame;
    } frames[] = {{"noon", &noon}, {"rain", &rain}, {"midnight", &midnight}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.name);
        const Vector3 sky = f.frame->daylight.skyColor;
        const Pixel expected{ToByte(sky.z), ToByte(sky.y), ToByte(sky.x), 255};
        const Pixel top = MedianOfTopRows(f.frame->pixels);
        EXPECT_TRUE(IsNear(top, expected, kSkyTolerance))
            << "top rows " << top.r << "," << top.g << "," << top.b << " but the sky colour gives " << expected.r
            << "," << expected.g << "," << expected.b;
    }
    EXPECT_NE(rain.daylight.skyColor.x, noon.daylight.skyColor.x) << "the rain tinted the sky";
    EXPECT_LT(Saturation(MedianOfTopRows(rain.pixels)), Saturation(MedianOfTopRows(noon.pixels)) - 0.2)
        << "the rain frame is greyer";
    EXPECT_LT(MedianOfTopRows(midnight.pixels).b + 40, MedianOfTopRows(noon.pixels).b) << "midnight is dark";

    // The distant terrain fills much of the band around the horizon, which the sky alone
    // shows without it; the ground under the player, inside the loaded radius, is left to
    // the world, so looking down shows the bare sky backdrop there.
    EXPECT_LT(ShareAlike(noon.pixels, noonWithoutHorizon.pixels, kBandTop, kBandBottom), 0.6)
        << "the horizon band shows no distant terrain";
    EXPECT_GT(ShareAlike(noon.pixels, noonWithoutHorizon.pixels, 0, kTopRows), 0.99);
    EXPECT_GT(ShareAlike(noonLookingDown.pixels, noonWithoutHorizon.pixels, kMiddleTop, kMiddleBottom), 0.99)
        << "the distant terrain reaches into the loaded radius";
}

}  // namespace
