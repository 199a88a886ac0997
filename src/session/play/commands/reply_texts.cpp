/*
 * Fills the numbered places of reply patterns and turns coordinates into text.
 */
#include "session/play/commands/reply_texts.h"

#include <cmath>
#include <vector>

#include "core/text_patterns.h"

std::string FillReply(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    const std::vector<std::string_view> ordered(values);
    return SubstitutePlaceholders(pattern, [&ordered](std::int32_t number, std::string_view& value) {
        // A number outside the list reports no value.
        if (number < 0 || static_cast<std::size_t>(number) >= ordered.size())
            return false;
        value = ordered[static_cast<std::size_t>(number)];
        return true;
    });
}

// Floor keeps negative positions consistent: -0.5 shows as -1, where a plain cast would give 0.
std::string ShownCoordinate(float value) { return std::to_string(static_cast<long long>(std::floor(value))); }
