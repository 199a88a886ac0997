// The JSON parser's errors as the pack check shows them: the position, and the parser's
// message with a hint for the mistakes authors make most.
#pragma once

#include <string>
#include <string_view>

#include "core/json_value.h"

namespace mods {

// "línea L, columna C" (English "line L, column C").
std::string JsonErrorPosition(const data::JsonError& error);
// A known parser message in the interface language followed by its hint in brackets; any
// other message unchanged.
std::string ExplainJsonError(std::string_view message);

}  // namespace mods
