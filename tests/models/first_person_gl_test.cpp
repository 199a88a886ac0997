// The first-person view drawn by the OpenGL device on a display: a wall stands a third of a
// block in front of the eye, nearer than the hands, and still the sword in the right hand and
// the raised shield in the left show over it. The picture is compared with its golden.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "golden_pictures.h"
#include "models/assets/model_assets.h"
#include "models/draw/first_person_drawing.h"
#include "models/draw/matrix_chain.h"
#include "models/draw/model_device_resources.h"
#include "pose_fixtures.h"
#include "render/opengl_render_device.h"

namespace {

using golden_test::kCellsX;
using golden_test::kCellsY;
using golden_test::kHeight;
using golden_test::kWidth;
using golden_test::Picture;

constexpr std::uint16_t kSwordItem = 0;
constexpr float kWallDistance = 0.3f;  // nearer than any hand or item
constexpr int kDominance = 40;         // a channel this far above the other two names the colour

enum class Hue { kOther, kRed, kGreen, kBlue };

Hue HueOf(const Picture& picture, int cx, int cy)
{
    const std::size_t at = static_cast<std::size_t>((cy * kCellsX + cx) * 3);
    const int r = picture[at];
    const int g = picture[at + 1];
    const int b = picture[at + 2];
    if (r > g + kDominance && r > b + kDominance) return Hue::kRed;
    if (g > r + kDominance && g > b + kDominance) return Hue::kGreen;
    if (b > r + kDominance && b > g + kDominance) return Hue::kBlue;
    return Hue::kOther;
}

struct HueCells {
    int count = 0;
    double meanX = 0.0;  // in cells
};

HueCells CellsOf(const Picture& picture, Hue hue)
{
    HueCells cells;
    for (int cy = 0; cy < kCellsY; ++cy) {
        for (int cx = 0; cx < kCellsX; ++cx) {
            if (HueOf(picture, cx, cy) != hue) continue;
            ++cells.count;
            cells.meanX += cx;
        }
    }
    if (cells.count > 0) cells.meanX /= cells.count;
    return cells;
}

TEST(FirstPersonPicture, ASwordAndAShieldShowOverAWallNearerThanThem)
{
    if (!golden_test::HasDisplay()) GTEST_SKIP() << "no DISPLAY";
    platform::AppWindow* window = golden_test::SharedWindow();
    ASSERT_NE(window, nullptr) << "the display gives no OpenGL window";
    auto device = std::make_unique<OpenGLRenderDevice>();
    ASSERT_TRUE(golden_test::StartPictureDevice(*device, window));

    ModelAssets assets;
    assets.raceDefinitions.push_back(pose_test::FixtureBiped(assets.library));
    const std::uint16_t wall = pose_test::Solid(assets.library, "wall", 32, 32, 1, 0xFF808080u);
    FirstPersonState state;
    state.heldItem = kSwordItem;
    state.holdPose = std::uint8_t(HoldPose::kSlash);
    state.shield.model = pose_test::Solid(assets.library, "shield", 6, 8, 1, 0xFFE02020u);
    state.shield.grip = {3.0f, 4.0f, 0.5f};
    state.offHandUp = 1;
    assets.heldModels.resize(1);
    assets.heldModels[kSwordItem].model = pose_test::Solid(assets.library, "sword", 1, 14, 1, 0xFF20D020u);
    assets.heldModels[kSwordItem].grip = {0.5f, 2.0f, 0.5f};
    CreateModelGpuResources(assets, device.get());

    Camera camera;
    camera.position = {0.0f, 0.0f, 0.0f};
    camera.yaw = 0.0f;
    camera.pitch = 0.0f;
    const float aspect = float(kWidth) / float(kHeight);
    const Matrix4 world = ComputeCameraViewProjection(camera, aspect);
    device->BeginFrame(0.05f, 0.05f, 0.05f);
    device->SetCamera(world, camera.position);
    device->SetTime(0.0f);
    SceneLighting lighting;
    lighting.fogStart = 900.0f;
    lighting.fogEnd = 1000.0f;
    device->SetSceneLighting(lighting);
    device->SetModelLight(0.0f, 1.0f);
    // A wall sixteen blocks across just beyond the camera's near plane.
    assets.library.Draw(device.get(), wall, false,
                        matrix_chain::Chain({matrix_chain::T(-16.0f, -16.0f, 0.0f), ScaleMatrix4(0.5f),
                                             matrix_chain::T(0.0f, 0.0f, kWallDistance)}));

    FirstPersonView view;
    view.eye = camera.position;
    view.aspect = aspect;
    view.fovY = camera.fovY;
    view.worldViewProjection = world;
    HandPoint point;
    DrawHeldModel(assets, device.get(), state, view, point);
    std::vector<std::uint8_t> pixels;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    ASSERT_TRUE(device->CaptureFrame(pixels, width, height));
    device->EndFrame();
    const Picture picture = golden_test::Shrink(pixels);
    ReleaseModelGpuResources(assets, device.get());
    device->Shutdown();

    // The grey wall fills the corners: the world was drawn, not only the dark clear colour.
    for (const int cx : {0, kCellsX - 1}) {
        EXPECT_EQ(HueOf(picture, cx, 0), Hue::kOther) << cx;
        EXPECT_GT(picture[static_cast<std::size_t>(cx * 3)], kDominance) << cx;
    }
    const HueCells sword = CellsOf(picture, Hue::kGreen);
    const HueCells shield = CellsOf(picture, Hue::kBlue);
    EXPECT_GE(sword.count, 3) << "the sword is hidden";
    EXPECT_GE(shield.count, 3) << "the shield is hidden";
    EXPECT_GT(sword.meanX, kCellsX / 2.0) << "the sword is in the right hand";
    EXPECT_LT(shield.meanX, kCellsX / 2.0) << "the shield is in the left hand";

    const char* name = "first_person_sword_shield";
    if (std::getenv("VELK_WRITE_GOLDENS") != nullptr) golden_test::WriteGolden(name, picture);
    Picture golden;
    ASSERT_TRUE(golden_test::ReadGolden(name, golden)) << golden_test::GoldenPath(name);
    EXPECT_LE(golden_test::OffCells(picture, golden), golden_test::kMostOffCells);
}

}  // namespace
