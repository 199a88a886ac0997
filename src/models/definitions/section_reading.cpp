/*
 * Builds the shared range message and finds unexpected keys, so that a section reader can refuse a
 * misspelled key instead of ignoring it.
 */
#include "models/definitions/section_reading.h"

#include <algorithm>
#include <cstdio>

namespace game {

std::string RangeMessage(std::string_view section, std::string_view key, double min, double max)
{
    char bounds[64];
    std::snprintf(bounds, sizeof bounds, "' debe estar entre %g y %g", min, max);
    std::string text = "'";
    text += section;
    text += '.';
    text += key;
    text += bounds;
    return text;
}

const std::string* FirstUnknownKey(const data::JsonValue& object, std::initializer_list<std::string_view> allowed)
{
    // Keys are tested in their stored order; the returned pointer refers into the object and lasts
    // no longer than it.
    for (std::size_t i = 0; i < object.keys.size(); ++i) {
        if (std::find(allowed.begin(), allowed.end(), object.keys[i]) == allowed.end()) {
            return &object.keys[i];
        }
    }
    return nullptr;
}

}  // namespace game
