/*
 * Folds, splits, cleans and parses the text of commands and chat. Comparisons of names go through
 * NormalizeName, which builds on ToLowerAscii; chat text passes through RemoveControlBytes, a cut
 * and a trim. The helpers that return views point into their caller's text, so the public
 * functions copy the result into a string before that text goes away.
 */
#include "session/state/commands/command_words.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "session/state/world_objects/menhir_list.h"

namespace {

// The two-byte UTF-8 letters that fold, with their plain letter.
constexpr std::array<std::pair<std::string_view, char>, 13> kFoldedLetters{{
    {"\xC3\xA1", 'a'}, {"\xC3\xA9", 'e'}, {"\xC3\xAD", 'i'}, {"\xC3\xB3", 'o'}, {"\xC3\xBA", 'u'},
    {"\xC3\xBC", 'u'}, {"\xC3\xB1", 'n'}, {"\xC3\x81", 'a'}, {"\xC3\x89", 'e'}, {"\xC3\x8D", 'i'},
    {"\xC3\x93", 'o'}, {"\xC3\x9A", 'u'}, {"\xC3\x91", 'n'},
}};

// The parameter is unsigned so that bytes from 0x80 up, as in accented letters, compare as large;
// as negative chars they would fall below 0x20 and be removed.
bool IsControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

std::string_view TrimSpaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// A decimal number taking the whole text; a leading '+' is allowed as in the C library.
bool ParseWholeNumber(std::string_view text, float& number)
{
    // std::from_chars takes no leading '+', so it is dropped here.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    float parsed = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Requiring the end of the text refuses a number with a tail, such as "12x"; the caller's
    // number is written only after every test has passed.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed))
        return false;
    number = parsed;
    return true;
}

}  // namespace

std::string ToLowerAscii(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto letter = std::find_if(kFoldedLetters.begin(), kFoldedLetters.end(), [&](const auto& entry) {
            // substr shortens itself at the end of the text, so a lone first byte there matches no
            // entry and is copied as it is.
            return text.substr(at, entry.first.size()) == entry.first;
        });
        if (letter != kFoldedLetters.end()) {
            folded += letter->second;
            at += letter->first.size();
            continue;
        }
        const char c = text[at++];
        folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return folded;
}

// The trimmed view points into the temporary folded string, which lives until the end of this
// expression; the copy must be made within it.
std::string NormalizeName(std::string_view text) { return std::string(TrimSpaces(ToLowerAscii(text))); }

bool NameListContains(const std::vector<std::string>& list, std::string_view name)
{
    if (list.empty() || name.empty())
        return false;
    const std::string wanted = NormalizeName(name);
    // Entries are folded at each comparison, so the list may keep names as they were typed: "
    // José" matches "jose".
    return std::any_of(list.begin(), list.end(),
                       [&wanted](const std::string& entry) { return NormalizeName(entry) == wanted; });
}

std::string JoinArguments(const std::vector<std::string>& words, std::size_t from)
{
    std::string joined;
    for (std::size_t i = from; i < words.size(); ++i) {
        if (i > from)
            joined += ' ';
        joined += words[i];
    }
    return joined;
}

std::vector<std::string> SplitCommandWords(std::string_view line)
{
    std::vector<std::string> words;
    if (line.empty())
        return words;
    // The first character is dropped without being looked at: "/tp  10 20" gives "tp", "10" and
    // "20", the double space leaving an empty piece that is skipped.
    std::string_view rest = line.substr(1);
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        const std::string_view word = rest.substr(0, space);
        if (!word.empty())
            words.emplace_back(word);
        if (space == std::string_view::npos)
            break;
        rest.remove_prefix(space + 1);
    }
    return words;
}

std::string RemoveControlBytes(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    for (const char c : text) {
        if (!IsControlByte(static_cast<unsigned char>(c)))
            clean += c;
    }
    return clean;
}

std::string CleanChatText(std::string_view text)
{
    // Trimming comes last because the cut can leave a space at the end. Leading spaces therefore
    // count towards the limit: five of them before 120 letters leave 115 letters.
    const std::string cut = CutUtf8(RemoveControlBytes(text), kCleanChatMaxBytes);
    return std::string(TrimSpaces(cut));
}

bool ParseRelativeCoordinate(std::string_view word, float base, float& value)
{
    if (word.empty())
        return false;
    if (word.front() != '~')
        return ParseWholeNumber(word, value);
    if (word.size() == 1) {
        value = base;
        return true;
    }
    float offset = 0.0f;
    // The sum is tested too, since two finite floats can overflow to infinity. With base 100,
    // "~-5" gives 95.
    if (!ParseWholeNumber(word.substr(1), offset) || !std::isfinite(base + offset))
        return false;
    value = base + offset;
    return true;
}
