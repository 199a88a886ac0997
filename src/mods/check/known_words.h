// The identifier-like literals of the game's own code (no blank, at most 29 bytes): the keys
// its loaders read, ids, file and folder names and single interface words. The build makes
// the table from the sources, sorted bytewise.
#pragma once

#include <span>
#include <string_view>

namespace mods {

std::span<const std::string_view> KnownWordTable();
// Exact byte match, by halving.
bool IsKnownWord(std::string_view text);

}  // namespace mods
