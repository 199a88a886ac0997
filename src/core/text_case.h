// ASCII letter tests and lower-casing for names, ids and file matches; UTF-8 bytes pass through.
#pragma once

#include <string>

constexpr bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A-Z become a-z; every other byte (UTF-8 included) is kept.
constexpr char LowerAsciiChar(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Lower-cases the ASCII capitals A to Z; every other byte (UTF-8 included) is kept.
std::string LowerAscii(std::string text);
