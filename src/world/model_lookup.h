#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the world's effects need of the model library, which lies above the world: the id of a
// model by name, loaded on first use, or kNoModel when there is none.

inline constexpr std::uint16_t kNoModel = 0xFFFF;

using ModelLookup = std::function<std::uint16_t(std::string_view name, std::vector<std::string>& problems)>;
