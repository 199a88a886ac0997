// The sounds a boss's attack plays in the first pass of a step, kept as a table per style:
// which attack, which steps, which sound and where (the feet, the strike point or the weak
// point). A cue at the strike point, or marked so, waits for the point to be set.
#pragma once

#include <cstdint>
#include <span>

#include "bosses/effects/attack_look_frame.h"

namespace game {

enum class CueAt : std::uint8_t { kPosition, kStrikePoint, kWeakPoint };

struct StepSoundCue {
    std::uint8_t attack = 0;
    std::uint8_t firstStep = 0;
    std::uint8_t lastStep = 0;
    std::uint16_t sound = 0;
    float volume = 1.0f;
    float pitch = 1.0f;
    float range = 0.0f;
    CueAt at = CueAt::kPosition;
    bool needsStrikePoint = false;  // heard at the feet, but only once the strike point is set
};

// On the new-step flag, every cue of the running attack and step.
void PlayStepSoundCues(const AttackLookFrame& look, std::span<const StepSoundCue> cues);

}  // namespace game
