#include "audio/audio_engine.h"
#include "audio/effect_synthesis.h"

namespace audio {

// The effect recipes; the music makers join once the music synthesis is part of the build.
SoundMakers DefaultSoundMakers()
{
    SoundMakers makers;
    makers.effect = SynthesizeEffect;
    return makers;
}

}  // namespace audio
