#pragma once

#include <string_view>
#include <vector>

// The note texts of the procedural music: note names, chords and melodies.
namespace audio {

// One melody event: start and length in beats, note number (A4 = 69).
struct NoteEvent {
    float startBeats = 0.0f;
    float lengthBeats = 0.0f;
    float note = 0.0f;
};

// The note number of a name such as "A4", "F#3" or "Bb2"; -1 for a rest ("r"), an empty name
// or a name that does not start with a capital A to G.
float NoteNumber(std::string_view name);

// One note number per blank-separated token; a rest stays in place as -1.
std::vector<float> ParseChord(std::string_view text);

// The events of a melody text of "name:beats" tokens ("A4:1.5 C5:.5 | r:1 D5"): rests and
// lengths move the beat clock, '|' only separates bars, a token without a length lasts 1 beat.
std::vector<NoteEvent> ParseMelody(std::string_view text);

}  // namespace audio
