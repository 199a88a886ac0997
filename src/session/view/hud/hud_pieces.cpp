/*
 * Measures, colours and places the small texts, boxes and bars that other HUD code is built from.
 * The functions keep nothing between calls: each works out its position from the batch's text
 * measures and draws from back to front, box before shadow before text. Text that is already
 * translated, or must stay as written, is drawn under a NoTranslationScope.
 */
#include "session/view/hud/hud_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/translation.h"
#include "models/item_icons.h"
#include "render/ui_batch.h"
#include "rules/xp_rules.h"
#include "session/view/hud/interface_palette.h"

namespace {

constexpr std::uint32_t kCompassBox = PackRgba(0, 0, 0, 170);
constexpr std::uint32_t kCompassShadow = PackRgba(0, 0, 0, 190);
constexpr std::uint32_t kCompassNorth = PackRgba(255, 120, 100, 255);
constexpr std::uint32_t kCompassOther = PackRgba(235, 235, 235, 255);
constexpr std::uint32_t kSeparator = PackRgba(255, 255, 255, 38);
constexpr std::uint32_t kLabelText = PackRgba(235, 235, 235, 255);
constexpr std::uint32_t kLabelShadow = PackRgba(0, 0, 0, 255);

constexpr float kFactorTolerance = 0.001f;
constexpr float kLabelRangeBlocks = 48.0f;
// One sixteenth per block: with the 48-block range, a label is solid up to 32 blocks, half faded
// at 40 and gone at 48.
constexpr float kLabelFadePerBlock = 0.0625f;
constexpr float kLabelRaise = 2.15f;
constexpr float kTimerBand = 10.0f;
constexpr float kListRowHeight = 20.0f;

// Centres the letter on the point in both directions. The box reaches 3 units past the letter on
// each side.
void DrawLetter(UiBatch& batch, float centreX, float centreY, const char* letter, std::uint32_t colour, float scale)
{
    const float width = batch.MeasureText(letter, scale);
    const float height = batch.LineAdvance(scale);
    const float x = centreX - width * 0.5f;
    const float y = centreY - height * 0.5f;
    // The 2 extra units are scaled along with the line height, so a small letter gets a box that
    // is smaller in proportion.
    const float box = (batch.LineAdvance(1.0f) + 2.0f) * scale;
    batch.FillRect(x - 3.0f, centreY - box * 0.5f, width + 6.0f, box, kCompassBox);
    batch.DrawText(x + 1.0f, y + 1.0f, letter, kCompassShadow, scale);
    batch.DrawText(x, y, letter, colour, scale);
}

}  // namespace

std::uint32_t FadedColour(std::uint32_t colour, float share)
{
    // Alpha is the top byte, so 170 at a share of 0.5 becomes 85 and the lower 24 bits pass
    // unchanged. The clamp keeps a share above 1 from carrying the alpha past its byte.
    const auto a = static_cast<std::uint32_t>(std::clamp(share, 0.0f, 1.0f) * static_cast<float>(colour >> 24));
    return (colour & 0x00FFFFFFu) | a << 24;
}

void DrawCentredText(UiBatch& batch, float width, float y, const char* text, std::uint32_t colour, float scale)
{
    batch.DrawTextShadowed((width - batch.MeasureText(text, scale)) / 2.0f, y, text, colour, scale);
}

void DrawRightAlignedText(UiBatch& batch, float right, float y, const char* text, std::uint32_t colour, float scale)
{
    batch.DrawTextShadowed(right - batch.MeasureText(text, scale), y, text, colour, scale);
}

// The margin may be negative, which pulls the letters inside the edge; the minimap passes -8.
void DrawCompassLetters(UiBatch& batch, float centreX, float centreY, float halfWidth, float halfHeight, float margin,
                        float scale, bool english)
{
    // The letters name directions, not words: drawn as they are in every language.
    const NoTranslationScope untranslated;
    DrawLetter(batch, centreX, centreY - halfHeight - margin, "N", kCompassNorth, scale);
    DrawLetter(batch, centreX, centreY + halfHeight + margin, "S", kCompassOther, scale);
    DrawLetter(batch, centreX + halfWidth + margin, centreY, "E", kCompassOther, scale);
    DrawLetter(batch, centreX - halfWidth - margin, centreY, english ? "W" : "O", kCompassOther, scale);
}

