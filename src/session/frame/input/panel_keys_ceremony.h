// The evolution ceremony after a branch is applied: 1.6 s of rising with a growing shake,
// the burst that changes the player's model, and the end at 3.2 s (or at death). The
// particles, sounds, damage immunity and knock-back are the ceremony effects' (play).
#pragma once

#include <array>
#include <cstdint>

#include "session/play/progression/ceremony_effects.h"

struct GameSession;

inline constexpr float kCeremonyRiseSeconds = 1.6f;
inline constexpr float kCeremonyEndSeconds = 3.2f;
inline constexpr float kCeremonyRiseSpeed = 0.7f;  // blocks per second upward, at least

// The moments the ceremony hands to other rooms.
enum class CeremonyMoment : std::uint8_t {
    kStart,  // the charge sound
    kRise,   // one frame of the rise: immunity, the gold particle
    kBurst,  // sounds, bursts of particles, knock-back of the creatures around
};

// One frame of the ceremony's clock: the moments it hands on (a start comes with the first
// rise), the rise's progress 0..1, whether the burst falls in it and whether it ends.
struct CeremonyFrame {
    std::array<CeremonyMoment, 2> moments{};
    std::uint8_t momentCount = 0;
    float progress = 0.0f;
    bool rising = false;
    bool burst = false;
    bool ended = false;
};
// Moves a running clock (`timer` at least 0) on by the frame; an ended clock is -1.
CeremonyFrame StepCeremonyClock(float& timer, float frameSeconds, bool dead);

// Moves the ceremony that ChooseEvolutionBranch started on by the frame.
void RunEvolutionCeremony(GameSession& session);
