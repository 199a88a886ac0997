// The one way a string is written into any JSON file of the game; the writer and the
// editable document both call it.
#pragma once

#include <string>
#include <string_view>

namespace data {

// Appends `text` as a JSON string literal, the one form every JSON file of the
// game is written in: 0x08, 0x09, 0x0A, 0x0C and 0x0D as \b, \t, \n, \f and \r,
// the quotation mark and the backslash behind a backslash, any other byte below
// 0x20 as \u00 and two upper-case hexadecimal digits, every other byte (the
// slash, 0x7F, UTF-8 sequences) as it is. Every byte reads back unchanged.
void EscapeJsonString(std::string_view text, std::string& out);

}  // namespace data