std::uint32_t DangerColour(std::int32_t level, std::int32_t playerLevel, const game::XpRules& rules,
                           float clockSeconds)
{
    // The first match wins, so the order of the tests matters. Grey is tested before yellow and
    // green, which leaves green for the differences above trivialBelow up to and including
    // easyBelow. With limits of -6 and -3, for example, -6 is grey, -4 and -3 are green and -2 is
    // yellow, if hardFrom is higher.
    const std::int32_t d = level - playerLevel;
    if (d >= rules.deadlyFrom) {
        // Brings the sine into 0..1, so green swings between 40 and 100 and blue between 40 and
        // 80, a little over once a second.
        const float s = 0.5f + 0.5f * std::sin(8.0f * clockSeconds);
        return PackRgba(255, static_cast<int>(40.0f + 60.0f * s), static_cast<int>(40.0f + 40.0f * s), 255);
    }
    if (d >= rules.hardFrom)
        return PackRgba(255, 150, 60, 255);
    if (d <= rules.trivialBelow)
        return PackRgba(160, 160, 160, 255);
    if (d > rules.easyBelow)
        return PackRgba(245, 230, 120, 255);
    return PackRgba(110, 220, 110, 255);
}

void AppendModifierText(std::string& line, std::string_view name, float factor)
{
    // Leaves the line untouched, separator included, so a neutral factor makes no gap between its
    // neighbours.
    if (std::fabs(factor - 1.0f) < kFactorTolerance)
        return;
    char number[32];
    std::snprintf(number, sizeof(number), "%g", static_cast<double>(factor));
    std::string text(number);
    // Only the number is changed, before it joins the line, so points within names such as
    // "Regen." survive. A factor of 1.25 becomes "x1,25".
    std::replace(text.begin(), text.end(), '.', ',');
    if (!line.empty())
        line += "  ";
    line += name;
    line += " x";
    line += text;
}

float DrawTimerText(UiBatch& batch, float x, float y, const char* name, float seconds, std::uint32_t colour)
{
    char text[128];
    // Rounding up keeps the last moment at 1 s: 0.2 seconds left shows 1, not 0.
    std::snprintf(text, sizeof(text), "%s %.0f s", TranslateText(name), static_cast<double>(std::ceil(seconds)));
    const NoTranslationScope untranslated;  // the name is translated already
    const float textY = y + (kTimerBand - batch.LineAdvance(1.0f)) * 0.5f;
    batch.DrawTextShadowed(x, textY, text, colour, 1.0f);
    return x + batch.MeasureText(text, 1.0f) + 10.0f;
}

void DrawFillBar(UiBatch& batch, float x, float y, float width, float height, float value, float maximum,
                 std::uint32_t colour)
{
    batch.FillRect(x, y, width, height, palette::kDarkBox);
    // The empty box is drawn by now. Leaving here also avoids a division by zero, and a negative
    // maximum is treated the same way.
    if (maximum <= 0.0f)
        return;
    // The clamp keeps the fill inside the frame when the value is negative or above the maximum. A
    // bar 110 wide at 30 of 120 fills 108 * 0.25 = 27 units.
    const float share = std::clamp(value / maximum, 0.0f, 1.0f);
    batch.FillRect(x + 1.0f, y + 1.0f, (width - 2.0f) * share, height - 2.0f, colour);
}

// The distance and the projection both use the anchor above the point, not the point itself. A
// label out of range, behind the camera or refused by the projection is dropped without drawing.
void DrawNameLabel(UiBatch& batch, const NameLabelView& view, const Vector3& point, const char* text, bool raised)
{
    const Vector3 anchor{point.x, point.y + kLabelRaise, point.z};
    const Vector3 offset = anchor - view.camera;
    const float distance = std::sqrt(Dot(offset, offset));
    // A zero product means the anchor is exactly beside the camera, and that is dropped too. This
    // is settled before the point is projected.
    if (distance > kLabelRangeBlocks || Dot(offset, view.forward) <= 0.0f)
        return;
    float sx = 0.0f;
    float sy = 0.0f;
    if (!ProjectToScreen(view.viewProjection, anchor, view.screenWidth, view.screenHeight, sx, sy))
        return;
    const float alpha = std::clamp((kLabelRangeBlocks - distance) * kLabelFadePerBlock, 0.0f, 1.0f);
    const float width = batch.MeasureText(text, 1.0f);
    const float x = sx - width * 0.5f;
    // A raised label sits one line higher, which leaves the line directly over the anchor free.
    const float y = sy - batch.LineAdvance(1.0f) * (raised ? 2.0f : 1.0f);
    batch.DrawText(x + 1.0f, y + 1.0f, text, FadedColour(kLabelShadow, 0.7f * alpha), 1.0f);
    batch.DrawText(x, y, text, FadedColour(kLabelText, alpha), 1.0f);
}
