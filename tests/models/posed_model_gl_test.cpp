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
#include "pose_fixtures.h"
#include "render/opengl_render_device.h"

namespace {

constexpr std::uint32_t kWidth = platform::kMainWindowWidth;
constexpr std::uint32_t kHeight = platform::kMainWindowHeight;
constexpr int kCell = 16;
constexpr int kCellsX = static_cast<int>(kWidth) / kCell;
constexpr int kCellsY = static_cast<int>(kHeight) / kCell;
constexpr float kFrameSeconds = 1.0f / 60.0f;
// A cell is off when a channel of its average differs by more than this from the golden.
constexpr int kCellTolerance = 24;
constexpr double kMostOffCells = 0.02;

bool HasDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && display[0] != '\0';
}

platform::AppWindow* SharedWindow()
{
    static platform::AppWindow* window = [] {
        auto* created = new platform::AppWindow;
        if (!created->CreateMainWindow("Velk Orvane posed model test")) {
            delete created;
            return static_cast<platform::AppWindow*>(nullptr);
        }
        return created;
    }();
    return window;
}

// Average red, green, blue per cell, rows top-down.
using Picture = std::vector<std::uint8_t>;

Picture Shrink(const std::vector<std::uint8_t>& bgra)
{
    Picture picture(static_cast<std::size_t>(kCellsX * kCellsY * 3));
    for (int cy = 0; cy < kCellsY; ++cy) {
        for (int cx = 0; cx < kCellsX; ++cx) {
            int sum[3] = {0, 0, 0};
            for (int y = cy * kCell; y < (cy + 1) * kCell; ++y) {
                for (int x = cx * kCell; x < (cx + 1) * kCell; ++x) {
                    const std::size_t at = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
                    sum[0] += bgra[at + 2];
                    sum[1] += bgra[at + 1];
                    sum[2] += bgra[at];
                }
            }
            for (int c = 0; c < 3; ++c)
                picture[static_cast<std::size_t>((cy * kCellsX + cx) * 3 + c)] =
                    static_cast<std::uint8_t>(sum[c] / (kCell * kCell));
        }
    }
    return picture;
}

std::filesystem::path GoldenPath(const std::string& name)
{
    const char* source = std::getenv("VELK_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : "../..") / "tests/models/goldens" / (name + ".ppm");
}

void WriteGolden(const std::string& name, const Picture& picture)
{
    std::ofstream out(GoldenPath(name), std::ios::binary);
    out << "P6\n" << kCellsX << " " << kCellsY << "\n255\n";
    out.write(reinterpret_cast<const char*>(picture.data()), static_cast<std::streamsize>(picture.size()));
}

bool ReadGolden(const std::string& name, Picture& picture)
{
    std::ifstream in(GoldenPath(name), std::ios::binary);
    std::string magic;
    int width = 0;
    int height = 0;
    int top = 0;
    if (!(in >> magic >> width >> height >> top) || magic != "P6" || width != kCellsX || height != kCellsY)
        return false;
    in.get();
    picture.assign(static_cast<std::size_t>(kCellsX * kCellsY * 3), 0);
    in.read(reinterpret_cast<char*>(picture.data()), static_cast<std::streamsize>(picture.size()));
    return static_cast<std::size_t>(in.gcount()) == picture.size();
}

// Share of cells whose colour is off by more than the tolerance.
double OffCells(const Picture& a, const Picture& b)
{
    int off = 0;
    for (std::size_t cell = 0; cell < a.size() / 3; ++cell) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(int(a[cell * 3 + c]) - int(b[cell * 3 + c])) > kCellTolerance) {
                ++off;
                break;
            }
        }
    }
    return static_cast<double>(off) / static_cast<double>(a.size() / 3);
}

int ChangedCells(const Picture& a, const Picture& b)
{
    int changed = 0;
    for (std::size_t i = 0; i < a.size(); i += 3)
        changed += (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ? 1 : 0;
    return changed;
}

// One posed creature and what its owner tells the dispatcher each frame.
struct Actor {
    game::CreatureSpecies species;
    Vector3 position;
    PoseState state;
    ModelPose pose;
    HeldModel right;
    GearAppearance gear;
};

class PosedModelPictures : public testing::Test {
protected:
    void SetUp() override
    {
        if (!HasDisplay())
            GTEST_SKIP() << "no DISPLAY";
        window_ = SharedWindow();
        ASSERT_NE(window_, nullptr) << "the display gives no OpenGL window";
        device_ = std::make_unique<OpenGLRenderDevice>();
        ASSERT_TRUE(device_->Initialize(window_, kWidth, kHeight, 0));
        GraphicsOptions options;
        std::fill_n(GraphicsOptionBytes(options), sizeof(GraphicsOptions), 0);
        device_->SetShaderOptions(options);
        const std::uint8_t white = 255;
        device_->CreateGlyphTexture(&white, 1, 1);
    }

    void TearDown() override
    {
        if (device_ != nullptr) {
            ReleaseModelGpuResources(assets_, device_.get());
            device_->Shutdown();
        }
    }

    Picture DrawFrame(const std::vector<Actor>& actors)
    {
        device_->BeginFrame(0.2f, 0.4f, 0.6f);
        Camera camera;
        camera.position = {0.0f, 1.4f, -4.6f};
        camera.yaw = 0.0f;
        camera.pitch = 0.15f;
        device_->SetCamera(ComputeCameraViewProjection(camera, float(kWidth) / float(kHeight)), camera.position);
        device_->SetTime(0.0f);
        SceneLighting lighting;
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
    CreateModelGpuResources(assets_, device_.get());

    std::vector<Picture> pictures;
    const int frames[] = {30, 60};
    int frame = 0;
    for (int until : frames) {
        for (; frame < until; ++frame) {
            const float t = frame * kFrameSeconds;
            PoseParams trot;
            InitPoseParams(trot);
            trot.facingYaw = 0.9f;
            trot.velocity = {2.0f * std::sin(0.9f), 0.0f, 2.0f * std::cos(0.9f)};
            PoseModel(wolf.species, trot, kFrameSeconds, wolf.state, wolf.pose);
            // The biped aims its gun where it looks, and its look sweeps round.
            PoseParams aim;
            InitPoseParams(aim);
            aim.holdPose = kHoldGun;
            aim.facingYaw = -0.5f - 2.0f * t;
            PoseModel(biped.species, aim, kFrameSeconds, biped.state, biped.pose);
        }
        pictures.push_back(DrawFrame(actors));
    }

    EXPECT_GT(ChangedCells(pictures[0], pictures[1]), 20) << "the two times look alike";
    const char* names[] = {"posed_models_0_5s", "posed_models_1_0s"};
    const bool write = std::getenv("VELK_WRITE_GOLDENS") != nullptr;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (write)
            WriteGolden(names[i], pictures[i]);
        Picture golden;
        ASSERT_TRUE(ReadGolden(names[i], golden)) << GoldenPath(names[i]);
        EXPECT_LE(OffCells(pictures[i], golden), kMostOffCells) << names[i];
        // The golden itself shows the models, not only the clear colour of its corner.
        Picture clear(golden.size());
        for (std::size_t c = 0; c < clear.size(); ++c)
            clear[c] = golden[c % 3];
        EXPECT_GT(ChangedCells(golden, clear), 150) << names[i];
    }
}

}  // namespace
