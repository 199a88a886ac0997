// Texts that come from a pack or an archive (a mod.json name, an entry's path) as the player
// reads them: one line of valid UTF-8, cut short, whatever bytes the file held.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mods {

// Long enough for any real pack name, short enough for one line of the Mods screen.
inline constexpr std::size_t kShownNameMaxBytes = 120;

// True when every byte sequence is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view text);
// Control characters become spaces and broken sequences U+FFFD; a text longer than
// `maxBytes` is cut on a character boundary and ends in "…".
std::string ShownText(std::string_view text, std::size_t maxBytes);

}  // namespace mods
