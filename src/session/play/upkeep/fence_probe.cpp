/*
 * Builds a fence ring around the player once and then logs how far the body has moved from its
 * middle. StepFenceProbe keeps its progress in the run record, going from waiting to built to a
 * limited number of reports, and must be called every step with the same clock.
 */
#include "session/play/upkeep/fence_probe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "session/state/loop/elapsed_compare.h"
#include "world/block_ids.h"
#include "world/body_movement.h"
#include "world/world.h"

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

// Floor, not a cast, keeps negative positions in the right block: -0.5 belongs to block -1.
Vector3i FeetBlock(const Vector3& feet)
{
    return {static_cast<std::int32_t>(std::floor(feet.x)), static_cast<std::int32_t>(std::floor(feet.y)),
            static_cast<std::int32_t>(std::floor(feet.z))};
}

}  // namespace

std::uint32_t BuildFenceRing(World& world, const Vector3i& centre)
{
    std::uint32_t fences = 0;
    for (std::int32_t y = centre.y - 1; y <= centre.y; ++y) {
        for (std::int32_t dz = -kFenceRingDistance; dz <= kFenceRingDistance; ++dz) {
            for (std::int32_t dx = -kFenceRingDistance; dx <= kFenceRingDistance; ++dx) {
                // Leaves the 24 border cells of a 7 by 7 square, so two rows take at most 48
                // fences.
                if (std::max(std::abs(dx), std::abs(dz)) != kFenceRingDistance)
                    continue;
                const std::int32_t x = centre.x + dx;
                const std::int32_t z = centre.z + dz;
                // Solid cells stay as they are and are not counted.
                if (!IsPassableBlock(world.GetBlock(x, y, z)))
                    continue;
                world.SetBlock(x, y, z, blocks::kFence);
                ++fences;
            }
        }
    }
    return fences;
}

std::string FenceRingLine(std::uint32_t fences, const Vector3i& centre, bool lowFence)
{
    char text[160];
    std::snprintf(text, sizeof text, "SONDA valla: anillo de %u vallas a 3 bloques de (%d, %d, %d)%s", fences,
                  centre.x, centre.y, centre.z, lowFence ? " (valla BAJA, como antes)" : "");
    return text;
}

std::string FenceDistanceLine(const FenceProbeRun& run, const Vector3& feet)
{
    // The half block moves the reference to the middle of the centre block: with centre x 10, a
    // body at 13.5 is 3.00 away.
    const float dx = std::fabs(feet.x - (static_cast<float>(run.centre.x) + 0.5f));
    const float dz = std::fabs(feet.z - (static_cast<float>(run.centre.z) + 0.5f));
    char text[160];
    std::snprintf(text, sizeof text,
                  "SONDA valla: a %.2f del centro (lo más lejos en un eje), %.2f por encima de donde empezó",
                  static_cast<double>(std::max(dx, dz)), static_cast<double>(feet.y - run.startY));
    return text;
}

void StepFenceProbe(FenceProbeRun& run, World& world, const PhysicsBody& body, bool playerDead,
                    std::int64_t nowNanoseconds)
{
    // Zero stands for a clock not yet started, so the delay runs from the first call.
    if (run.firstStepNanoseconds == 0)
        run.firstStepNanoseconds = nowNanoseconds;
    if (!run.built) {
        // A dead player only postpones the ring; the test is repeated on each later step.
        if (playerDead || CompareElapsed(nowNanoseconds - run.firstStepNanoseconds, kFenceProbeDelaySeconds) < 0)
            return;
        run.built = true;
        run.centre = FeetBlock(body.position);
        run.startY = body.position.y;
        run.nextReportNanoseconds = nowNanoseconds + kNanosecondsPerSecond;
        const std::uint32_t fences = BuildFenceRing(world, run.centre);
        LogPrintf("%s", FenceRingLine(fences, run.centre, IsLowFenceProbeOn()).c_str());
        return;
    }
    if (run.reports >= kFenceProbeReports || nowNanoseconds < run.nextReportNanoseconds)
        return;
    ++run.reports;
    // Advances from the planned time, not from now, so a late step does not shift the schedule.
    // After a long stall the overdue lines follow one per step.
    run.nextReportNanoseconds += kNanosecondsPerSecond;
    LogPrintf("%s", FenceDistanceLine(run, body.position).c_str());
}

bool IsFenceProbeOn()
{
    static const bool on = IsProbeVariableSet("VELK_SONDA_VALLA");
    return on;
}
