/*
 * Swaps the render device under a running session and checks that the old one is left empty and
 * the session carries on. A counting device records its meshes in a log owned by a farm, and the
 * farm gives the switch a maker, so a test decides for each backend whether it starts. The table
 * test sets up a session, edits the world, switches, then reads the logs, the session's flags and
 * the save folder; where a device started, it also streams until sections are drawn again. A
 * second test covers the choice of target and the fallback texts alone.
 */
#include "session/frame/drawing/graphics_switch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "render/glyph_atlas.h"
#include "render/inert_render_device.h"
#include "render/null_render_device.h"
#include "session/frame/loop/set_up.h"
#include "session/log_marker.h"
#include "session/set_up_rig.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "world/block_ids.h"
#include "world/mesh_uploads.h"
#include "world/world.h"

namespace {

namespace fs = std::filesystem;
using set_up_testing::NameThePlayer;
using set_up_testing::SetUpRig;

// What one device saw: the meshes alive on it, whether it was shut down and how many meshes
// were still alive then, and whether the glyph texture reached it.
struct DeviceLog {
    std::uint8_t kind = 0;
    std::set<std::uint64_t> live;
    std::uint32_t created = 0;
    bool shutDown = false;
    std::size_t liveAtShutdown = 0;
    bool glyphs = false;
};

// A device that starts or not as told and hands out real, distinct mesh handles, so a holder
// that keeps a handle of the old device across the switch is seen.
class TrackingDevice final : public InertRenderDevice {
public:
    // The counter belongs to the farm and is shared by its devices, so a handle value is not given
    // out twice in a run. With a counter per device, the old and the new one would both hand out
    // 1, and a stale handle would pass for a fresh one.
    TrackingDevice(std::uint64_t& nextHandle, DeviceLog& log, bool starts)
        : nextHandle_(nextHandle), log_(log), starts_(starts)
    {
    }
    bool Initialize(platform::AppWindow*, std::uint32_t, std::uint32_t, std::uint8_t) override { return starts_; }
    void Shutdown() override
    {
        // The count is taken at this moment because a mesh destroyed after the shutdown would
        // still leave the set, and the log would then look as if it had been released in time.
        log_.shutDown = true;
        log_.liveAtShutdown = log_.live.size();
    }
    GpuMesh CreateMesh(const MeshData& data) override
    {
        // A mesh without indices gets the empty handle 0 and is not counted. Real handles start at
        // 1, as the counter is raised before it is read, so 0 can mean "no mesh" in DestroyMesh.
        if (data.indices.empty())
            return GpuMesh{};
        const std::uint64_t handle = ++nextHandle_;
        log_.live.insert(handle);
        ++log_.created;
        return GpuMesh{handle, handle, static_cast<std::uint32_t>(data.indices.size()), 0};
    }
    void DestroyMesh(GpuMesh& mesh) override
    {
        // Destroying an empty mesh does nothing. For a real handle the erase must remove one
        // entry; zero means the handle came from another device or was already destroyed here.
        if (mesh.vertexBuffer != 0) {
            EXPECT_EQ(log_.live.erase(mesh.vertexBuffer), 1u) << "a mesh of another device was destroyed here";
        }
        mesh = GpuMesh{};
    }
    bool CreateGlyphTexture(const std::uint8_t*, std::uint32_t, std::uint32_t) override { return log_.glyphs = true; }
    std::uint8_t GetBackendKind() override { return log_.kind; }

private:
    std::uint64_t& nextHandle_;
    DeviceLog& log_;
    bool starts_;
};

// The devices of one run: the session's first one (OpenGL) and every one the switch asks for.
struct DeviceFarm {
    std::uint64_t nextHandle = 0;
    // Devices and the test hold references to single logs, so each log has its own allocation:
    // when the vector grows, the pointers move and the logs stay where they are.
    std::vector<std::unique_ptr<DeviceLog>> logs;
    bool direct3dStarts = false;
    bool openGlStarts = true;

