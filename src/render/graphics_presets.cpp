/*
 * Expands a compact table of quality levels into full graphics options plus a view radius, and
 * supplies the display names. Both lookups narrow the number to one byte first, then replace an
 * out-of-range one, each with its own fallback.
 */
#include "render/graphics_presets.h"

namespace {

// One row of the preset table: the eight shading switches, then sunShadows, farLife,
// msaa and horizonKm, then the view radius.
struct PresetRow {
    std::uint8_t switches0to3;
    std::uint8_t switches4to7;
    std::uint8_t sunShadows;
    std::uint8_t farLife;
    std::uint8_t msaa;
    std::uint8_t horizonKm;
    std::int32_t viewRadius;
};

// Indexed by preset number, so the rows must stay in the same order as kPresetNames.
constexpr PresetRow kPresetRows[kGraphicsPresetCount] = {
    {0, 0, 0, 0, 0, 0, 5},   // Mínima
    {0, 0, 0, 0, 0, 0, 8},   // Baja
    {1, 0, 0, 0, 0, 0, 10},  // Media
    {1, 1, 0, 0, 0, 0, 12},  // Alta
    {1, 1, 0, 0, 0, 0, 14},  // Ultra
    {1, 1, 0, 1, 4, 2, 16},  // Titán
    {1, 1, 1, 1, 8, 3, 16},  // Dioses
};

constexpr const char* kPresetNames[kCustomGraphicsPreset + 1] = {
    "Mínima", "Baja", "Media", "Alta", "Ultra", "Titán", "Dioses", "Personalizada",
};

}  // namespace

GraphicsPreset GraphicsPresetOptions(unsigned preset)
{
    // Narrowing comes before the range check, so 258 wraps to 2 and selects Media.
    std::uint8_t number = static_cast<std::uint8_t>(preset);
    if (number >= kGraphicsPresetCount) {
        number = kHighGraphicsPreset;
    }
    const PresetRow& row = kPresetRows[number];
    GraphicsPreset result;
    std::uint8_t* bytes = GraphicsOptionBytes(result.options);
    for (int i = 0; i < 4; ++i) {
        // Each switch value fills four consecutive option bytes: Media sets bytes 0-3 to 1 and 4-7
        // to 0.
        bytes[i] = row.switches0to3;
        bytes[4 + i] = row.switches4to7;
    }
    result.options.sunShadows = row.sunShadows;
    result.options.farLife = row.farLife;
    result.options.msaa = row.msaa;
    result.options.horizonKm = row.horizonKm;
    result.viewRadius = row.viewRadius;
    return result;
}

const char* GraphicsPresetName(unsigned preset)
{
    const std::uint8_t number = static_cast<std::uint8_t>(preset);
    // Larger numbers share the last name, Personalizada.
    return kPresetNames[number < kCustomGraphicsPreset ? number : kCustomGraphicsPreset];
}
