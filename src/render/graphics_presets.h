#pragma once

#include <cstdint>

#include "render/graphics_settings.h"

// The graphics quality presets "Mínima" to "Dioses": each is one fixed graphics block
// and one view radius in columns. Number 7 ("Personalizada") stands for options that
// equal none of them.
inline constexpr std::uint8_t kGraphicsPresetCount = 7;  // presets 0 to 6 fix values
inline constexpr std::uint8_t kCustomGraphicsPreset = 7;
inline constexpr std::uint8_t kHighGraphicsPreset = 3;    // "Alta", also the values of any unknown number

struct GraphicsPreset {
    GraphicsOptions options;
    std::int32_t viewRadius = 12;  // in columns
};

// The block and view radius of a preset; only the low byte of the number counts, and
// any number other than 0 to 6 gives the values of "Alta".
GraphicsPreset GraphicsPresetOptions(unsigned preset);

// The name shown for a preset; only the low byte counts, and any number above 6 is
// "Personalizada".
const char* GraphicsPresetName(unsigned preset);
