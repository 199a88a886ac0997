// The frame's one drain of the sounds its rules asked for: each request played on the
// process's audio engine in the order asked, then the list emptied for the next frame.
#pragma once

namespace audio {
class AudioEngine;
struct SoundRequests;
}  // namespace audio

void PlaySoundRequests(audio::AudioEngine& engine, audio::SoundRequests& sounds);
