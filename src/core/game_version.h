// The version text the program shows and writes in its logs and reports.
#pragma once

#include <string_view>

inline constexpr std::string_view kGameVersionText = "Alfa 0.2.5.2";
