// The text tools of the translation table: argument patterns with numbered
// placeholders ("Nivel {0} de {1}"), letter tests and the Spanish test.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A translation key with placeholders: pieces.size() == argumentNumbers.size() + 1.
struct TranslationPattern {
    std::vector<std::string> pieces;
    std::vector<std::int32_t> argumentNumbers;
    std::string translation;
};

// A-Z, a-z or any byte of 0x80 and above.
bool IsLetterByte(unsigned char byte);
bool ContainsLetterByte(std::string_view text);

// Splits a key at its placeholders ('{', decimal digits, '}'). False when a '{'
// starts no placeholder, there is none, a middle piece is empty or no piece holds a letter.
bool ParseTranslationPattern(std::string_view source, TranslationPattern& pattern);

// Copies `text`, replacing each placeholder {n} by what `argument` gives for n
// (nothing when it returns false); a '{' that starts no placeholder is copied.
using PlaceholderArgument = std::function<bool(std::int32_t number, std::string_view& value)>;
std::string SubstitutePlaceholders(std::string_view text, const PlaceholderArgument& argument);

// True for texts with Spanish marks (¿ ¡ and accented letters) or common Spanish words.
bool LooksSpanish(std::string_view text);
