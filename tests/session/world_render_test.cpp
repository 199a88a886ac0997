#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "render/daylight.h"
#include "render/render_device_factory.h"
#include "render/render_test_scene.h"
#include "scene/chunk_meshing.h"
#include "support/wait_until.h"
#include "world/mesh_uploads.h"
#include "world/world.h"
#include "world/world_drawing.h"
#include "worldgen/world_column_source.h"

// A generated world streamed around its spawn and drawn once by the OpenGL device at noon:
// the capture must show sky above, lit ground below, other ground for another seed and the
// same picture for the same seed. VELK_WORLD_CAPTURE_DIR keeps the captures for a look.

namespace {

using render_test::IsNear;
using render_test::kHeight;
using render_test::kWidth;
using render_test::Pixel;
using render_test::PixelAt;

constexpr std::int32_t kSeedA = 20240611;
constexpr std::int32_t kSeedB = 777;
constexpr std::int32_t kRenderRadius = 3;
constexpr float kNoon = 12.0f;
constexpr float kEyeAboveSpawn = 40.0f;  // blocks; above the tree tops round the spawn
constexpr float kPitchDown = 0.3f;       // radians: the horizon stays in view
constexpr int kSkyTolerance = 6;        // of 255, per channel
constexpr std::uint32_t kSkyRows = kHeight / 20;
constexpr std::uint32_t kGroundRows = kHeight / 8;
constexpr int kDarkestGroundSum = 60;  // r + g + b of a pixel still lit by day
constexpr int kOtherBlockTolerance = 24;  // of 255: two seeds' pixels closer than this look alike
constexpr int kRedrawTolerance = 2;
// At most this share of the pixels may differ between two drawings of one seed.
constexpr double kRedrawShare = 0.001;

struct Capture {
    std::vector<std::uint8_t> pixels;
    Pixel clear;
    std::uint32_t drawnSections = 0;
};

int ToByte(float value)
{
    const float clamped = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    return static_cast<int>(clamped * 255.0f + 0.5f);
}

void SaveForInspection(const std::vector<std::uint8_t>& pixels, const std::string& name)
{
    render_test::SaveCaptureForInspection(pixels, "VELK_WORLD_CAPTURE_DIR", name);
}

class WorldRenderTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!render_test::HasDisplay()) GTEST_SKIP() << "no DISPLAY";
        platform::AppWindow* window = render_test::SharedWindow();
        ASSERT_NE(window, nullptr) << "the display gives no OpenGL window";
        device_ = CreateRenderDevice(kBackendOpenGL);
        ASSERT_NE(device_, nullptr);
        ASSERT_TRUE(device_->Initialize(window, kWidth, kHeight, 0));
    }

    void TearDown() override
    {
        if (device_) device_->Shutdown();
    }

    // Streaming is done and no light change waits to be meshed.
    static bool Settled(const World& world) { return world.IsStreamingSettled() && world.light.relightQueue.empty(); }

    // Streams the seed's world around its spawn until settled, then draws one frame.
    Capture Render(std::int32_t seed)
    {
        Capture capture;
        World world(seed, 0, WorldBindings{MakeWorldColumnSourceFactory(), MakeChunkSectionMesher(), nullptr,
                                           kWorkersForMachine});
        WorldDrawing drawing;
        world.SetViewRadius(kRenderRadius);
        const Vector3 spawn = world.GetSpawnPoint();
        testing_support::WaitUntil([&] {
            UpdateWorldStreaming(world, drawing, spawn, device_.get(), 1);
            return Settled(world);
        });
        EXPECT_TRUE(world.IsStreamingSettled()) << "seed " << seed;

        Camera camera;
        camera.position = spawn + Vector3(0.0f, kEyeAboveSpawn, 0.0f);
        camera.yaw = 0.0f;
        camera.pitch = kPitchDown;
        const Matrix4 viewProjection =
            ComputeCameraViewProjection(camera, static_cast<float>(kWidth) / static_cast<float>(kHeight));

        const DaylightState sky = ComputeDaylight(kNoon);
        SceneLighting lighting;
        lighting.lightDirection = sky.sunDirection;
        lighting.fogColor = sky.horizonColor;
        lighting.skyColor = sky.skyColor;
        lighting.fogStart = world.GetViewDistance() * 0.6f;
        lighting.fogEnd = world.GetViewDistance();

        device_->BeginFrame(sky.horizonColor.x, sky.horizonColor.y, sky.horizonColor.z);
        device_->SetCamera(viewProjection, camera.position);
        device_->SetTime(0.0f);
        device_->SetSceneLighting(lighting);
        DrawWorld(drawing, world, device_.get(), viewProjection, camera.position);
        capture.drawnSections = drawing.drawnSections;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        EXPECT_TRUE(device_->CaptureFrame(capture.pixels, width, height));
        EXPECT_EQ(width, kWidth);
        EXPECT_EQ(height, kHeight);
        device_->EndFrame();
        UnloadAllColumns(world, drawing, device_.get());

        capture.clear = {ToByte(sky.horizonColor.z), ToByte(sky.horizonColor.y), ToByte(sky.horizonColor.x), 255};
        if (capture.pixels.size() != static_cast<std::size_t>(kWidth) * kHeight * 4) capture.pixels.clear();
        SaveForInspection(capture.pixels, "world_seed_" + std::to_string(seed));
        return capture;
    }

    // The first drawing of a seed, kept for the program's other cases: streaming a world is
    // slow, and nothing changes a capture once it is taken.
    const Capture& FirstRender(std::int32_t seed)
    {
        static std::map<std::int32_t, Capture> drawn;
        auto found = drawn.find(seed);
        if (found == drawn.end()) found = drawn.emplace(seed, Render(seed)).first;
        return found->second;
    }

    std::unique_ptr<IRenderDevice> device_;
};

