#include "render/null_render_device.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace {

constexpr double kNullFrameSeconds = 1.0 / 60.0;
// Gaps shorter than this are not slept.
constexpr double kNullMinimumSleepSeconds = 0.0005;

double SteadySeconds()
{
    const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count()) / 1e9;
}

}  // namespace

PacingClock SteadyPacingClock()
{
    PacingClock clock;
    clock.nowSeconds = SteadySeconds;
    // Whole milliseconds, each step rounded up, until the steady clock reaches the deadline.
    clock.sleepUntil = [](double deadline) {
        for (double now = SteadySeconds(); now < deadline; now = SteadySeconds()) {
            const double milliseconds = std::ceil((deadline - now) * 1000.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<long long>(milliseconds)));
        }
    };
    return clock;
}

bool NullRenderDevice::Initialize(platform::AppWindow*, std::uint32_t width, std::uint32_t height, std::uint8_t)
{
    width_ = static_cast<std::int32_t>(width);
    height_ = static_cast<std::int32_t>(height);
    lastFrameEnd_ = 0.0;
    return true;
}

void NullRenderDevice::Resize(std::uint32_t width, std::uint32_t height)
{
    width_ = static_cast<std::int32_t>(width);
    height_ = static_cast<std::int32_t>(height);
}

void NullRenderDevice::EndFrame()
{
    const double now = clock_.nowSeconds();
    if (lastFrameEnd_ > 0.0) {
        const double remaining = kNullFrameSeconds - (now - lastFrameEnd_);
        if (remaining > kNullMinimumSleepSeconds) {
            const double deadline = clock_.nowSeconds() + remaining;
            clock_.sleepUntil(deadline);
            // The frame ended at its deadline: a sleep that wakes late (whole milliseconds,
            // rounded up) shortens the next frame's wait instead of slowing every frame, so
            // the loop keeps 60 frames a second and not 58. A wake later than a whole frame
            // starts the schedule again from the present.
            const double woke = clock_.nowSeconds();
            lastFrameEnd_ = woke - deadline < kNullFrameSeconds ? deadline : woke;
            return;
        }
    }
    lastFrameEnd_ = clock_.nowSeconds();
}

GpuMesh NullRenderDevice::CreateMesh(const MeshData& data)
{
    GpuMesh mesh;
    if (!data.indices.empty()) {
        mesh.vertexBuffer = kDummyVertexBuffer;
        mesh.indexBuffer = kDummyIndexBuffer;
        mesh.indexCount = static_cast<std::uint32_t>(data.indices.size());
    }
    return mesh;
}
