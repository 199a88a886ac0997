#pragma once

#include <cstdint>
#include <vector>

// The five synthetic instruments of the full biome tracks. Each renderer returns one note as
// a new mono buffer at 44,100 Hz starting at the note's onset; the pad is a waveform the track
// builder evaluates at its own phases, because it detunes the two channels. The lead and the
// drums draw from the track's noise state, so the order of the calls shapes the whole track.
namespace audio {

// The melody voice. Kinds 0, 3 and 7 are struck and draw no noise; the others are blown, hold
// while `lengthSeconds` lasts, then release, with a vibrato and one breath-noise value drawn
// per sample. Lasts `lengthSeconds` plus a tail of 1.4 s (struck) or 0.35 s (blown).
std::vector<float> RenderLeadNote(std::uint8_t kind, float frequency, float lengthSeconds, std::uint32_t& noiseState);

// The arpeggio voice: 1.2 s for kind 4, 1.8 s for kind 3, 2.4 s for every other kind.
std::vector<float> RenderPluckNote(std::uint8_t kind, float frequency);

// One sample of the sustained chord voice at `phase` radians, `secondsSinceChordStart` into
// the chord (for the tremolo of kind 4).
float PadWaveform(std::uint8_t kind, float phase, float secondsSinceChordStart);

// The bass voice: 1.6 s.
std::vector<float> RenderBassNote(float frequency);

// One drum hit of 0.9 s; kinds 1 to 5 have a sound, others are silent and draw nothing.
std::vector<float> RenderDrumHit(std::uint8_t kind, bool accent, std::uint32_t& noiseState);

}  // namespace audio
