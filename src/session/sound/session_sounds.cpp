/*
 * Passes sounds to the process's audio engine, turning names into ids on each call. The calls with
 * a position give the engine a zero vector last, for a source that does not move.
 */
#include "session/sound/session_sounds.h"

#include "audio/audio_engine.h"
#include "audio/sound_types.h"

void PlaySoundNamed(std::string_view name, float volume, float pitch)
{
    audio::GetAudioEngine().Play(audio::SoundIdByName(name), volume, pitch);
}

void PlaySoundNamedAt(std::string_view name, const Vector3& at, float volume, float pitch, float reference,
                      float maximum)
{
    audio::GetAudioEngine().PlayAt(audio::SoundIdByName(name), at, volume, pitch, reference, maximum, Vector3{});
}

void PlaySoundAtBlock(std::uint16_t soundId, const Vector3i& cell, float volume, float pitch)
{
    // A cell's coordinates name its lowest corner, so half a block on each axis reaches the
    // middle: cell (2, 64, -3) sounds at (2.5, 64.5, -2.5).
    const Vector3 centre(static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f,
                         static_cast<float>(cell.z) + 0.5f);
    audio::GetAudioEngine().PlayAt(soundId, centre, volume, pitch, kNearSoundReference, kNearSoundMaximum, Vector3{});
}
