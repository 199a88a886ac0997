/*
 * Stores ten pieces of music as constant data and looks them up by track id. Each piece is an
 * aggregate filled in field order: eight chord strings, one melody string, then the numbers that
 * set lead, arpeggio, pad, bass, drums and reverb. A small table pairs the track ids with pointers
 * to the pieces, and the lookup walks it and hands out the matching pointer or null. Nothing is
 * built or changed at run time, so calls may come in any order and callers share the same
 * read-only recipes.
 */
#include "audio/biome_music_recipes.h"

#include "audio/sound_types.h"

namespace audio {
namespace {

// The melodies sit in octaves 4 to 6 in the key of their chords; two melody bars lie over each
// chord, and every fourth bar closes a phrase with a chord tone held 3 beats and a 1-beat rest.

constexpr MusicRecipe kTaiga = {
    {"A2 C3 E3 A3", "F2 A2 C3 F3", "C3 E3 G3 C4", "G2 B2 D3 G3", "A2 C3 E3 A3", "F2 A2 C3 F3", "G2 B2 D3 G3",
     "E2 G2 B2 E3"},
    "A4:1 C5:1 E5:1.5 D5:.5 | C5:1 B4:1 A4:2 | F5:1.5 E5:.5 D5:1 C5:1 | A4:3 r:1 | "
    "G4:1 C5:1 E5:1.5 F5:.5 | G5:2 E5:1 C5:1 | D5:1.5 E5:.5 D5:1 B4:1 | G4:3 r:1 | "
    "A4:1 C5:1 E5:1 A5:1 | G5:1.5 F5:.5 E5:2 | F5:1 E5:1 D5:1 C5:1 | C5:3 r:1 | "
    "D5:1.5 E5:.5 F5:1 D5:1 | B4:1.5 C5:.5 D5:2 | G5:1.5 F5:.5 E5:1 D5:1 | E5:3 r:1",
    2, 0.0f, 0.11f, 2, 0.5f, 0.06f, 0.0f, 5, 0.016f, 1, 0.1f, 3, 0.07f, 0.28f};

// The fourteen numbers after the melody are matched to fields by position, so two swapped floats
// still compile. At 64 beats in 32 s a beat lasts 0.5 s, so the half-beat arpeggio step gives 16
// notes over each 4-second chord. The last chord adds a seventh, C4 over D, that leads back to the
// G chord at the loop start.
constexpr MusicRecipe kMountains = {
    {"G2 B2 D3 G3", "F#2 A2 D3 F#3", "E2 G2 B2 E3", "C3 E3 G3 C4", "G2 B2 D3 G3", "D3 F#3 A3 D4", "C3 E3 G3 C4",
     "D3 F#3 A3 C4"},
    "D5:1 G5:1.5 F#5:.5 G5:1 | B5:1 A5:1 G5:1 D5:1 | F#5:1.5 E5:.5 D5:1 A4:1 | D5:3 r:1 | "
    "E5:1 F#5:1 G5:1.5 A5:.5 | B5:2 A5:1 G5:1 | E5:1.5 D5:.5 C5:1 E5:1 | G5:3 r:1 | "
    "D5:1 G5:1 B5:1.5 A5:.5 | G5:1 F#5:1 G5:2 | A5:1.5 G5:.5 F#5:1 E5:1 | F#5:3 r:1 | "
    "E5:1 G5:1 C6:1.5 B5:.5 | G5:1 A5:1 G5:2 | F#5:1.5 E5:.5 D5:1 C5:1 | D5:3 r:1",
    1, 0.0f, 0.13f, 1, 0.5f, 0.05f, 12.0f, 1, 0.02f, 1, 0.1f, 5, 0.12f, 0.35f};

// The lead transpose of -12 semitones sounds the line an octave below its written notes: Bb4 to C6
// is heard as Bb3 to C5. Arpeggio kind 0 goes with a step of 0 beats; once a kind is set, the step
// must be above zero to leave time between notes.
constexpr MusicRecipe kDesert = {
    {"D3 A3 D4 F#4", "Eb3 G3 Bb3 Eb4", "D3 A3 D4 F#4", "C3 Eb3 G3 C4", "D3 A3 D4 F#4", "Eb3 G3 Bb3 Eb4",
     "G2 Bb2 D3 G3", "D3 A3 D4 F#4"},
    "D5:1 Eb5:.5 F#5:.5 G5:1 F#5:1 | Eb5:.5 F#5:.5 Eb5:1 D5:2 | Eb5:1 G5:1 Bb5:1.5 A5:.5 | G5:3 r:1 | "
    "A5:1.5 Bb5:.5 A5:1 F#5:1 | G5:1 F#5:1 Eb5:1 D5:1 | C5:1 D5:.5 Eb5:.5 G5:2 | Eb5:3 r:1 | "
    "F#5:1 A5:1 C6:1 Bb5:1 | A5:1 G5:.5 F#5:.5 A5:2 | Bb5:1.5 A5:.5 G5:1 Eb5:1 | Bb4:3 r:1 | "
    "D5:1 G5:1 Bb5:1.5 A5:.5 | G5:1 F#5:.5 G5:.5 D5:2 | Eb5:1.5 D5:.5 F#5:1 Eb5:1 | D5:3 r:1",
    3, -12.0f, 0.17f, 0, 0.0f, 0.0f, 0.0f, 2, 0.016f, 1, 0.11f, 1, 0.12f, 0.22f};

// The last chord has D3 where A major would have C#3, because the melody holds D5 over it and a
// held note has to be a chord tone.
constexpr MusicRecipe kSnow = {
    {"D3 F#3 A3 D4", "B2 D3 F#3 B3", "G2 B2 D3 G3", "A2 C#3 E3 A3", "D3 F#3 A3 D4", "F#2 A2 C#3 F#3",
     "G2 B2 D3 G3", "A2 D3 E3 A3"},
    "F#5:1.5 E5:.5 D5:1 A5:1 | A5:2 B5:1 A5:1 | F#5:1.5 G5:.5 F#5:1 D5:1 | B4:3 r:1 | "
    "D5:1 G5:1 B5:1.5 A5:.5 | G5:2 D5:2 | E5:1.5 F#5:.5 E5:1 C#5:1 | A4:3 r:1 | "
    "D5:1 F#5:1 A5:1.5 B5:.5 | A5:1.5 B5:.5 D6:2 | C#6:1 B5:1 A5:1 B5:1 | A5:3 r:1 | "
    "G5:1 B5:1 D6:1.5 B5:.5 | A5:1 G5:1 D5:2 | E5:1.5 F#5:.5 E5:1 A4:1 | D5:3 r:1",
    0, 0.0f, 0.16f, 1, 0.5f, 0.055f, 12.0f, 0, 0.022f, 1, 0.09f, 0, 0.0f, 0.32f};

// These chords are sevenths with four different notes and no doubled root. A step of 1 beat halves
// the arpeggio to 8 notes per chord.
constexpr MusicRecipe kSwamp = {
    {"D3 F3 A3 C4", "G2 B2 D3 F3", "D3 F3 A3 C4", "A2 C3 E3 G3", "Bb2 D3 F3 A3", "C3 E3 G3 Bb3", "D3 F3 A3 C4",
     "A2 C#3 E3 G3"},
    "A4:1.5 C5:.5 D5:1 F5:1 | E5:1 D5:1 C5:1 A4:1 | B4:1.5 D5:.5 F5:1 G5:1 | F5:3 r:1 | "
    "D5:1 E5:.5 F5:.5 A5:2 | G5:1 F5:1 E5:1 C5:1 | E5:1.5 D5:.5 C5:1 A4:1 | C5:3 r:1 | "
    "D5:1 F5:1 A5:1.5 G5:.5 | F5:1 D5:1 Bb4:2 | C5:1.5 E5:.5 G5:1 Bb5:1 | G5:3 r:1 | "
    "F5:1 E5:1 D5:1.5 C5:.5 | D5:1 F5:1 A5:2 | G5:1.5 F5:.5 E5:1 C#5:1 | A4:3 r:1",
    4, -12.0f, 0.12f, 5, 1.0f, 0.05f, 0.0f, 2, 0.014f, 1, 0.13f, 4, 0.05f, 0.3f};

// The chords reach down to G1, lower than in the other recipes, so a change to the lowest playable
// note has to be checked here first.
constexpr MusicRecipe kVolcanic = {
    {"C2 G2 C3 Eb3", "Ab1 Eb2 Ab2 C3", "Eb2 Bb2 Eb3 G3", "G1 D2 G2 B2", "C2 G2 C3 Eb3", "Ab1 Eb2 Ab2 C3",
     "Bb1 F2 Bb2 D3", "G1 D2 G2 B2"},
    "C5:1.5 G4:.5 C5:1 Eb5:1 | G5:1 F5:1 Eb5:2 | Ab5:1.5 G5:.5 F5:1 Eb5:1 | C5:3 r:1 | "
    "Bb4:1 Eb5:1 G5:1.5 F5:.5 | Eb5:1 D5:1 Eb5:2 | D5:1.5 Eb5:.5 F5:1 D5:1 | B4:3 r:1 | "
    "C5:1 Eb5:1 G5:1.5 Ab5:.5 | C6:1.5 B5:.5 G5:2 | Ab5:1 G5:1 Eb5:1 F5:1 | Eb5:3 r:1 | "
    "D5:1 F5:1 Bb5:1.5 Ab5:.5 | F5:1 Eb5:1 D5:1 C5:1 | D5:1.5 Eb5:.5 D5:1 B4:1 | G4:3 r:1",
    5, -12.0f, 0.13f, 5, 1.0f, 0.045f, -12.0f, 0, 0.02f, 1, 0.14f, 2, 0.18f, 0.3f};

// As the melody ends on a held E5, the last chord takes E3 in place of the D#3 used in the B chord
// of bar four.
constexpr MusicRecipe kSky = {
    {"E3 G#3 B3 D#4", "C#3 E3 G#3 B3", "A2 C#3 E3 G#3", "B2 D#3 F#3 B3", "E3 G#3 B3 D#4", "G#2 B2 D#3 F#3",
     "A2 C#3 E3 G#3", "B2 E3 F#3 B3"},
    "G#5:1.5 F#5:.5 E5:1 D#5:1 | E5:1 F#5:1 G#5:2 | B5:1.5 A5:.5 G#5:1 E5:1 | G#5:3 r:1 | "
    "A5:1 G#5:.5 F#5:.5 E5:1 C#5:1 | E5:1 F#5:1 G#5:2 | F#5:1.5 E5:.5 D#5:1 C#5:1 | B4:3 r:1 | "
    "E5:1 G#5:1 B5:1.5 C#6:.5 | D#6:2 C#6:1 B5:1 | B5:1.5 A5:.5 G#5:1 F#5:1 | D#5:3 r:1 | "
    "E5:1 F#5:1 G#5:1.5 A5:.5 | C#6:1.5 B5:.5 A5:1 G#5:1 | F#5:1.5 E5:.5 F#5:1 B4:1 | E5:3 r:1",
    1, 0.0f, 0.11f, 1, 0.5f, 0.06f, 12.0f, 1, 0.022f, 1, 0.08f, 0, 0.0f, 0.42f};

// E#3 and E#5 are the same pitches as F3 and F5, spelled as the leading tone of F sharp minor, so
// whatever reads the note names must accept a sharp on E.
constexpr MusicRecipe kVoid = {
    {"F#2 C#3 G#3 A3", "D2 A2 C#3 F#3", "B1 F#2 A2 D3", "C#2 F#2 G#2 C#3", "F#2 C#3 G#3 A3", "D2 A2 C#3 F#3",
     "G2 D3 F#3 B3", "C#2 G#2 B2 E#3"},
    "C#5:2 B4:1 A4:1 | G#4:1.5 A4:.5 B4:1 A4:1 | F#4:1 A4:1 B4:1 D5:1 | C#5:3 r:1 | "
    "D5:1.5 C#5:.5 B4:2 | A4:1 B4:1 C#5:1 D5:1 | D5:1.5 C#5:.5 B4:1 A4:1 | G#4:3 r:1 | "
    "A4:1 B4:1 C#5:2 | D5:1.5 C#5:.5 A4:2 | A4:1 B4:1 C#5:1 D5:1 | C#5:3 r:1 | "
    "B4:1 D5:1 G5:2 | F#5:1.5 G5:.5 F#5:2 | E#5:1.5 D5:.5 C#5:1 B4:1 | C#5:3 r:1",
    6, -12.0f, 0.12f, 0, 0.0f, 0.0f, 0.0f, 4, 0.02f, 1, 0.08f, 0, 0.0f, 0.55f};

// The first note of a chord is its bass and need not be the root: bar two is a G chord with its
// seventh, F2, at the bottom.
constexpr MusicRecipe kMystic = {
    {"F2 C3 E3 A3", "F2 B2 D3 G3", "E2 B2 D3 G3", "A2 C3 E3 G3", "F2 C3 E3 A3", "G2 B2 D3 G3", "A2 C3 E3 G3",
     "C3 F3 G3 C4"},
    "A4:1 C5:1 E5:1.5 F5:.5 | E5:1 C5:1 A4:2 | B4:1.5 D5:.5 G5:1 F5:1 | D5:3 r:1 | "
    "E5:1 G5:1 B5:1.5 A5:.5 | G5:1 E5:1 D5:2 | C5:1.5 D5:.5 E5:1 G5:1 | A5:3 r:1 | "
    "C6:1 B5:.5 A5:.5 F5:1 E5:1 | F5:1 A5:1 E5:2 | D5:1 G5:1 B5:1.5 A5:.5 | G5:3 r:1 | "
    "E5:1 C5:1 A4:1.5 B4:.5 | C5:1 E5:1 G5:2 | F5:1.5 G5:.5 F5:1 D5:1 | C5:3 r:1",
    1, 0.0f, 0.1f, 3, 0.5f, 0.07f, 12.0f, 5, 0.016f, 1, 0.08f, 0, 0.0f, 0.35f};

// The closing B major chord holds D#3, a semitone under E, which pulls back into the E minor chord
// when the loop restarts.
constexpr MusicRecipe kCaves = {
    {"E2 B2 E3 G3", "C2 G2 C3 E3", "A2 C3 E3 A3", "B1 F#2 B2 D#3", "E2 B2 E3 G3", "C2 G2 C3 E3", "D2 A2 D3 F#3",
     "B1 F#2 B2 D#3"},
    "E5:1 G5:1 B5:1.5 A5:.5 | G5:1 F#5:1 E5:2 | E5:1.5 G5:.5 C6:1 B5:1 | G5:3 r:1 | "
    "A5:1 C6:1 B5:1.5 A5:.5 | E5:2 C5:1 E5:1 | D#5:1.5 E5:.5 F#5:1 B4:1 | D#5:3 r:1 | "
    "E5:1 B4:1 E5:1 G5:1 | B5:1.5 A5:.5 G5:2 | C6:1 B5:1 A5:1 G5:1 | E5:3 r:1 | "
    "D5:1 F#5:1 A5:1.5 G5:.5 | F#5:1 E5:1 D5:2 | D#5:1.5 E5:.5 F#5:1 A5:1 | B5:3 r:1",
    7, -12.0f, 0.15f, 4, 1.0f, 0.07f, 0.0f, 3, 0.02f, 1, 0.1f, 0, 0.0f, 0.5f};

// Refers to a recipe without owning it; the recipes have static storage, so the pointers stay
// valid for the whole run.
struct TrackRecipe {
    std::uint8_t track;
    const MusicRecipe* recipe;
};

// Rows are found by id, not by position, so they may stand in any order. The array size is
// explicit: a new track needs both a row and a larger count.
constexpr std::array<TrackRecipe, 10> kTrackRecipes = {{
    {kTrackTaiga, &kTaiga},
    {kTrackMountains, &kMountains},
    {kTrackDesert, &kDesert},
    {kTrackSnow, &kSnow},
    {kTrackSwamp, &kSwamp},
    {kTrackVolcanic, &kVolcanic},
    {kTrackSky, &kSky},
    {kTrackVoid, &kVoid},
    {kTrackMystic, &kMystic},
    {kTrackCaves, &kCaves},
}};

}  // namespace

// Compares the id with each row in turn and stops at the first match, so a second row with the
// same id would never be reached.
const MusicRecipe* FindMusicRecipe(std::uint8_t track)
{
    for (const TrackRecipe& entry : kTrackRecipes)
        if (entry.track == track)
            return entry.recipe;
    // Callers have to test for null before reading a recipe, since not every track id has a row.
    return nullptr;
}

}  // namespace audio
