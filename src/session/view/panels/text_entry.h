#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The typed text of the session's one-line entries (the chat line, a pet's or a menhir's
// name). The window hands over UTF-16 units; a surrogate pair becomes one character and a
// lone surrogate is dropped, so the entry only ever holds whole UTF-8 characters.

inline constexpr char32_t kTypedBackspace = 8;
inline constexpr char32_t kTypedLineFeed = 10;
inline constexpr char32_t kTypedReturn = 13;

// What one typed character did to the entry.
enum class TypedKey { kNone, kEnter };

// Applies the typed units to `text`: backspace removes the last UTF-8 character whole,
// a character from U+0020 up is appended only when all its bytes fit within `maxBytes`.
// With `returnIsEnter`, CR or LF stops the editing and answers kEnter (the rest is left
// untyped); otherwise controls are dropped.
TypedKey EditTypedText(std::string& text, std::u16string_view typed, std::size_t maxBytes, bool returnIsEnter);

// Removes the last UTF-8 character (its continuation bytes and its lead byte).
void RemoveLastUtf8Character(std::string& text);
