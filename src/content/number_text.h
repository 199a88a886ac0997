// Numbers of content files: range tests before any narrowing, and the two printf
// forms the messages and tooltips use, always in the C locale.
#pragma once

#include <cstdint>
#include <string>

#include "core/json_value.h"

// True for a number value with min <= number <= max; false for another kind and for NaN.
bool IsNumberWithin(const data::JsonValue& value, double min, double max);
// The same on a bare double.
constexpr bool IsWithin(double number, double min, double max)
{
    return number >= min && number <= max;
}

// The whole part of a number, clamped to the signed 32-bit range first, so a huge value
// or an infinity stays an out-of-range integer instead of undefined behaviour. NaN gives
// the lowest value (out of every range a content file uses).
std::int32_t ClampToInt32(double number);

// printf's "%g" (six significant digits, no trailing zeros): 100000, 0.95, -0.9, 3600.
std::string FormatGeneral(double number);
// printf's "%.0f": the number rounded to a whole one.
std::string FormatWhole(double number);