// Share of the pixels in rows [y0, y1) that pass a test.
template <typename Test>
double ShareOfRows(const std::vector<std::uint8_t>& pixels, std::uint32_t y0, std::uint32_t y1, Test test)
{
    std::uint64_t passing = 0;
    for (std::uint32_t y = y0; y < y1; ++y)
        for (std::uint32_t x = 0; x < kWidth; ++x) passing += test(PixelAt(pixels, kWidth, x, y)) ? 1 : 0;
    return static_cast<double>(passing) / (static_cast<double>(y1 - y0) * kWidth);
}

TEST_F(WorldRenderTest, NoonTerrainShowsSkyAboveLitGroundBelowAndDiffersBetweenSeeds)
{
    const Capture& a = FirstRender(kSeedA);
    const Capture& b = FirstRender(kSeedB);
    ASSERT_FALSE(a.pixels.empty());
    ASSERT_FALSE(b.pixels.empty());

    for (const Capture* c : {&a, &b}) {
        SCOPED_TRACE(c == &a ? "first seed" : "second seed");
        EXPECT_GT(c->drawnSections, 0u);
        const double sky =
            ShareOfRows(c->pixels, 0, kSkyRows, [&](const Pixel& p) { return IsNear(p, c->clear, kSkyTolerance); });
        EXPECT_GT(sky, 0.9) << "the top rows are not the sky";
        const double ground = ShareOfRows(c->pixels, kHeight - kGroundRows, kHeight, [&](const Pixel& p) {
            return !IsNear(p, c->clear, kSkyTolerance) && p.r + p.g + p.b >= kDarkestGroundSum;
        });
        EXPECT_GT(ground, 0.9) << "the bottom rows are not lit ground";
    }

    // Where either picture shows ground, the two seeds put other blocks there.
    std::uint64_t groundPixels = 0;
    std::uint64_t differing = 0;
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        for (std::uint32_t x = 0; x < kWidth; ++x) {
            const Pixel pa = PixelAt(a.pixels, kWidth, x, y);
            const Pixel pb = PixelAt(b.pixels, kWidth, x, y);
            if (IsNear(pa, a.clear, kSkyTolerance) && IsNear(pb, b.clear, kSkyTolerance)) continue;
            ++groundPixels;
            if (!IsNear(pa, pb, kOtherBlockTolerance)) ++differing;
        }
    }
    ASSERT_GT(groundPixels, 0u);
    EXPECT_GT(static_cast<double>(differing) / static_cast<double>(groundPixels), 0.25);
}

TEST_F(WorldRenderTest, TheSameSeedDrawsTheSamePicture)
{
    const Capture& first = FirstRender(kSeedA);
    // Another world of the seed, streamed and drawn anew on this case's own device.
    const Capture again = Render(kSeedA);
    ASSERT_FALSE(first.pixels.empty());
    ASSERT_EQ(first.pixels.size(), again.pixels.size());
    std::uint64_t differing = 0;
    for (std::uint32_t y = 0; y < kHeight; ++y)
        for (std::uint32_t x = 0; x < kWidth; ++x)
            if (!IsNear(PixelAt(first.pixels, kWidth, x, y), PixelAt(again.pixels, kWidth, x, y), kRedrawTolerance))
                ++differing;
    // A section meshed before its neighbour column arrived keeps the light it estimated at
    // that border, so the order the workers finish in may shade a few border cells apart.
    EXPECT_LT(static_cast<double>(differing) / (static_cast<double>(kWidth) * kHeight), kRedrawShare);
}

}  // namespace
