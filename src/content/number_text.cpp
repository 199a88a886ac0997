/*
 * Checks and narrows the doubles that JSON yields, and formats numbers with std::to_chars, which
 * ignores the locale.
 */
#include "content/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

bool IsNumberWithin(const data::JsonValue& value, double min, double max)
{
    return value.kind == data::kJsonNumber && IsWithin(value.number, min, max);
}

std::int32_t ClampToInt32(double number)
{
    // A double holds both 32-bit limits exactly, so the comparisons are exact and the final cast
    // stays in range.
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(number) || number <= kLowest) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (number >= kHighest) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(number);
}

std::string FormatGeneral(double number)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

std::string FormatWhole(double number)
{
    // The largest double has 309 digits before the point, so it fits together with its sign.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr);
}
