/*
 * Splits translation keys at numbered placeholders, fills placeholders in, and judges whether a
 * text is Spanish. ReadPlaceholder is the one scanner for both parsing and substitution, so they
 * agree on what a placeholder is; a '{' that starts none fails the parse but is plain text to the
 * substitution. The Spanish test searches for marks first and compares short words only when it
 * finds none.
 */
#include "core/text_patterns.h"

#include <array>
#include <cstdint>
#include <limits>

#include "core/text_case.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a placeholder at text[at] ('{', one or more digits, '}'). Returns its length,
// or 0 when none starts there. Numbers too large for 32 bits saturate.
std::size_t ReadPlaceholder(std::string_view text, std::size_t at, std::int32_t& number)
{
    if (at >= text.size() || text[at] != '{')
        return 0;
    std::size_t i = at + 1;
    std::int64_t value = 0;
    while (i < text.size() && IsDigit(text[i])) {
        value = value * 10 + (text[i] - '0');
        // Clamping after each digit keeps the next multiplication far inside 64 bits, however long
        // the number is: {99999999999} reads as 2147483647.
        if (value > std::numeric_limits<std::int32_t>::max())
            value = std::numeric_limits<std::int32_t>::max();
        ++i;
    }
    // Turns away "{}", "{12" and "{1a}"; `number` keeps its old value then.
    if (i == at + 1 || i >= text.size() || text[i] != '}')
        return 0;
    number = static_cast<std::int32_t>(value);
    return i + 1 - at;
}

// The common short words of Spanish, for texts that carry no accented letter.
constexpr std::array<std::string_view, 23> kSpanishWords = {
    "de", "la", "el", "los", "las", "del", "con", "para", "por", "que", "un", "una",
    "y",  "en", "al", "sin", "tu",  "se",  "es",  "lo",   "su",  "mas", "muy",
};

constexpr std::array<std::string_view, 14> kSpanishMarks = {
    "¿", "¡", "Á", "É", "Í", "Ñ", "Ó", "Ú", "á", "é", "í", "ñ", "ó", "ú",
};

// Must be at least the length of the longest entry of kSpanishWords ("para"). It sizes the buffer
// in LooksSpanish, and longer words are skipped uncompared, so a longer entry could not match.
constexpr std::size_t kLongestSpanishWord = 4;

}  // namespace

bool IsLetterByte(unsigned char byte)
{
    // Multi-byte UTF-8 characters consist only of bytes from 0x80 up, so "ñ" counts as a letter,
    // and so does a sign like "¿".
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte >= 0x80;
}

bool ContainsLetterByte(std::string_view text)
{
    for (char c : text) {
        if (IsLetterByte(static_cast<unsigned char>(c)))
            return true;
    }
    return false;
}

bool ParseTranslationPattern(std::string_view source, TranslationPattern& pattern)
{
    // Lets a caller reuse one pattern. After a false return these two lists may hold a partial
    // split; `translation` is not touched here.
    pattern.pieces.clear();
    pattern.argumentNumbers.clear();
    std::string piece;
    for (std::size_t i = 0; i < source.size();) {
        if (source[i] != '{') {
            piece += source[i++];
            continue;
        }
        std::int32_t number = 0;
        const std::size_t length = ReadPlaceholder(source, i, number);
        if (length == 0)
            return false;
        pattern.pieces.push_back(std::move(piece));
        // A moved-from string has unspecified content, so it is cleared before the next piece is
        // gathered.
        piece.clear();
        pattern.argumentNumbers.push_back(number);
        i += length;
    }
    // Added even when empty, which keeps one piece more than there are numbers: "Nivel {0} de {1}"
    // gives "Nivel ", " de " and "" with 0 and 1.
    pattern.pieces.push_back(std::move(piece));

    if (pattern.argumentNumbers.empty())
        return false;
    bool hasLetter = false;
    for (std::size_t i = 0; i < pattern.pieces.size(); ++i) {
        const bool middle = i > 0 && i + 1 < pattern.pieces.size();
        // With "{0}{1}" nothing would mark where the first capture ends. The first and last pieces
        // may be empty, since the ends of the text bound them.
        if (middle && pattern.pieces[i].empty())
            return false;
        hasLetter = hasLetter || ContainsLetterByte(pattern.pieces[i]);
    }
    return hasLetter;
}

std::string SubstitutePlaceholders(std::string_view text, const PlaceholderArgument& argument)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::int32_t number = 0;
        const std::size_t length = ReadPlaceholder(text, i, number);
        if (length == 0) {
            result += text[i++];
            continue;
        }
        // The view has to stay valid after `argument` returns, until it is appended.
        std::string_view value;
        if (argument(number, value))
            result += value;
        // Moves on in the source only, so a "{0}" inside an inserted value is not expanded again.
        i += length;
    }
    return result;
}

bool LooksSpanish(std::string_view text)
{
    for (std::string_view mark : kSpanishMarks) {
        if (text.find(mark) != std::string_view::npos)
            return true;
    }
    for (std::size_t i = 0; i < text.size();) {
        if (!IsAsciiLetter(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsAsciiLetter(text[end]))
            ++end;
        // Whole letter runs are compared, so "Model" does not count for the "de" inside it, while
        // "EN" is lowered and matches "en".
        if (end - i <= kLongestSpanishWord) {
            char lower[kLongestSpanishWord];
            for (std::size_t k = i; k < end; ++k)
                lower[k - i] = LowerAsciiChar(text[k]);
            const std::string_view word(lower, end - i);
            for (std::string_view spanish : kSpanishWords) {
                if (word == spanish)
                    return true;
            }
        }
        i = end;
    }
    return false;
}
