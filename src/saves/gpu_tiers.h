#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The graphics-card rules of the data file "world/gpu_tiers.json": which preset suits a
// card on the very first start, and on which cards to start on OpenGL. Card names and
// listed names are compared in ASCII lower case.

// The rules file's name inside the data folder; problem lines begin with it.
inline constexpr std::string_view kGpuTiersFileName = "world/gpu_tiers.json";

// The preset (0 to 3) of the first rule of `rules` that matches the card, with
// `matched` set; otherwise 1 with `matched` clear, and the caller decides. Problems
// begin with "world/gpu_tiers.json"; a missing file or an empty name is silent.
std::uint8_t LoadGpuTiers(const std::string& path, const std::string& cardName, bool& matched,
                          std::vector<std::string>& problems);

// The `backend` text of the first entry of `backends` that applies to the card, or an
// empty text when none does or the file cannot be used. Reports nothing.
std::string ChooseGpuBackend(const std::string& path, const std::string& cardName);
