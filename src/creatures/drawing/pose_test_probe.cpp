/*
 * Parses the probe text into a name, time, value and speed, then answers from it whether a pose is
 * forced and which timer value to show. Most functions take the probe and clock as arguments and
 * so depend on nothing else; one process-wide probe serves the name check that takes only a name.
 */
#include "creatures/drawing/pose_test_probe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "creatures/world/creature_world.h"

namespace creatures {

namespace {

constexpr std::size_t kMaxNameLength = 15;
constexpr float kParriedPeriodSeconds = 2.2f;
constexpr float kParriedStaggerSeconds = 1.5f;
// Kept just under the stagger length, so 0.01 seconds remain and the forced stagger never runs
// out.
constexpr float kParriedHoldSeconds = 1.49f;
constexpr float kTelegraphPeriodSeconds = 1.2f;
constexpr float kTelegraphSeconds = 0.6f;

}  // namespace

PoseTestProbe ParsePoseTestProbe(const char* value)
{
    PoseTestProbe probe;
    if (value == nullptr || value[0] == '\0')
        return probe;
    probe.enabled = 1;
    const char* comma = std::strchr(value, ',');
    const std::size_t nameLength = comma != nullptr ? static_cast<std::size_t>(comma - value) : std::strlen(value);
    // At most 15 characters go into the zeroed 16, leaving the terminator that the name comparison
    // relies on. Longer names are cut and then match only their cut form.
    std::memcpy(probe.name.data(), value, std::min(kMaxNameLength, nameLength));
    if (comma != nullptr) {
        // Fields that are missing or do not parse keep their defaults; sscanf stops at the first.
        float time = probe.time;
        std::int32_t number = probe.value;
        float speed = probe.speed;
        const int read = std::sscanf(comma + 1, "%f,%d,%f", &time, &number, &speed);
        if (read >= 1)
            probe.time = time;
        if (read >= 2)
            probe.value = number;
        if (read >= 3)
            probe.speed = speed;
    }
    // Written as a negation so that NaN, which sscanf can read, is replaced as well.
    if (!(probe.speed > 0.0f))
        probe.speed = 1.0f;
    return probe;
}

const PoseTestProbe& GetPoseTestProbe()
{
    static const PoseTestProbe probe = ParsePoseTestProbe(std::getenv("VELK_SONDA_DV"));
    return probe;
}

void SetPoseTestClock(CreatureWorld& world, float seconds)
{
    world.poseTestClock = seconds;
}

bool PoseTestNameIs(const PoseTestProbe& probe, std::string_view name)
{
    return probe.enabled != 0 && std::string_view(probe.name.data()) == name;
}

bool PoseTestNameIs(std::string_view name)
{
    return PoseTestNameIs(GetPoseTestProbe(), name);
}

float PoseTestTime(const PoseTestProbe& probe, float clock, float period)
{
    // A fixed time, zero included, is returned as it is and not wrapped into the period.
    if (probe.time >= 0.0f)
        return probe.time;
    return std::fmod(clock * probe.speed, period);
}

float PoseTestParriedTime(const PoseTestProbe& probe, float clock)
{
    // Counts down from 1.5 to 0.01, holds there until the loop restarts at 2.2, and begins again.
    // A fixed time of 0.5 gives a steady 1.0.
    return kParriedStaggerSeconds - std::min(kParriedHoldSeconds, PoseTestTime(probe, clock, kParriedPeriodSeconds));
}

float PoseTestTelegraphTime(const PoseTestProbe& probe, float clock)
{
    // The warning runs from 0.6 to 0 in the first half of the 1.2 period and stays at 0 for the
    // rest.
    return std::max(0.0f, kTelegraphSeconds - PoseTestTime(probe, clock, kTelegraphPeriodSeconds));
}

}  // namespace creatures
