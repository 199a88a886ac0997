#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "render/menu_backdrop.h"
#include "render/render_device_factory.h"
#include "render/render_test_scene.h"
#include "render/ui_batch.h"
#include "scene/atmosphere_frame.h"
#include "scene/generator_terrain.h"
#include "scene/weather_drawing.h"
#include "support/wait_until.h"
#include "world/world.h"

// The atmosphere's two frame calls drawn by the OpenGL device over a generated world's
// distant terrain, for one seed, camera and day: noon under a clear sky, noon in rain and
// midnight. The top rows show the sky colour the tints left, rain greys the sky, and the
// distant terrain fills the band around the horizon while the loaded radius stays empty.
// VELK_ATMOSPHERE_CAPTURE_DIR keeps the three frames as PNG files for a look.

namespace {

using render_test::IsNear;
using render_test::kHeight;
using render_test::kWidth;
using render_test::Pixel;
using render_test::PixelAt;

constexpr std::uint32_t kSeed = 20240611;
constexpr std::int32_t kViewRadiusColumns = 4;
constexpr float kLoadedRadius = (kViewRadiusColumns - 0.5f) * 32.0f;
constexpr float kHorizonKm = 1.0f;
constexpr float kHorizonRadius = kLoadedRadius + kHorizonKm * 1000.0f;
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
constexpr float kWeatherSettleSeconds = 40.0f;  // rain reaches 99 % of its strength by then
constexpr float kSettleStepSeconds = 0.1f;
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

// ---- PNG writing, for a look by eye: stored deflate blocks, no compression ----

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0)
{
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data)
{
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBigEndian(out, Crc32(typed.data(), typed.size()));
}

