// A shipped wolf on a flat meadow a few blocks in front of a fixed camera, drawn with the world
// by the OpenGL device on a display. Killed by a real blow through the boss reactions, it
// breaks apart in the next main pass and its pieces fly off: the pixels inside its screen box
// change, while the same frames drawn without the blow leave the box as it was.
// VELK_KILL_CAPTURE_DIR keeps the captures as PPM files for a look.

#include <gtest/gtest.h>

#include "scene/voxel_mesher.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "creatures/drawing/creature_drawing.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_folder.h"
#include "models/definitions/creature_species.h"
#include "models/model_library.h"
#include "platform/app_window.h"
#include "render/daylight.h"
#include "render/render_device.h"
#include "render/render_device_factory.h"
#include "render/render_test_scene.h"
#include "rules/hit_resolution.h"
#include "scene/chunk_meshing.h"
#include "support/shipped_item_registry.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/mesh_uploads.h"
#include "world/world_drawing.h"

namespace creatures {
namespace {

using render_test::IsNear;
using render_test::Pixel;
using render_test::PixelAt;

// A small picture keeps the software renderer quick; the window is larger, the capture
// reads its lower-left corner.
constexpr std::uint32_t kWidth = 320;
constexpr std::uint32_t kHeight = 180;
constexpr std::int32_t kGroundTop = 63;  // grass at y 63, stone below
constexpr std::int32_t kViewRadius = 2;  // columns
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesAfter = 30;  // half a second: the pieces are up and away
constexpr float kNoon = 12.0f;
const Vector3 kEye{16.5f, 65.6f, 10.0f};
constexpr float kPitchDown = 0.12f;
const Vector3 kStand{16.5f, 64.0f, 14.5f};  // four and a half blocks ahead of the eye
constexpr float kEndOn = 0.0f;  // the body's length runs away from the camera, inside its box
constexpr float kDeadlyBlow = 100000.0f;
// A pixel has changed when a channel moved by more than this (of 255).
constexpr int kPixelTolerance = 24;

// Flat grass over stone, the same for every worker.
class MeadowSource : public ColumnSource {
public:
    void GenerateColumn(std::int32_t, std::int32_t, const std::array<ChunkSection*, kColumnSlotCount>& sections) override
    {
        for (ChunkSection* section : sections) {
            if (section == nullptr) continue;
            for (int ly = 0; ly < 32; ++ly) {
                const std::int32_t y = 32 * section->sy + ly;
                if (y > kGroundTop) break;
                const BlockId block = y == kGroundTop ? blocks::kGrass : blocks::kStone;
                for (int lz = 0; lz < 32; ++lz)
                    for (int lx = 0; lx < 32; ++lx) section->Set(lx, ly, lz, block);
            }
        }
    }
    TerrainSample SampleTerrain(std::int32_t, std::int32_t) override { return {kGroundTop + 1, 2, 0.0f, 0.0f}; }
    SpawnSearchShape SpawnShape() const override { return {}; }
};

WorldBindings MeadowBindings()
{
    WorldBindings bindings;
    bindings.makeColumnSource = [](const GenerationParams&) -> std::unique_ptr<ColumnSource> {
        return std::make_unique<MeadowSource>();
    };
    bindings.mesher = MakeChunkSectionMesher();
    return bindings;
}

// A pixel rectangle, bounds included.
struct ScreenBox {
    std::uint32_t x0 = 0;
    std::uint32_t y0 = 0;
    std::uint32_t x1 = 0;
    std::uint32_t y1 = 0;
    std::uint32_t Area() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
};

// The pixel rectangle round the eight corners of the creature's body box; false when a corner
// is behind the camera or the box leaves the picture.
bool BoxOnScreen(const Matrix4& viewProjection, const Creature& creature, const game::CreatureSpecies& species,
                 ScreenBox& box)
{
    const float halfWidth = 0.5f * species.width * creature.scale;
    const float height = species.height * creature.scale;
    const float* m = viewProjection.m;
    float left = 1e9f;
    float right = -1e9f;
    float top = 1e9f;
    float bottom = -1e9f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 p = creature.position + Vector3{(corner & 1) != 0 ? halfWidth : -halfWidth,
                                                      (corner & 2) != 0 ? height : 0.0f,
                                                      (corner & 4) != 0 ? halfWidth : -halfWidth};
        const float cx = p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12];
        const float cy = p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13];
        const float cw = p.x * m[3] + p.y * m[7] + p.z * m[11] + m[15];
        if (!(cw > 0.0f)) return false;
        const float sx = (cx / cw * 0.5f + 0.5f) * static_cast<float>(kWidth);
        const float sy = (0.5f - cy / cw * 0.5f) * static_cast<float>(kHeight);
        left = std::min(left, sx);
        right = std::max(right, sx);
        top = std::min(top, sy);
        bottom = std::max(bottom, sy);
    }
    if (left < 0.0f || top < 0.0f || right >= static_cast<float>(kWidth) || bottom >= static_cast<float>(kHeight))
        return false;
    box = {static_cast<std::uint32_t>(left), static_cast<std::uint32_t>(top), static_cast<std::uint32_t>(right),
           static_cast<std::uint32_t>(bottom)};
    return true;
}

