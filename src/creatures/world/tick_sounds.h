// The step, voice and aggro sounds of each creature kind. A kind without a row is silent.
#pragma once

#include <cstdint>

#include "creatures/ai/creature_kinds.h"

namespace creatures {

struct KindSound {
    CreatureKind kind = CreatureKind::None;
    std::uint16_t sound = 0;
    float volume = 0.0f;
    float pitchLow = 1.0f;
    float pitchHigh = 1.0f;  // the aggro rows keep one fixed pitch: low = high
    float referenceDistance = 0.0f;
    float maximumDistance = 0.0f;
    float repeatSeconds = 0.0f;  // step rows only
};

// The row of the kind, or null.
const KindSound* StepSoundOf(CreatureKind kind);
const KindSound* VoiceSoundOf(CreatureKind kind);
const KindSound* AggroSoundOf(CreatureKind kind);

}  // namespace creatures
