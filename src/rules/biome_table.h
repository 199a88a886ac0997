// The biome table of progression: each biome's id name (the names data and save
// files use) and the Spanish name a first visit announces.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

std::string_view BiomeIdName(std::uint8_t id);       // "plains" past the table
std::string_view BiomeDisplayName(std::uint8_t id);  // "?" past the table
// Exact, case-sensitive match of the whole text against the id names.
bool FindBiomeByIdName(std::string_view text, std::uint8_t& id);

}  // namespace game
