#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The text tools of slash commands and chat: folding words for comparison, splitting a
// command line, and cleaning text that came from another player.

// The accented letters á é í ó ú ü ñ (and the capitals Á É Í Ó Ú Ñ) become plain letters,
// then every byte A-Z is lower-cased. Command words, keywords and names compare this way.
std::string ToLowerAscii(std::string_view text);
// ToLowerAscii without leading and trailing spaces: the form blocked names compare in.
std::string NormalizeName(std::string_view text);
// False for an empty list or name; else whether some entry normalises like the name.
bool NameListContains(const std::vector<std::string>& list, std::string_view name);
// The words joined with single spaces: the names and reasons the commands were typed with.
std::string JoinArguments(const std::vector<std::string>& words, std::size_t from = 0);
// A coordinate as typed: "~" alone is `base`, "~" and a number is `base` plus it, and any
// other word is the number itself. The number must take the whole rest of the word and be
// finite ("nan" and "inf" are refused); false leaves `value` as it was.
bool ParseRelativeCoordinate(std::string_view word, float base, float& value);
// The line from its second character on, split at every space; empty pieces dropped.
std::vector<std::string> SplitCommandWords(std::string_view line);

// Without the control bytes (below 0x20, and 0x7F), so a peer's text can neither forge a
// log line nor send escapes to a terminal.
std::string RemoveControlBytes(std::string_view text);

inline constexpr std::size_t kCleanChatMaxBytes = 120;
// A typed chat line as it is shown and sent: control bytes removed, cut to at most 120
// bytes without splitting a character, spaces trimmed at both ends.
std::string CleanChatText(std::string_view text);
