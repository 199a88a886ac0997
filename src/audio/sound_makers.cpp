#include "audio/audio_engine.h"
#include "audio/biome_music.h"
#include "audio/effect_synthesis.h"
#include "audio/placeholder_music.h"

namespace audio {

// The effect recipes, the quick music placeholders and the full biome tracks.
SoundMakers DefaultSoundMakers()
{
    SoundMakers makers;
    makers.effect = SynthesizeEffect;
    makers.placeholder = SynthesizePlaceholderTrack;
    makers.biomeTrack = SynthesizeBiomeTrack;
    return makers;
}

}  // namespace audio