// Share of the box's pixels that differ between two captures.
double ChangedShare(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, const ScreenBox& box)
{
    std::uint32_t changed = 0;
    for (std::uint32_t y = box.y0; y <= box.y1; ++y)
        for (std::uint32_t x = box.x0; x <= box.x1; ++x)
            changed += IsNear(PixelAt(a, kWidth, x, y), PixelAt(b, kWidth, x, y), kPixelTolerance) ? 0u : 1u;
    return static_cast<double>(changed) / static_cast<double>(box.Area());
}

void SaveForInspection(const std::vector<std::uint8_t>& pixels, const std::string& name)
{
    render_test::SaveCaptureForInspection(pixels, "VELK_KILL_CAPTURE_DIR", name);
}

class CreatureKillPicture : public testing::Test {
protected:
    void SetUp() override
    {
        if (!render_test::HasDisplay()) GTEST_SKIP() << "no DISPLAY";
        platform::AppWindow* window = render_test::SharedWindow();
        ASSERT_NE(window, nullptr) << "the display gives no OpenGL window";
        device_ = CreateRenderDevice(kBackendOpenGL);
        ASSERT_NE(device_, nullptr);
        ASSERT_TRUE(device_->Initialize(window, kWidth, kHeight, 0));

        library_.modelsFolder = (testing_support::SourceFolder() / "mods" / "models").string();
        std::vector<std::string> problems;
        game::LoadCreatureFolder(species_, (testing_support::SourceFolder() / "mods" / "mobs").string(), library_,
                                 problems, &ShippedItemRegistry());
        ASSERT_TRUE(problems.empty()) << problems.front();
        game::FillHitSpeciesTable(species_, hitSpecies_);
        wolf_ = game::FindCreatureSpecies(species_, "wolf");
        ASSERT_GE(wolf_, 0) << "no wolf in mods/mobs";
        library_.UploadPending(device_.get());

        world_ = std::make_unique<World>(1, 0, MeadowBindings());
        world_->SetViewRadius(kViewRadius);
        testing_support::WaitUntil([this] {
            UpdateWorldStreaming(*world_, drawing_, kEye, device_.get(), 1);
            return Settled();
        });
        ASSERT_TRUE(Settled()) << "the meadow never finished streaming";

        creatures_.playerPos = kEye;
        creatures_.playerPosAfter = kEye;
        camera_.position = kEye;
        camera_.yaw = 0.0f;
        camera_.pitch = kPitchDown;
        viewProjection_ = ComputeCameraViewProjection(camera_, static_cast<float>(kWidth) / static_cast<float>(kHeight));
    }

    void TearDown() override
    {
        if (world_ != nullptr) UnloadAllColumns(*world_, drawing_, device_.get());
        if (device_ != nullptr) device_->Shutdown();
    }

    bool Settled() const { return world_->IsStreamingSettled() && world_->light.relightQueue.empty(); }

    // One frame as the session draws it: the world, then the creatures' main pass.
    std::vector<std::uint8_t> DrawFrame(float timeStep)
    {
        const DaylightState sky = ComputeDaylight(kNoon);
        SceneLighting lighting;
        lighting.lightDirection = sky.sunDirection;
        lighting.fogColor = sky.horizonColor;
        lighting.skyColor = sky.skyColor;
        lighting.fogStart = world_->GetViewDistance() * 0.6f;
        lighting.fogEnd = world_->GetViewDistance();
        device_->BeginFrame(sky.horizonColor.x, sky.horizonColor.y, sky.horizonColor.z);
        device_->SetCamera(viewProjection_, camera_.position);
        device_->SetTime(0.0f);
        device_->SetSceneLighting(lighting);
        DrawWorld(drawing_, *world_, device_.get(), viewProjection_, camera_.position);
        DrawCreatures(creatures_, *device_, library_, species_, viewProjection_, camera_.position, timeStep, false,
                      MeshSingleBlock);
        std::vector<std::uint8_t> pixels;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        EXPECT_TRUE(device_->CaptureFrame(pixels, width, height));
        EXPECT_EQ(width, kWidth);
        EXPECT_EQ(height, kHeight);
        device_->EndFrame();
        if (pixels.size() != static_cast<std::size_t>(kWidth) * kHeight * 4) pixels.assign(kWidth * kHeight * 4, 0);
        return pixels;
    }

