// Replies with numbered places ("Vas junto a {0}") filled before they are sent: the
// receiver translates the filled text by its pattern.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The pattern with {0}, {1} … replaced by the values in order; a place without a value stays empty.
std::string FillReply(std::string_view pattern, std::initializer_list<std::string_view> values);
// The shown form of a coordinate: its floor as a whole number.
std::string ShownCoordinate(float value);
