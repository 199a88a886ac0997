// A fixture wolf trotting and a fixture biped turning with a helmet and a pick, posed frame
// by frame and drawn by the OpenGL device on a display; the pictures at 0.5 s and 1.0 s are
// compared, shrunk to 80 x 45 cells, with the goldens in tests/models/goldens (written anew
// when VELK_WRITE_GOLDENS is set).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "models/draw/model_device_resources.h"
#include "models/draw/posed_model_drawing.h"
#include "models/assets/model_assets.h"
#include "models/pose/pose_dispatcher.h"
#include "platform/app_window.h"
#include "golden_pictures.h"
#include "pose_fixtures.h"
#include "render/opengl_render_device.h"

namespace {

using golden_test::ChangedCells;
using golden_test::GoldenPath;
using golden_test::HasDisplay;
using golden_test::kHeight;
using golden_test::kMostOffCells;
using golden_test::kWidth;
using golden_test::OffCells;
using golden_test::Picture;
using golden_test::ReadGolden;
using golden_test::SharedWindow;
using golden_test::Shrink;
using golden_test::WriteGolden;

// A fixed step instead of the real clock, so the same poses come out on each run however fast the
// machine draws.
constexpr float kFrameSeconds = 1.0f / 60.0f;

// One posed creature and what its owner tells the dispatcher each frame.
struct Actor {
    game::CreatureSpecies species;
    Vector3 position;
    // Carries the movement from frame to frame, so it has to live as long as the actor and be
    // posed in order.
    PoseState state;
    ModelPose pose;
    HeldModel right;
    GearAppearance gear;
};

// Owns the device and the models for one test, while the window is borrowed from SharedWindow and
// is not closed here.
class PosedModelPictures : public testing::Test {
protected:
    void SetUp() override
    {
        // Skipping or failing here leaves the function before a device exists, and the test body
        // does not run.
        if (!HasDisplay())
            GTEST_SKIP() << "no DISPLAY";
        window_ = SharedWindow();
        ASSERT_NE(window_, nullptr) << "the display gives no OpenGL window";
        device_ = std::make_unique<OpenGLRenderDevice>();
        ASSERT_TRUE(golden_test::StartPictureDevice(*device_, window_));
    }

    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp, when there is no device yet.
        if (device_ != nullptr) {
            // The models' resources are given back first, while the device that holds them is
            // still running.
            ReleaseModelGpuResources(assets_, device_.get());
            device_->Shutdown();
        }
    }

    // Draws the actors as they are posed now, without advancing them, and returns the shrunk
    // picture.
    Picture DrawFrame(const std::vector<Actor>& actors)
    {
        device_->BeginFrame(0.2f, 0.4f, 0.6f);
        Camera camera;
        camera.position = {0.0f, 1.4f, -4.6f};
        camera.yaw = 0.0f;
        camera.pitch = 0.15f;
        device_->SetCamera(ComputeCameraViewProjection(camera, float(kWidth) / float(kHeight)), camera.position);
        // The time stays at 0, so the poses are what differs between the two pictures.
        device_->SetTime(0.0f);
        SceneLighting lighting;
        // The fog starts far behind the models, which stand less than 5 from the camera, so it
        // does not tint them.
        lighting.fogStart = 900.0f;
        lighting.fogEnd = 1000.0f;
        device_->SetSceneLighting(lighting);
        device_->SetModelLight(0.0f, 1.0f);
        const HeldModel empty;
        for (const Actor& actor : actors)
            DrawPosedModel(device_.get(), assets_.library, actor.species, actor.pose, actor.position, actor.right, 0,
                           empty, 1.0f, actor.gear);
        std::vector<std::uint8_t> pixels;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        // Captured before EndFrame, while the frame is still open. This is an EXPECT because an
        // ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(device_->CaptureFrame(pixels, width, height));
        device_->EndFrame();
        return Shrink(pixels);
    }

