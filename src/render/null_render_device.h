#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "render/inert_render_device.h"

// The clock the null device paces its frames on: the steady clock, or a test's own.
struct PacingClock {
    std::function<double()> nowSeconds;
    std::function<void(double deadlineSeconds)> sleepUntil;
};

// The process's steady clock, sleeping in whole milliseconds until the deadline.
PacingClock SteadyPacingClock();

// The device that draws nothing, for the dedicated server and the test bot: every drawing
// operation is accepted and dropped, meshes get harmless handles, and the frame end paces the
// loop to 60 frames per second so a headless process does not spin.
class NullRenderDevice final : public InertRenderDevice {
public:
    // The handles every non-empty mesh gets: fixed, non-null and never looked at.
    static constexpr std::uint64_t kDummyVertexBuffer = 0x4E554C4C56420001ull;
    static constexpr std::uint64_t kDummyIndexBuffer = 0x4E554C4C49420001ull;

    explicit NullRenderDevice(PacingClock clock = SteadyPacingClock()) : clock_(std::move(clock)) {}

    bool Initialize(platform::AppWindow* window, std::uint32_t width, std::uint32_t height, std::uint8_t vsync) override;
    void Resize(std::uint32_t width, std::uint32_t height) override;
    void EndFrame() override;
    GpuMesh CreateMesh(const MeshData& data) override;

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }

private:
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    PacingClock clock_;
    double lastFrameEnd_ = 0.0;  // clock seconds at the end of the previous frame; 0 before the first
};
