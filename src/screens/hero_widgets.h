// Small drawing pieces of the heroes screen and its creation form, in UI units.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/vector_math.h"
#include "screens/panel_look.h"

struct UiBatch;

namespace screens {

inline constexpr std::uint32_t kHeroAccent = kAccentGreen;
inline constexpr std::uint32_t kHeroWhite = kPanelWhite;
inline constexpr std::uint32_t kHeroBoxOutline = PackRgba(70, 85, 105, 160);
inline constexpr std::uint32_t kHeroValueColor = PackRgba(210, 220, 230, 255);

// A filled box with an outline of the given thickness.
void DrawOutlinedBox(UiBatch& batch, float x, float y, float width, float height, std::uint32_t fill,
                     float thickness, std::uint32_t outline);
// The text centred on centreX at scale.
void DrawCentredText(UiBatch& batch, float centreX, float y, std::string_view text, std::uint32_t color, float scale);
// A "<" or ">" button: lighter under the mouse, the glyph at (x + glyphX, y + glyphY).
void DrawArrowButton(UiBatch& batch, float x, float y, float width, float height, const char* glyph, bool hovered,
                     float glyphX, float glyphY, bool outlined);

}  // namespace screens
