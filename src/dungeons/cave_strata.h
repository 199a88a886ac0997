// The cave stratum (0..6) the world's own terrain generator gives a cell, for the creature
// world's cave placement; -1 everywhere when the world has no such generator. The lookup
// holds the world's generator and lives no longer than the world.
#pragma once

#include <cstdint>
#include <functional>

struct World;

std::function<std::int32_t(std::int32_t x, std::int32_t y, std::int32_t z)> CaveStratumLookup(const World& world);
