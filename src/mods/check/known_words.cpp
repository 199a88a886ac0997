#include "mods/check/known_words.h"

#include <algorithm>
#include <array>

namespace mods {

namespace {

// Written by the build (make_known_words) from the identifier-like literals of src/.
constexpr std::string_view kKnownWords[] = {
#include "known_words.inc"
};

static_assert(std::ranges::is_sorted(kKnownWords), "the known-word table must be sorted bytewise");

}  // namespace

std::span<const std::string_view> KnownWordTable()
{
    return kKnownWords;
}

bool IsKnownWord(std::string_view text)
{
    const std::span<const std::string_view> table = KnownWordTable();
    return std::binary_search(table.begin(), table.end(), text);
}

}  // namespace mods
