#pragma once

#include <array>
#include <cstdint>

// The recipes of the full biome tracks: eight bars of chords, a 64-beat melody and the
// instruments, gains and reverb of each of the ten tracks that have one.
namespace audio {

inline constexpr std::size_t kRecipeBars = 8;

struct MusicRecipe {
    std::array<const char*, kRecipeBars> chords;  // one chord per bar, lowest note first
    const char* melody;                           // 16 bars of 4 beats, '|' between bars
    std::uint8_t leadKind;
    float leadTranspose;  // semitones added to every melody note
    float leadGain;
    std::uint8_t pluckKind;  // 0: no arpeggio
    float pluckStep;         // beats between arpeggio notes
    float pluckGain;
    float pluckTranspose;
    std::uint8_t padKind;
    float padGain;  // per pad voice
    std::uint8_t bassOn;
    float bassGain;
    std::uint8_t drumKind;  // 0: no drums
    float drumGain;
    float reverbMix;
};

// The recipe of a music track, or nullptr for a track without one (0-2, 8, 13, 15 and above).
const MusicRecipe* FindMusicRecipe(std::uint8_t track);

}  // namespace audio