void SavePng(const std::vector<std::uint8_t>& pixels, const std::string& name)
{
    const char* folder = std::getenv("VELK_ATMOSPHERE_CAPTURE_DIR");
    if (folder == nullptr || folder[0] == '\0') return;
    std::vector<std::uint8_t> raw;  // filter byte 0, then RGB per row
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        raw.push_back(0);
        for (std::uint32_t x = 0; x < kWidth; ++x) {
            const Pixel p = PixelAt(pixels, kWidth, x, y);
            raw.insert(raw.end(), {static_cast<std::uint8_t>(p.r), static_cast<std::uint8_t>(p.g),
                                   static_cast<std::uint8_t>(p.b)});
        }
    }
    std::vector<std::uint8_t> zlib = {0x78, 0x01};
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
        zlib.push_back(at + length >= raw.size() ? 1 : 0);
        zlib.insert(zlib.end(), {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                                 static_cast<std::uint8_t>(~length), static_cast<std::uint8_t>(~length >> 8)});
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                    raw.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    PutBigEndian(zlib, (b << 16) | a);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, kWidth);
    PutBigEndian(header, kHeight);
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", zlib);
    PutChunk(png, "IEND", {});
    std::ofstream out(std::string(folder) + "/" + name + ".png", std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// ---- the scene ----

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

class AtmospherePictureTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!render_test::HasDisplay()) GTEST_SKIP() << "no DISPLAY";
        platform::AppWindow* window = render_test::SharedWindow();
        ASSERT_NE(window, nullptr) << "the display gives no OpenGL window";
        device_ = CreateRenderDevice(kBackendOpenGL);
        ASSERT_NE(device_, nullptr);
        ASSERT_TRUE(device_->Initialize(window, kWidth, kHeight, 0));
        ASSERT_TRUE(render_test::SendWhiteGlyphAtlas(*device_));
        day_ = QuietDay();
        ASSERT_NE(day_, UINT32_MAX);

        const HorizonGeneration generation{0, kSeed, 0, 0, 1500.0f};
        const std::unique_ptr<HorizonTerrain> terrain = MakeGeneratorHorizonTerrain(generation);
        const float ground = static_cast<float>(terrain->Sample(16, 16, -1).height);
        camera_.position = Vector3(16.5f, ground + kEyeAboveGround, 16.5f);
        camera_.yaw = 0.0f;
        camera_.pitch = 0.0f;
        // The horizon pass's planes: near from the hole, far beyond the horizon.
        camera_.zNear = std::max(8.0f, (kLoadedRadius - 24.0f) / 2.0f);
        camera_.zFar = kHorizonRadius + 600.0f;

        horizon_.makeTerrain = MakeGeneratorHorizonTerrain;
        StartHorizonBuilder(horizon_, generation);
        InitCloudLayer(clouds_, [](float, float) { return 0.0f; });
        stars_ = BuildMenuStarfield();
    }

    void TearDown() override
    {
        if (!device_) return;
        StopHorizonBuilder(horizon_);
        ReleaseHorizonTiles(horizon_, device_.get());
        ReleaseCloudMeshes(clouds_, device_.get());
        device_->Shutdown();
    }

    // Lets the worker build every tile the camera wants.
    bool WaitForHorizon(float horizonRadius)
    {
        return testing_support::WaitUntil(
            [&] {
                ScheduleHorizonTiles(horizon_, camera_.position, kLoadedRadius, horizonRadius, device_.get());
                return horizon_.pending.empty();
            },
            std::chrono::milliseconds(5));
    }

    Frame Draw(float hour, WeatherMode mode, float horizonRadius, float pitch = 0.0f)
    {
        Frame frame;
        camera_.pitch = pitch;
        EXPECT_TRUE(WaitForHorizon(horizonRadius)) << "the distant terrain was not built in time";

        World world;
        WeatherState weather;
        weather.mode = mode;
        SkyEvents sky;
        InitSkyEvents(sky);
        sky.worldSeed = kSeed;
        AtmosphereInputs inputs;
        inputs.dt = kSettleStepSeconds;
        inputs.day = day_;
        inputs.hour = hour;
        inputs.player = camera_.position;
        AtmosphereFrame atmosphere;
        SceneLighting lighting;
        // The horizon pass's fog reaches from the loaded radius to beyond the horizon.
        lighting.fogStart = kLoadedRadius;
        lighting.fogEnd = kHorizonRadius + 600.0f;
        // The weather eases toward its mode: a while of frames lets the rain set in.
        for (float t = 0.0f; t < kWeatherSettleSeconds; t += kSettleStepSeconds) {
            UpdateAtmosphere(weather, sky, world, inputs, atmosphere, lighting);
        }
        CreateWeatherGpuResources(weather, device_.get());

        const Matrix4 viewProjection =
            ComputeCameraViewProjection(camera_, static_cast<float>(kWidth) / static_cast<float>(kHeight));
        device_->SetCamera(viewProjection, camera_.position);
        device_->SetTime(0.0f);
        device_->SetSceneLighting(lighting);
        AtmosphereView view;
        view.viewProjection = viewProjection;
        view.camera = camera_.position;
        view.width = static_cast<float>(kWidth);
        view.height = static_cast<float>(kHeight);
        view.loadedRadius = kLoadedRadius;
        view.horizonRadius = horizonRadius;
        view.clouds = false;  // clouds would cover the top rows the sky colour is read from
        DrawAtmosphere(atmosphere, weather, sky, clouds_, horizon_, batch_, stars_, device_.get(), view);

        std::uint32_t width = 0;
        std::uint32_t height = 0;
        EXPECT_TRUE(device_->CaptureFrame(frame.pixels, width, height));
        EXPECT_EQ(width, kWidth);
        EXPECT_EQ(height, kHeight);
        device_->EndFrame();
        ReleaseWeatherGpuResources(weather, device_.get());
        if (frame.pixels.size() != static_cast<std::size_t>(kWidth) * kHeight * 4) frame.pixels.clear();
        frame.daylight = atmosphere.daylight;
        return frame;
    }

    std::unique_ptr<IRenderDevice> device_;
    std::uint32_t day_ = 0;
    Camera camera_;
    HorizonBuilder horizon_;
    CloudLayer clouds_;
    UiBatch batch_;
    std::vector<Star> stars_;
};

TEST_F(AtmospherePictureTest, NoonRainAndMidnightShowTheirSkyOverTheDistantTerrain)
{
    const Frame noon = Draw(12.0f, WeatherMode::kClear, kHorizonRadius);
    const Frame rain = Draw(12.0f, WeatherMode::kRain, kHorizonRadius);
    const Frame midnight = Draw(0.0f, WeatherMode::kClear, kHorizonRadius);
    const Frame noonLookingDown = Draw(12.0f, WeatherMode::kClear, kHorizonRadius, kLookingDown);
    const Frame noonWithoutHorizon = Draw(12.0f, WeatherMode::kClear, 0.0f);
    ASSERT_FALSE(noonLookingDown.pixels.empty());
    ASSERT_FALSE(noon.pixels.empty());
    ASSERT_FALSE(rain.pixels.empty());
    ASSERT_FALSE(midnight.pixels.empty());
    ASSERT_FALSE(noonWithoutHorizon.pixels.empty());
    SavePng(noon.pixels, "atmosphere_noon_clear");
    SavePng(rain.pixels, "atmosphere_noon_rain");
    SavePng(midnight.pixels, "atmosphere_midnight");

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
