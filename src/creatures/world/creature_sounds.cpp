/*
 * Passes creature sounds on to the shared audio engine, with a zero vector last because the source
 * stands still.
 */
#include "creatures/world/creature_sounds.h"

#include "audio/audio_engine.h"

namespace creatures {

void PlayCreatureSound(std::uint16_t sound, const Vector3& at, float volume, float pitch, float referenceDistance,
                       float maximumDistance)
{
    audio::GetAudioEngine().PlayAt(sound, at, volume, pitch, referenceDistance, maximumDistance, Vector3{});
}

}  // namespace creatures
