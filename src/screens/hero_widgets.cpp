/*
 * Draws the heroes screen's boxes, centred text and arrow buttons as calls on the caller's batch,
 * keeping no state; fills are submitted before the outlines and glyphs that belong on top of them.
 */
#include "screens/hero_widgets.h"

#include <string>

#include "render/ui_batch.h"

namespace screens {
namespace {

constexpr std::uint32_t kArrowFill = PackRgba(18, 22, 28, 205);
constexpr std::uint32_t kArrowHover = PackRgba(45, 55, 70, 220);
constexpr std::uint32_t kArrowOutline = PackRgba(140, 160, 180, 180);

}  // namespace

void DrawOutlinedBox(UiBatch& batch, float x, float y, float width, float height, std::uint32_t fill,
                     float thickness, std::uint32_t outline)
{
    batch.FillRect(x, y, width, height, fill);
    batch.DrawRectOutline(x, y, width, height, thickness, outline);
}

void DrawCentredText(UiBatch& batch, float centreX, float y, std::string_view text, std::uint32_t color, float scale)
{
    // A string_view need not end in a null, but the batch calls take a C string, so the text is
    // copied first. Text 80 units wide centred on 200 starts at 160.
    const std::string owned(text);
    const float width = batch.MeasureText(owned.c_str(), scale);
    batch.DrawText(centreX - width * 0.5f, y, owned.c_str(), color, scale);
}

void DrawArrowButton(UiBatch& batch, float x, float y, float width, float height, const char* glyph, bool hovered,
                     float glyphX, float glyphY, bool outlined)
{
    batch.FillRect(x, y, width, height, hovered ? kArrowHover : kArrowFill);
    if (outlined)
        batch.DrawRectOutline(x, y, width, height, 1.0f, kArrowOutline);
    batch.DrawText(x + glyphX, y + glyphY, glyph, kHeroWhite, 1.0f);
}

}  // namespace screens
