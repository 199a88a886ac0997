/*
 * Compares a text with a digit pattern in one pass, after a length check that keeps one index
 * valid for both.
 */
#include "text_match.h"

namespace testing_support {

bool MatchesDigitPattern(std::string_view text, std::string_view pattern)
{
    if (text.size() != pattern.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (pattern[i] == '#' ? !digit : text[i] != pattern[i])
            return false;
    }
    return true;
}

}  // namespace testing_support
