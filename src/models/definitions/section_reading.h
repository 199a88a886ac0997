// Small steps the section readers of a creature file share.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/json_value.h"

namespace game {

// "'<section>.<key>' debe estar entre <min> y <max>" with the bounds in %g form.
std::string RangeMessage(std::string_view section, std::string_view key, double min, double max);

// The first key of the object not in `allowed`, or null when every key is known.
const std::string* FirstUnknownKey(const data::JsonValue& object, std::initializer_list<std::string_view> allowed);

}  // namespace game