    // A frame per fixed step, the pieces moved as the creature tick moves them; the last capture.
    std::vector<std::uint8_t> DrawFrames(int frames)
    {
        std::vector<std::uint8_t> last;
        for (int frame = 0; frame < frames; ++frame) {
            creatures_.UpdateBodyPieces(*world_, kFrame);
            last = DrawFrame(kFrame);
        }
        return last;
    }

    // The player's blow from the eye, through the hit rules and the creature reactions.
    game::DamageResult Strike(EntityId id)
    {
        game::HitContext context;
        context.world = &creatures_;
        context.species = &hitSpecies_;
        context.kills = &kills_;
        return game::HitCreature(context, static_cast<std::uint32_t>(id), kDeadlyBlow, 1, game::DamageKind::kPhysical,
                                 kEye);
    }

    std::unique_ptr<IRenderDevice> device_;
    ModelLibrary library_;
    std::vector<game::CreatureSpecies> species_;
    game::SpeciesTable hitSpecies_;
    std::int32_t wolf_ = -1;
    std::unique_ptr<World> world_;
    WorldDrawing drawing_;
    CreatureWorld creatures_;
    std::vector<game::KillRecord> kills_;
    Camera camera_;
    Matrix4 viewProjection_;
};

TEST_F(CreatureKillPicture, AKilledWolfBreaksOutOfItsScreenBoxWhileALivingOneStays)
{
    const std::vector<std::uint8_t> empty = DrawFrame(kFrame);
    SaveForInspection(empty, "kill_0_meadow");

    const EntityId id = creatures_.SpawnCreature(species_, *world_, static_cast<std::uint32_t>(wolf_), kStand,
                                                 kEndOn, 4, 1.0f, true);
    ASSERT_NE(id, 0) << "the wolf found no ground";
    const Creature* found = creatures_.FindCreatureById(id);
    ASSERT_NE(found, nullptr);
    const Creature& wolf = *found;
    const game::CreatureSpecies& kind = species_[static_cast<std::size_t>(wolf_)];
    ScreenBox box;
    ASSERT_TRUE(BoxOnScreen(viewProjection_, wolf, kind, box)) << "the wolf is not in the picture";
    ASSERT_GT(box.Area(), 400u) << "the wolf's box is too small to judge";

    // Half a second of standing first, so the pose has left its spawn state.
    const std::vector<std::uint8_t> standing = DrawFrames(kFramesAfter);
    SaveForInspection(standing, "kill_1_standing");
    const double drawn = ChangedShare(empty, standing, box);
    EXPECT_GT(drawn, 0.3) << "the wolf hardly shows in its box";

    // The controls: the same moment drawn again is the same picture, and half a second more of
    // living moves the box only by the idle sway.
    EXPECT_EQ(ChangedShare(standing, DrawFrame(0.0f), box), 0.0) << "a redraw changed the box";
    const std::vector<std::uint8_t> alive = DrawFrames(kFramesAfter);
    SaveForInspection(alive, "kill_2_alive");
    const double swayed = ChangedShare(standing, alive, box);

    const game::DamageResult blow = Strike(id);
    ASSERT_TRUE(blow.killed);
    EXPECT_EQ(wolf.removed, 1);
    EXPECT_EQ(creatures_.FindCreatureById(id), nullptr) << "a slain wolf is no longer among the living";
    EXPECT_TRUE(creatures_.bodyPieces.empty()) << "the pieces come from the drawing, not the blow";

    const std::vector<std::uint8_t> shattered = DrawFrames(1);
    EXPECT_EQ(creatures_.bodyPieces.size(), kind.parts.size()) << "one flying piece per part";
    // At first the pieces stand where the wolf stood, in its pose.
    EXPECT_GT(ChangedShare(empty, shattered, box), 0.8 * drawn) << "the pieces are not drawn";
    const std::vector<std::uint8_t> scattered = DrawFrames(kFramesAfter - 1);
    SaveForInspection(shattered, "kill_3_shattered");
    SaveForInspection(scattered, "kill_4_scattered");
    const double killed = ChangedShare(alive, scattered, box);
    const double left = ChangedShare(empty, scattered, box);
    EXPECT_GT(killed, 0.5 * drawn) << "the kill left the box looking as before";
    EXPECT_LT(swayed, 0.25 * killed) << "a living wolf changed its box as much as a kill";
    // What changed is the wolf going: the box looks more like the empty meadow than before.
    EXPECT_LT(left, 0.6 * drawn) << "the wolf's pieces still fill its box";
}

}  // namespace
}  // namespace creatures
