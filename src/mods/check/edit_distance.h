// How far two names are apart, for the check's "did you mean" suggestions.
#pragma once

#include <cstddef>
#include <string_view>

namespace mods {

// Levenshtein distance over UTF-16 code units (UTF-8 input), each insert, delete or replace 1.
std::size_t EditDistance(std::string_view a, std::string_view b);

}  // namespace mods
