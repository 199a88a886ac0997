/*
 * Turns typed words into integers, finite floats, coordinates and switch states. The whole-word
 * readers parse with from_chars, which ignores the locale, and refuse a word unless parsing stops
 * exactly at its end. The leading-integer reader works by hand and gives a number for any input.
 * Coordinates build on the finite-number reader and so share its refusals.
 */
#include "session/play/commands/cheat_arguments.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "session/state/commands/command_words.h"

namespace {

constexpr std::array<std::string_view, 5> kOnWords{"si", "on", "true", "yes", "1"};
constexpr std::array<std::string_view, 4> kOffWords{"no", "off", "false", "0"};

bool IsListed(std::string_view word, std::span<const std::string_view> list, bool withTrue)
{
    for (const std::string_view entry : list) {
        // Left-out words end as kOther in ReadSwitchWord, the same as an unknown word.
        if (!withTrue && (entry == "true" || entry == "false"))
            continue;
        if (entry == word)
            return true;
    }
    return false;
}

// A leading "+" is taken as the C library takes it; from_chars knows only "-".
std::string_view WithoutPlus(std::string_view word)
{
    // One sign at most is accepted: "+-5" keeps its plus so that from_chars refuses it instead of
    // reading -5, and a lone "+" stays and fails too.
    return word.size() > 1 && word.front() == '+' && word[1] != '-' ? word.substr(1) : word;
}

}  // namespace

std::optional<std::int64_t> ReadWholeInteger(std::string_view word)
{
    word = WithoutPlus(word);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

std::int32_t ReadLeadingInteger(std::string_view word)
{
    std::size_t at = 0;
    while (at < word.size() && (word[at] == ' ' || (word[at] >= '\t' && word[at] <= '\r')))
        ++at;
    bool negative = false;
    if (at < word.size() && (word[at] == '+' || word[at] == '-'))
        negative = word[at++] == '-';
    std::int64_t value = 0;
    constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
    // Capping at 2147483648 after each digit keeps the 64-bit product from overflowing however
    // long the word is. The cap is one above the 32-bit maximum so that "-2147483648" comes out
    // exact; a positive value is brought down to 2147483647 below.
    for (; at < word.size() && word[at] >= '0' && word[at] <= '9'; ++at)
        value = std::min<std::int64_t>(value * 10 + (word[at] - '0'), kLimit + 1);
    if (negative)
        return static_cast<std::int32_t>(-value);
    return static_cast<std::int32_t>(std::min(value, kLimit));
}

std::optional<float> ReadFiniteNumber(std::string_view word)
{
    word = WithoutPlus(word);
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(word.data(), word.data() + word.size(), value, std::chars_format::general);
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    const float narrowed = static_cast<float>(value);
    // from_chars reads "inf" and "nan" without an error, so this test is what refuses them, along
    // with 1e39, which fits a double but not a float.
    if (!std::isfinite(value) || !std::isfinite(narrowed))
        return std::nullopt;
    return narrowed;
}

std::optional<float> ReadCheatCoordinate(std::string_view word, float base)
{
    if (word.empty() || word.front() != '~')
        return ReadFiniteNumber(word);
    const std::string_view rest = word.substr(1);
    if (rest.empty())
        return std::isfinite(base) ? std::optional<float>(base) : std::nullopt;
    const std::optional<float> offset = ReadFiniteNumber(rest);
    if (!offset)
        return std::nullopt;
    // With base 100, "~-5" gives 95. Two finite terms can still add up to infinity, hence the test
    // on the sum.
    const float value = base + *offset;
    return std::isfinite(value) ? std::optional<float>(value) : std::nullopt;
}

SwitchWord ReadSwitchWord(std::string_view word, bool withTrue)
{
    const std::string folded = ToLowerAscii(word);
    if (IsListed(folded, kOnWords, withTrue))
        return SwitchWord::kOn;
    if (IsListed(folded, kOffWords, withTrue))
        return SwitchWord::kOff;
    return SwitchWord::kOther;
}
