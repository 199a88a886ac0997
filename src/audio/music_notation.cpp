#include "audio/music_notation.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace audio {
namespace {

constexpr float kRestNote = -1.0f;
// Semitones of A, B, C, D, E, F and G above the C of their octave.
constexpr std::array<int, 7> kLetterSemitones = {9, 11, 0, 2, 4, 5, 7};

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The integer at the start of `text` as the C library's atol reads it: leading white space,
// an optional sign, then digits; 0 without digits. Saturates instead of overflowing.
long ReadLeadingInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    constexpr long kLimit = std::numeric_limits<int>::max() / 16;
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value < kLimit ? value * 10 + (text[i] - '0') : kLimit;
    return negative ? -value : value;
}

// The number at the start of `text` as the C library's atof reads it (in the C locale, whatever
// the process's locale): leading white space, an optional sign; 0 when nothing can be read.
float ReadLeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0.0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    if (std::from_chars(first, last, value, std::chars_format::general).ec != std::errc{})
        value = 0.0;
    return static_cast<float>(negative ? -value : value);
}

// Calls `emit` with every non-empty token of `text` between the characters `isSeparator` accepts.
template <typename IsSeparator, typename Emit>
void ForEachToken(std::string_view text, IsSeparator isSeparator, Emit emit)
{
    std::size_t tokenStart = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\0' && !isSeparator(text[i]))
            continue;
        if (i > tokenStart)
            emit(text.substr(tokenStart, i - tokenStart));
        tokenStart = i + 1;
        if (i < text.size() && text[i] == '\0')
            return;
    }
}

}  // namespace

float NoteNumber(std::string_view name)
{
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        return kRestNote;
    int semitone = kLetterSemitones[static_cast<std::size_t>(name[0] - 'A')];
    std::size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i)
        semitone += name[i] == '#' ? 1 : -1;
    const long octave = ReadLeadingInteger(name.substr(i));
    return static_cast<float>(semitone + 12 * (octave + 1));
}

std::vector<float> ParseChord(std::string_view text)
{
    std::vector<float> notes;
    ForEachToken(
        text, [](char c) { return c == ' '; }, [&](std::string_view token) { notes.push_back(NoteNumber(token)); });
    return notes;
}

std::vector<NoteEvent> ParseMelody(std::string_view text)
{
    std::vector<NoteEvent> events;
    float clockBeats = 0.0f;
    ForEachToken(
        text, [](char c) { return c == ' ' || c == '|'; },
        [&](std::string_view token) {
            const std::size_t colon = token.find(':');
            const std::string_view name = token.substr(0, colon);
            const float lengthBeats = colon == std::string_view::npos ? 1.0f : ReadLeadingNumber(token.substr(colon + 1));
            const float note = NoteNumber(name);
            if (note >= 0.0f)
                events.push_back({clockBeats, lengthBeats, note});
            clockBeats += lengthBeats;
        });
    return events;
}

}  // namespace audio
