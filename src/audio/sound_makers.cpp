#include "audio/audio_engine.h"

namespace audio {

// Filled in once the effect recipes and the music synthesis are part of the build.
SoundMakers DefaultSoundMakers()
{
    return SoundMakers{};
}

}  // namespace audio