    std::unique_ptr<IRenderDevice> Make(std::uint8_t kind, bool starts)
    {
        logs.push_back(std::make_unique<DeviceLog>());
        logs.back()->kind = kind;
        return std::make_unique<TrackingDevice>(nextHandle, *logs.back(), starts);
    }
    RenderDeviceMaker Maker()
    {
        // The start flags are read when the maker is called, not when it is built. It holds the
        // farm by pointer, so the farm must outlive it. A null device gets no log.
        return [this](std::uint8_t kind) -> std::unique_ptr<IRenderDevice> {
            if (kind == kBackendNull)
                return std::make_unique<NullRenderDevice>();
            return Make(kind, kind == kBackendD3D11 ? direct3dStarts : openGlStarts);
        };
    }
};

TEST(GraphicsSwitch, TheOldDeviceIsLeftEmptyAndTheSessionDrawsOnTheDeviceThatStarted)
{
    struct Case {
        const char* name;
        std::uint8_t running;
        bool direct3dStarts;
        bool openGlStarts;
        BackendSwitchOutcome outcome;
        std::uint8_t kindAfter;
        const char* status;
    };
    const Case cases[] = {
        {"Direct3D starts", kBackendOpenGL, true, true, BackendSwitchOutcome::Switched, kBackendD3D11, ""},
        {"back to OpenGL", kBackendOpenGL, false, true, BackendSwitchOutcome::FellBack, kBackendOpenGL,
         "Gráficos: no se pudo pasar a otro motor; se vuelve a OpenGL"},
        {"back to Direct3D", kBackendD3D11, true, false, BackendSwitchOutcome::FellBack, kBackendD3D11,
         "Gráficos: no se pudo pasar a OpenGL; se vuelve a DirectX 11"},
        {"nothing starts", kBackendOpenGL, false, false, BackendSwitchOutcome::NoneStarts, kBackendNull,
         "Gráficos: ningún motor arranca; se guarda y se cierra"},
    };
    for (const Case& c : cases) {
        SetUpRig rig;
        GlyphAtlas atlas;
        rig.app.atlas = &atlas;
        DeviceFarm farm;
        // The session's first device starts in every case; the case's flags apply to the devices
        // the switch asks for and are set after the set-up.
        rig.device = farm.Make(c.running, true);
        const DeviceLog& first = *farm.logs.front();
        GameSession session(rig.app, rig.start);
        NameThePlayer(session);
        ASSERT_TRUE(RunSetUpPhases(session)) << c.name;
        World& world = *session.world.world;
        WorldDrawing& drawing = session.world.drawing;
        ASSERT_GT(first.live.size(), 0u) << c.name << ": the world and the effects are on the first device";
        const Vector3 at = session.player.playerBody.position;
        const std::int32_t x = static_cast<std::int32_t>(std::floor(at.x)) + 2;
        const std::int32_t z = static_cast<std::int32_t>(std::floor(at.z)) + 2;
        // An edit two cells from the player gives the session something to save: the case where
        // nothing starts expects one region file from it.
        world.SetBlock(x, world.GetSurfaceY(x, z) + 1, z, blocks::kCobblestone);
        // Emptied so that requests found after the switch can only have been queued since.
        world.streaming.pendingMeshRequests.clear();

        farm.direct3dStarts = c.direct3dStarts;
        farm.openGlStarts = c.openGlStarts;
        const IRenderDevice* before = rig.device.get();
        const testing_support::LogMarker marker;
        EXPECT_EQ(SwitchGraphicsBackend(session, BackendSwitchTarget(c.running), farm.Maker()), c.outcome)
            << c.name;

        EXPECT_TRUE(first.shutDown) << c.name;
        EXPECT_EQ(first.liveAtShutdown, 0u) << c.name << ": every device object was released on the old device";
        ASSERT_NE(rig.device, nullptr) << c.name;
        EXPECT_NE(rig.device.get(), before) << c.name;
        EXPECT_EQ(rig.device->GetBackendKind(), c.kindAfter) << c.name;
        EXPECT_EQ(session.panels.statusText, c.status) << c.name;
        if (*c.status != '\0') {
            // A save for the reason names it again.
            const int lines = c.outcome == BackendSwitchOutcome::NoneStarts ? 2 : 1;
            EXPECT_EQ(marker.Count(c.status), lines) << c.name;
        }
        EXPECT_TRUE(drawing.sectionMeshes.columns.empty()) << c.name << ": no section keeps an old mesh";
        EXPECT_FALSE(world.streaming.pendingMeshRequests.empty()) << c.name << ": the sections are meshed again";

        const bool ends = c.outcome == BackendSwitchOutcome::NoneStarts;
        EXPECT_EQ(session.flow.quitRequested, ends) << c.name;
        EXPECT_EQ(session.flow.leaveRequested, ends) << c.name;
        if (ends) {
            EXPECT_EQ(testing_support::FileNamesIn(fs::path(rig.start.worldFolder) / "regions").size(), 1u)
                << "the edit was saved";
            EXPECT_TRUE(fs::exists(fs::path(rig.start.worldFolder) / "players.json"));
        } else {
            // After a fallback from an OpenGL session the logs are the first OpenGL device, the
            // Direct3D one that failed and the second OpenGL one, so the last log is that of the
            // device in use.
            const DeviceLog& now = *farm.logs.back();
            EXPECT_EQ(now.kind, c.kindAfter) << c.name;
            EXPECT_GT(now.created, 0u) << c.name << ": the effects were made again on the new device";
            EXPECT_TRUE(now.glyphs) << c.name;
            // The streaming brings the sections back onto the new device through its usual queue.
            EXPECT_TRUE(testing_support::WaitUntil([&] {
                // The condition does a frame's streaming itself on each poll; one that merely
                // looked at the columns would wait for meshes that nothing brings in.
                UpdateWorldStreaming(world, drawing, at, rig.device.get(), 1);
                return !drawing.sectionMeshes.columns.empty();
            })) << c.name;
            EXPECT_FALSE(drawing.sectionMeshes.columns.empty()) << c.name;
            EXPECT_GT(now.live.size(), 0u) << c.name;
        }
    }
}

TEST(GraphicsSwitch, TheKeyGoesToTheOtherBackendAndTheFallbackNamesBoth)
{
    EXPECT_EQ(BackendSwitchTarget(kBackendOpenGL), kBackendD3D11);
    EXPECT_EQ(BackendSwitchTarget(kBackendD3D11), kBackendOpenGL);
    EXPECT_EQ(BackendSwitchTarget(kBackendNull), kBackendD3D11);
    // The first argument is the backend that failed, the second the one the session returns to.
    EXPECT_EQ(BackendFallbackText(kBackendD3D11, kBackendOpenGL),
              "Gráficos: no se pudo pasar a otro motor; se vuelve a OpenGL");
    EXPECT_EQ(BackendFallbackText(kBackendOpenGL, kBackendD3D11),
              "Gráficos: no se pudo pasar a OpenGL; se vuelve a DirectX 11");
}

}  // namespace
