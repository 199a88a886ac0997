/*
 * Checks the text notation for music: names become note numbers, chords become lists of numbers,
 * and melodies become timed events. A rest is kept as -1 in a chord, while in a melody it makes no
 * event and just moves the beat clock on.
 */
#include "audio/music_notation.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace audio {
namespace {

TEST(MusicNotation, NoteNumbersOfNames)
{
    struct Case {
        std::string_view name;
        float note;
    };
    // The number is 12 * (octave + 1) plus the step within the octave and the accidentals: E#5 is
    // 72 + 4 + 1 = 77. A name without an octave counts as octave 0, so A is 21. B-2 works out to
    // -12 + 11 = -1, the same value that rests and unreadable names give.
    const Case cases[] = {
        {"A4", 69.0f}, {"C4", 60.0f}, {"F#3", 54.0f}, {"Bb2", 46.0f}, {"E#5", 77.0f}, {"Cb4", 59.0f},
        {"C-1", 0.0f}, {"A", 21.0f},  {"C##4", 62.0f}, {"Dbb4", 60.0f}, {"G9", 127.0f}, {"B-2", -1.0f},
        {"r", -1.0f},  {"r:2", -1.0f}, {"", -1.0f},    {"a4", -1.0f},  {"H4", -1.0f},  {"#4", -1.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoteNumber(c.name), c.note) << c.name;
}

TEST(MusicNotation, ChordKeepsRestsAndSkipsRepeatedBlanks)
{
    EXPECT_EQ(ParseChord("D3 F#3 A3 D4"), (std::vector<float>{50, 54, 57, 62}));
    EXPECT_EQ(ParseChord("  C4   r E4 "), (std::vector<float>{60, -1, 64}));
    EXPECT_TRUE(ParseChord("").empty());
    EXPECT_TRUE(ParseChord("   ").empty());
}

TEST(MusicNotation, ChordStopsAtTheTerminatingZero)
{
    constexpr char kText[] = "C4 E4\0G4";
    // The explicit length carries the view past the inner zero; a view built from the pointer
    // alone would end there.
    EXPECT_EQ(ParseChord(std::string_view(kText, sizeof kText - 1)), (std::vector<float>{60, 64}));
}

struct MelodyCase {
    std::string_view text;
    std::vector<NoteEvent> events;
};

TEST(MusicNotation, MelodyEventsFollowTheBeatClock)
{
    // Bars take no time wherever they stand, and a name without a length lasts 1 beat. In the
    // second row 1 + 1 + 2 beats put A5 at 4.
    const MelodyCase cases[] = {
        {"A4:1.5 C5:.5 D5:1", {{0, 1.5f, 69}, {1.5f, 0.5f, 72}, {2, 1, 74}}},
        {"Eb5:1 D5:1 r:2 | A5:1", {{0, 1, 75}, {1, 1, 74}, {4, 1, 81}}},
        {"|G5:1 B5:1", {{0, 1, 79}, {1, 1, 83}}},
        {"r:2 C5", {{2, 1, 72}}},
        {"C5 || D5:2  E5", {{0, 1, 72}, {1, 2, 74}, {3, 1, 76}}},
        {"A4:3 r:1|", {{0, 3, 69}}},
        {"", {}},
        {"| r:4 |", {}},
    };
    for (const MelodyCase& c : cases) {
        const std::vector<NoteEvent> events = ParseMelody(c.text);
        ASSERT_EQ(events.size(), c.events.size()) << c.text;
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].startBeats, c.events[i].startBeats) << c.text << " #" << i;
            EXPECT_EQ(events[i].lengthBeats, c.events[i].lengthBeats) << c.text << " #" << i;
            EXPECT_EQ(events[i].note, c.events[i].note) << c.text << " #" << i;
        }
    }
}

TEST(MusicNotation, MelodyLengthsReadLikeTheCLibrary)
{
    // A length is read as far as it is a number; what cannot be read counts as 0 beats.
    const std::vector<NoteEvent> events = ParseMelody("C5:2x D5:+.5 E5: F5:abc G5:1:2 A5");
    ASSERT_EQ(events.size(), 6u);
    const float lengths[] = {2.0f, 0.5f, 0.0f, 0.0f, 1.0f, 1.0f};
    // A length of 0 still makes an event but leaves the clock alone, so E5, F5 and G5 share beat
    // 2.5.
    const float starts[] = {0.0f, 2.0f, 2.5f, 2.5f, 2.5f, 3.5f};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].lengthBeats, lengths[i]) << i;
        EXPECT_EQ(events[i].startBeats, starts[i]) << i;
    }
}

}  // namespace
}  // namespace audio
