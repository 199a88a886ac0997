#include "session/frame/opening/loading_wait.h"

#include <algorithm>
#include <string>

#include "net/lan_session.h"
#include "platform/frame_pacing.h"
#include "world/chunk_job_pool.h"
#include "world/mesh_uploads.h"
#include "world/world.h"

namespace {

constexpr double kLoadingIdleSleepSeconds = 0.0002;

// Puts the view radius back when the wait ends, also when it is left by an exception;
// a changed radius restarts streaming around the next centre.
struct ViewRadiusRestore {
    World& world;
    std::int32_t remembered;
    ~ViewRadiusRestore() { world.SetViewRadius(remembered); }
};

}  // namespace

std::int64_t LoadingBurstNanoseconds(std::int64_t frameNanoseconds)
{
    const std::int64_t scaled = std::max<std::int64_t>(frameNanoseconds, 0) * kLoadingBurstsPerFrameDrawing;
    return std::clamp(scaled, kLoadingBurstNanoseconds, kLoadingMaxBurstNanoseconds);
}

std::uint64_t PendingColumnWork(const World& world)
{
    const ColumnStreaming& streaming = world.streaming;
    const std::uint64_t sectionJobs = streaming.pendingMeshRequests.size() + streaming.jobsInFlight;
    return streaming.wantedColumns.size() + (sectionJobs + kSectionJobsPerColumn - 1) / kSectionJobsPerColumn;
}

bool WaitForColumnsLoaded(LoadingWaitContext& context, const Vector3& centre, float progressFrom, float progressTo,
                          std::string_view stepName)
{
    World& world = context.world;
    const auto now = [] { return platform::SteadyNanoseconds(); };
    ViewRadiusRestore restore{world, world.GetViewRadius()};
    if (world.GetViewRadius() > kLoadingWaitMaxRadius)
        world.SetViewRadius(kLoadingWaitMaxRadius);

    constexpr std::int32_t kLoadingNearRadius = 0;
    UpdateWorldStreaming(world, context.drawing, centre, context.device, kLoadingNearRadius);
    const std::uint64_t total = 1 + PendingColumnWork(world);
    const std::string step(stepName);
    std::int64_t burstNanoseconds = kLoadingBurstNanoseconds;
    for (;;) {
        const std::int64_t burstStart = now();
        while (!world.IsStreamingSettled() && now() - burstStart < burstNanoseconds) {
            const std::uint64_t before = PendingColumnWork(world);
            UpdateWorldStreaming(world, context.drawing, centre, context.device, kLoadingNearRadius);
            // Nothing came back from the chunk workers yet: this thread meshes a queued section
            // as one of them, or with none queued leaves them the processor for a moment.
            if (PendingColumnWork(world) == before && !HelpWithQueuedMeshJob(world.streaming.jobPool))
                platform::SleepSeconds(kLoadingIdleSleepSeconds);
        }

        const std::uint64_t pending = std::min(PendingColumnWork(world), total);
        const std::uint64_t done = total - pending;
        const float fraction = static_cast<float>(done) / static_cast<float>(total);

        // A joined client keeps its network session alive while it waits.
        if (context.lanSession.Role() == LanRole::kClient) {
            const std::int64_t pumpTime = now();
            const double seconds = std::min(
                static_cast<double>(pumpTime - context.lastPumpNanoseconds) * 1e-9, kLoadingMaxPumpSeconds);
            context.lanSession.Pump(std::max(seconds, 0.0), centre, 0.0f, 0.0f, 0);
            context.lastPumpNanoseconds = pumpTime;
        }

        const std::string detail = std::to_string(done) + " de " + std::to_string(total) + " columnas";
        const std::int64_t frameStart = now();
        if (context.drawFrame &&
            !context.drawFrame(progressFrom + (progressTo - progressFrom) * fraction, step, detail))
            return false;
        burstNanoseconds = LoadingBurstNanoseconds(now() - frameStart);
        if (world.IsStreamingSettled())
            return true;
    }
}
