/*
 * Checks the options, view radius and name that belong to each preset number. The options are
 * compared as a raw block of twelve bytes, so a changed default in a field shows up even if no
 * test names that field. Numbers are reduced to their low byte before they are looked up.
 */
#include "render/graphics_presets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using Bytes = std::array<std::uint8_t, 12>;

// Copying the block into an array lets one comparison cover it and lets a failure print its bytes.
Bytes BytesOf(const GraphicsOptions& options)
{
    Bytes bytes {};
    const std::uint8_t* raw = GraphicsOptionBytes(options);
    std::copy(raw, raw + bytes.size(), bytes.begin());
    return bytes;
}

TEST(GraphicsPresets, EveryPresetGivesItsBlockAndViewRadius)
{
    // Presets 0 and 1 share the same bytes, as do 3 and 4, and differ in view radius alone; 5 and
    // 6 share the radius and differ in bytes. Both parts are therefore needed to tell the presets
    // apart.
    const struct {
        unsigned preset;
        Bytes bytes;
        std::int32_t viewRadius;
    } cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 5},
        {1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 8},
        {2, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 10},
        {3, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}, 12},
        {4, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}, 14},
        {5, {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 4, 2}, 16},
        {6, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 8, 3}, 16},
    };
    for (const auto& c : cases) {
        const GraphicsPreset values = GraphicsPresetOptions(c.preset);
        EXPECT_EQ(BytesOf(values.options), c.bytes) << "preset " << c.preset;
        EXPECT_EQ(values.viewRadius, c.viewRadius) << "preset " << c.preset;
    }
}

TEST(GraphicsPresets, CustomAndUnknownNumbersGiveTheHighPreset)
{
    const GraphicsPreset high = GraphicsPresetOptions(3);
    // 0x107 has the low byte 7, so it is treated like the custom preset.
    for (unsigned preset : {7u, 8u, 255u, 0x107u}) {
        const GraphicsPreset values = GraphicsPresetOptions(preset);
        EXPECT_TRUE(SameStateKey(values.options, high.options)) << preset;
        EXPECT_EQ(values.viewRadius, high.viewRadius) << preset;
    }
    // Only the low byte counts: 0x100 is preset 0.
    EXPECT_EQ(GraphicsPresetOptions(0x100).viewRadius, 5);
    // The defaults of the graphics block are those of the high preset.
    EXPECT_TRUE(SameStateKey(GraphicsOptions(), high.options));
}

TEST(GraphicsPresets, OnlyTheTwoTopPresetsMultisample)
{
    for (unsigned preset = 0; preset < 8; ++preset) {
        const bool multisamples = GraphicsPresetOptions(preset).options.msaa != 0;
        // Preset 7 takes the options of preset 3 and so has no multisampling either.
        EXPECT_EQ(multisamples, preset == 5 || preset == 6) << preset;
    }
}

TEST(GraphicsPresets, Names)
{
    const char* expected[] = {"Mínima", "Baja", "Media", "Alta", "Ultra", "Titán", "Dioses", "Personalizada"};
    for (unsigned preset = 0; preset < 8; ++preset) {
        EXPECT_STREQ(GraphicsPresetName(preset), expected[preset]);
    }
    // An unknown number is named as custom although its options are those of the high preset.
    EXPECT_STREQ(GraphicsPresetName(200), "Personalizada");
    EXPECT_STREQ(GraphicsPresetName(0x102), "Media");
}

}  // namespace