    platform::AppWindow* window_ = nullptr;
    std::unique_ptr<OpenGLRenderDevice> device_;
    ModelAssets assets_;
};

TEST_F(PosedModelPictures, AWolfAndABipedAtHalfASecondAndASecondMatchTheirGoldens)
{
    // Sized once and not grown afterwards: the references to the wolf and the biped would dangle
    // if the vector moved its elements.
    std::vector<Actor> actors(2);
    Actor& wolf = actors[0];
    wolf.species = pose_test::FixtureWolf(assets_.library);
    wolf.position = {-0.8f, 0.0f, 0.0f};
    Actor& biped = actors[1];
    biped.species = pose_test::FixtureBiped(assets_.library);
    biped.position = {0.8f, 0.0f, 0.0f};
    biped.right.model = pose_test::Solid(assets_.library, "pick", 2, 12, 2, 0xFF20C020u);
    biped.right.grip = {1.0f, 2.0f, 1.0f};
    biped.gear.helmetModel = pose_test::Solid(assets_.library, "helmet", 10, 5, 10, 0xFF20C0C0u);
    for (Actor& actor : actors)
        InitMovementTuning(actor.state);
    // Comes after the fixtures, the pick and the helmet have been added to the library, so that
    // they are there when the resources are made.
    CreateModelGpuResources(assets_, device_.get());

    std::vector<Picture> pictures;
    const int frames[] = {30, 60};
    // Kept outside the loop, so the second picture continues from frame 30 with the same states
    // and does not start over.
    int frame = 0;
    for (int until : frames) {
        for (; frame < until; ++frame) {
            const float t = frame * kFrameSeconds;
            PoseParams trot;
            InitPoseParams(trot);
            trot.facingYaw = 0.9f;
            // A speed of 2 along the facing: the yaw is measured from +z toward +x, so the wolf
            // trots straight ahead. Its position is not advanced, and it stays in view.
            trot.velocity = {2.0f * std::sin(0.9f), 0.0f, 2.0f * std::cos(0.9f)};
            PoseModel(wolf.species, trot, kFrameSeconds, wolf.state, wolf.pose);
            // The biped aims its gun where it looks, and its look sweeps round.
            PoseParams aim;
            InitPoseParams(aim);
            aim.holdPose = kHoldGun;
            // Turns at 2 rad/s from -0.5. The last frame before the first picture is 29, where t
            // is about 0.483 and the yaw about -1.47.
            aim.facingYaw = -0.5f - 2.0f * t;
            PoseModel(biped.species, aim, kFrameSeconds, biped.state, biped.pose);
        }
        pictures.push_back(DrawFrame(actors));
    }

    // Catches an animation that stands still, which could otherwise pass if the goldens had been
    // written from it.
    EXPECT_GT(ChangedCells(pictures[0], pictures[1]), 20) << "the two times look alike";
    const char* names[] = {"posed_models_0_5s", "posed_models_1_0s"};
    const bool write = std::getenv("VELK_WRITE_GOLDENS") != nullptr;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // A picture just written is read back and compared like any other, so a writing run also
        // shows that the file can be read.
        if (write)
            WriteGolden(names[i], pictures[i]);
        Picture golden;
        ASSERT_TRUE(ReadGolden(names[i], golden)) << GoldenPath(names[i]);
        EXPECT_LE(OffCells(pictures[i], golden), kMostOffCells) << names[i];
        // The golden itself shows the models, not only the clear colour of its corner.
        Picture clear(golden.size());
        // Fills a picture with the golden's first cell, repeating its three values. That corner
        // shows background, so at least 151 of the 3600 cells must differ from it, and a golden
        // with nothing drawn fails.
        for (std::size_t c = 0; c < clear.size(); ++c)
            clear[c] = golden[c % 3];
        EXPECT_GT(ChangedCells(golden, clear), 150) << names[i];
    }
}

}  // namespace
