#include "bosses/choice/generic_attack_list.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The forge's hammers fall four times in each 2.4 s cycle, a little after its start.
constexpr double kForgeCycleSeconds = 2.4;
constexpr double kForgeBeatsPerCycle = 4.0;
constexpr double kForgeBeatShift = 0.12;
constexpr double kSlamLandsAfterWindup = 0.22;
constexpr double kLeastBeatWindow = 0.06;
constexpr double kBeatWindowPad = 0.02;

}  // namespace

std::int32_t SlamBeat(bool inForge, double clock, float windup, float dt)
{
    if (!inForge) return -1;
    const double t = clock + static_cast<double>(windup) + kSlamLandsAfterWindup;
    const double u = kForgeBeatsPerCycle * (t / kForgeCycleSeconds - kForgeBeatShift);
    const double window =
        std::max(kLeastBeatWindow, static_cast<double>(dt) * kForgeBeatsPerCycle / kForgeCycleSeconds + kBeatWindowPad);
    return u - std::floor(u) < window ? 1 : 0;
}

}  // namespace game
