// The pose test probe (VELK_SONDA_DV): one named animation pose forced on every creature, horde
// unit and the local player, held at a fixed time or looping on the probe clock. The variable
// is read once per process; only the clock, kept by the creature world, changes afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace creatures {

class CreatureWorld;

struct PoseTestProbe {
    std::uint8_t enabled = 0;          // the variable exists and is not empty
    std::array<char, 16> name{};       // the text before the first comma, at most 15 characters
    float time = -1.0f;                // fixed pose time; below 0 the pose follows the clock
    std::int32_t value = 0;            // the pose's integer argument (the roll direction)
    float speed = 1.0f;                // clock speed factor, always above 0
};

// The probe of a variable's value: "name" or "name,time,value,speed"; null or empty is off.
PoseTestProbe ParsePoseTestProbe(const char* value);

// The probe of this process, parsed on the first call (thread-safe) and never changed after.
const PoseTestProbe& GetPoseTestProbe();

// The session sets the probe clock every frame while the probe is on (seconds of the session).
void SetPoseTestClock(CreatureWorld& world, float seconds);

// True only when the probe is on and its name equals this one exactly.
bool PoseTestNameIs(const PoseTestProbe& probe, std::string_view name);
bool PoseTestNameIs(std::string_view name);

// The probe's fixed time when it has one, else the clock × speed wrapped into [0, period).
float PoseTestTime(const PoseTestProbe& probe, float clock, float period);

// The forced values of the two creature poses the probe can name.
float PoseTestParriedTime(const PoseTestProbe& probe, float clock);
float PoseTestTelegraphTime(const PoseTestProbe& probe, float clock);

}  // namespace creatures
