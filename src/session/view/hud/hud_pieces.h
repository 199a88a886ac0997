// Small drawing pieces the HUD and the panels share: faded colours, centred and right-aligned
// texts, the compass letters, the coloured level of a zone or creature, modifier texts, timer texts, status rows, bars, list
// rows, floating name labels and the left edge of a centred row of boxes. Sizes in UI units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/vector_math.h"

namespace game {
struct XpRules;
}  // namespace game
struct ItemIconTable;
struct UiBatch;

// The colour with its alpha times `share`, the share clamped to 0..1.
std::uint32_t FadedColour(std::uint32_t colour, float share);

// A shadowed text centred on 0..width, and one that ends at `right`.
void DrawCentredText(UiBatch& batch, float width, float y, const char* text, std::uint32_t colour, float scale);
void DrawRightAlignedText(UiBatch& batch, float right, float y, const char* text, std::uint32_t colour, float scale);

// The four letters around a centre: N above, S below, E to the right, O (W in English) to
// the left, each `margin` beyond the half size, on a dark box with a shadow; never translated.
void DrawCompassLetters(UiBatch& batch, float centreX, float centreY, float halfWidth, float halfHeight, float margin,
                        float scale, bool english);

// The colour of a level seen by a player of `playerLevel`: grey far below, green, yellow, orange,
// and a red that pulses with the clock from the deadly difference on.
std::uint32_t DangerColour(std::int32_t level, std::int32_t playerLevel, const game::XpRules& rules,
                           float clockSeconds);

// Appends "  name xF" (F by "%g" with a decimal comma) unless the factor is 1 within 0.001.
void AppendModifierText(std::string& line, std::string_view name, float factor);

// "name N s" with the seconds rounded up, shadowed, centred in a 10-unit band at y; returns the x
// of the next text (its width + 10 further).
float DrawTimerText(UiBatch& batch, float x, float y, const char* name, float seconds, std::uint32_t colour);

// A framed bar of `width` x `height`: (12, 15, 20, 200), then the share of value to maximum
// filled inside a 1-unit margin; nothing filled for a maximum of 0.
void DrawFillBar(UiBatch& batch, float x, float y, float width, float height, float value, float maximum,
                 std::uint32_t colour);

// A name over a point in the world, faded out towards 48 blocks; nothing behind the camera.
struct NameLabelView {
    Matrix4 viewProjection;
    Vector3 camera;
    Vector3 forward;
    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
};
void DrawNameLabel(UiBatch& batch, const NameLabelView& view, const Vector3& point, const char* text, bool raised);
