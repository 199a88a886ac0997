// UTF-8 and UTF-16 conversions. Invalid sequences and lone surrogates become U+FFFD.
#pragma once

#include <string>
#include <string_view>

// Appends one code point (at most U+10FFFF) as one to four UTF-8 bytes.
void AppendUtf8(std::string& out, char32_t codePoint);

// Drops the last character of a UTF-8 text: its continuation bytes, then the byte before them.
void DropLastUtf8Character(std::string& text);

// The text as valid UTF-8: every valid sequence byte for byte, every broken one U+FFFD.
std::string ValidUtf8(std::string_view text);

std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);
