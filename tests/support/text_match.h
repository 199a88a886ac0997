#pragma once

#include <string_view>

namespace testing_support {

// True when text has the pattern's length and matches it character by character,
// where '#' in the pattern stands for any decimal digit ("[##:##:##] " for a log time).
bool MatchesDigitPattern(std::string_view text, std::string_view pattern);

}  // namespace testing_support
