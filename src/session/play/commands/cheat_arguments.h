// Reading the cheat commands' arguments: whole integers, the C library's leading integer,
// finite decimal numbers, coordinates relative to "~", and the yes and no words.
// A number must be finite: "nan", "inf" and values beyond a float never pass.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The word read whole as a base-10 integer (an optional sign); none for anything else or
// a value beyond 64 bits.
std::optional<std::int64_t> ReadWholeInteger(std::string_view word);
// The leading integer as the C library reads it: spaces, a sign and digits, 0 without
// digits; saturated at the 32-bit limits instead of overflowing.
std::int32_t ReadLeadingInteger(std::string_view word);
// The word read whole as a finite decimal number that fits a float (an optional sign, a
// fraction and an exponent); none for an empty word, text left over, NaN or infinity.
std::optional<float> ReadFiniteNumber(std::string_view word);
// "~" is the base, "~n" the base plus n, any other word a number read whole; the result
// must be finite.
std::optional<float> ReadCheatCoordinate(std::string_view word, float base);

enum class SwitchWord : std::uint8_t { kOn, kOff, kOther };
// The folded word against the yes words ("si", "on", "true", "yes", "1") and the no words
// ("no", "off", "false", "0"); `withTrue` false leaves "true" and "false" out, as the
// creative switch reads them.
SwitchWord ReadSwitchWord(std::string_view word, bool withTrue);
