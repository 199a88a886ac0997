#pragma once

#include <cstdint>
#include <string>

#include "core/vector_math.h"

// The death screen's line: what the death cost and where the grave lies.

inline constexpr const char* kDeathDropMarkerName = "Donde moriste";

// `losses` is the list of what fell ("3 × Moneda de cobre, 1 × Pan"); `grave` the last grave,
// when one was placed.
std::string DeathScreenText(std::uint8_t level, const std::string& losses, const Vector3i* grave);
