/*
 * Supplies the small drawing and formatting pieces that a HUD is put together from: compass
 * letters, level colours, modifier and timer texts, bars, rows and labels over world points. They
 * keep no state between calls. Where pieces follow one another, the position travels through the
 * caller: the timer returns the next x, and a status row advances the column it was given.
 */
#include "session/hud/hud_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/translation.h"
#include "models/item_icons.h"
#include "render/ui_batch.h"
#include "rules/xp_rules.h"

namespace {

constexpr std::uint32_t kCompassBox = PackRgba(0, 0, 0, 170);
constexpr std::uint32_t kCompassShadow = PackRgba(0, 0, 0, 190);
constexpr std::uint32_t kCompassNorth = PackRgba(255, 120, 100, 255);
constexpr std::uint32_t kCompassOther = PackRgba(235, 235, 235, 255);
constexpr std::uint32_t kBarFrame = PackRgba(12, 15, 20, 200);
constexpr std::uint32_t kSeparator = PackRgba(255, 255, 255, 38);
constexpr std::uint32_t kRowFill = PackRgba(32, 40, 54, 200);
constexpr std::uint32_t kRowFillHighlighted = PackRgba(60, 78, 104, 235);
constexpr std::uint32_t kRowText = PackRgba(200, 205, 215, 170);
constexpr std::uint32_t kRowTextHighlighted = PackRgba(124, 255, 0, 255);
constexpr std::uint32_t kLabelText = PackRgba(235, 235, 235, 255);
constexpr std::uint32_t kWhite = PackRgba(255, 255, 255, 255);

constexpr float kFactorTolerance = 0.001f;
constexpr float kLabelRangeBlocks = 48.0f;
// One sixteenth per block, so a label fades over the last 16 blocks of its range: at 40 blocks its
// alpha is 0.5, and up to 32 it is full.
constexpr float kLabelFadePerBlock = 0.0625f;
constexpr float kLabelRaise = 2.15f;
constexpr float kTimerBand = 10.0f;
constexpr float kListRowHeight = 20.0f;

// Scales the alpha the colour already has, kept in the top byte, instead of replacing it: a colour
// of alpha 200 at 0.5 becomes 100.
std::uint32_t WithAlpha(std::uint32_t colour, float alpha)
{
    const auto a = static_cast<std::uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * static_cast<float>(colour >> 24));
    return (colour & 0x00FFFFFFu) | a << 24;
}

void DrawLetter(UiBatch& batch, float centreX, float centreY, const char* letter, std::uint32_t colour, float scale)
{
    const float width = batch.MeasureText(letter, scale);
    const float height = batch.LineAdvance(scale);
    const float x = centreX - width * 0.5f;
    const float y = centreY - height * 0.5f;
    batch.FillRect(x - 3.0f * scale, y - 1.0f * scale, width + 6.0f * scale, height + 2.0f * scale, kCompassBox);
    batch.DrawText(x + 1.0f, y + 1.0f, letter, kCompassShadow, scale);
    batch.DrawText(x, y, letter, colour, scale);
}

}  // namespace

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

// Picks the colour from how far the level lies above the player's. The tests run from the most
// dangerous down and the first match wins, so their order matters where thresholds overlap.
std::uint32_t DangerColour(std::int32_t level, std::int32_t playerLevel, const game::XpRules& rules,
                           float clockSeconds)
{
    const std::int32_t d = level - playerLevel;
    if (d >= rules.deadlyFrom) {
        // Swings between 0 and 1 about 1.3 times a second, moving green between 40 and 100 and
        // blue between 40 and 80, so the red pulses.
        const float s = 0.5f + 0.5f * std::sin(8.0f * clockSeconds);
        return PackRgba(255, static_cast<int>(40.0f + 60.0f * s), static_cast<int>(40.0f + 40.0f * s), 255);
    }
    if (d >= rules.hardFrom)
        return PackRgba(255, 150, 60, 255);
    if (d <= rules.trivialBelow)
        return PackRgba(160, 160, 160, 255);
    // What falls through to the last colour lies above trivialBelow and at or below easyBelow.
    // With thresholds of -8 and -3, a difference of -2 is yellow, -5 green and -8 grey.
    if (d > rules.easyBelow)
        return PackRgba(245, 230, 120, 255);
    return PackRgba(110, 220, 110, 255);
}

void AppendModifierText(std::string& line, std::string_view name, float factor)
{
    // A factor of practically 1 changes nothing, so it leaves no text and no stray separator in
    // the line.
    if (std::fabs(factor - 1.0f) < kFactorTolerance)
        return;
    char number[32];
    std::snprintf(number, sizeof(number), "%g", static_cast<double>(factor));
    std::string text(number);
    // Decimal comma: a factor of 1.25 is appended as the name followed by \" x1,25\".
    std::replace(text.begin(), text.end(), '.', ',');
    if (!line.empty())
        line += "  ";
    line += name;
    line += " x";
    line += text;
}

// Returns the x where the next timer can start, 10 pixels after this text. Seconds are rounded up,
// so 0.2 left still reads 1 and zero appears only once the time is over.
float DrawTimerText(UiBatch& batch, float x, float y, const char* name, float seconds, std::uint32_t colour)
{
    char text[128];
    std::snprintf(text, sizeof(text), "%s %.0f s", TranslateText(name), static_cast<double>(std::ceil(seconds)));
    const NoTranslationScope untranslated;  // the name is translated already
    const float textY = y + (kTimerBand - batch.LineAdvance(1.0f)) * 0.5f;
    batch.DrawTextShadowed(x, textY, text, colour, 1.0f);
    return x + batch.MeasureText(text, 1.0f) + 10.0f;
}

void DrawFillBar(UiBatch& batch, float x, float y, float width, float height, float value, float maximum,
                 std::uint32_t colour)
{
    batch.FillRect(x, y, width, height, kBarFrame);
    // Without a positive maximum there is no share to compute; the empty frame stays and the
    // division by zero is avoided.
    if (maximum <= 0.0f)
        return;
    const float share = std::clamp(value / maximum, 0.0f, 1.0f);
    // The fill stays one pixel inside the frame. A bar 102 wide holding 25 of 100 gets a fill of
    // 25 pixels.
    batch.FillRect(x + 1.0f, y + 1.0f, (width - 2.0f) * share, height - 2.0f, colour);
}

void DrawListRow(UiBatch& batch, float x, float y, float width, const char* text, bool highlighted)
{
    batch.FillRect(x, y, width, kListRowHeight, highlighted ? kRowFillHighlighted : kRowFill);
    batch.DrawText(x + 8.0f, y + 3.0f, text, highlighted ? kRowTextHighlighted : kRowText, 0.85f);
}

void DrawStatusRow(UiBatch& batch, StatusRowColumn& column, std::uint32_t bit, const ItemIconTable* icons,
                   std::uint16_t iconItem, const char* name, const char* value, std::uint32_t colour)
{
    // A hidden row leaves the column untouched, so the rows after it close the gap and the first
    // visible one gets no separator.
    if ((column.shownMask & bit) == 0)
        return;
    const float top = column.y;
    if (!column.first)
        batch.FillRect(column.x + 6.0f, top - 2.0f, column.width - 12.0f, 1.0f, kSeparator);
    column.first = false;
    if (icons != nullptr)
        DrawItemIcon(*icons, batch, iconItem, column.x + 6.0f, top + 2.0f, column.iconSize, 255);
    const float textX = column.x + column.iconSize + 14.0f;
    // The 22 pixels are the 14 between icon and text plus 8 at the right edge. With a column 200
    // wide and an icon of 24, the text starts at 38 and has 154 of room.
    const float room = column.width - column.iconSize - 22.0f;
    const float nameWidth = batch.MeasureText(name, 1.0f);
    // Long texts shrink to fit instead of being cut: a name 308 wide in 154 of room is drawn at
    // 0.5. The width test avoids dividing by zero for an empty text.
    const float nameScale = nameWidth > 0.0f ? std::min(1.0f, room / nameWidth) : 1.0f;
    batch.DrawTextShadowed(textX, top + 1.0f, name, kWhite, nameScale);
    const float valueWidth = batch.MeasureText(value, 1.0f);
    const float valueScale = valueWidth > 0.0f ? std::min(0.9f, room / valueWidth) : 0.9f;
    batch.DrawTextShadowed(textX, top + 1.0f + batch.LineAdvance(1.0f), value, colour, valueScale);
    column.y += column.rowHeight;
}

void DrawNameLabel(UiBatch& batch, const NameLabelView& view, const Vector3& point, const char* text, bool raised)
{
    const Vector3 anchor{point.x, point.y + kLabelRaise, point.z};
    const Vector3 offset = anchor - view.camera;
    const float distance = std::sqrt(Dot(offset, offset));
    // Rejects points behind the camera before projecting, as well as those out of range, where the
    // fade has reached zero.
    if (distance > kLabelRangeBlocks || Dot(offset, view.forward) <= 0.0f)
        return;
    float sx = 0.0f;
    float sy = 0.0f;
    if (!ProjectToScreen(view.viewProjection, anchor, view.screenWidth, view.screenHeight, sx, sy))
        return;
    const float alpha = std::clamp((kLabelRangeBlocks - distance) * kLabelFadePerBlock, 0.0f, 1.0f);
    const float width = batch.MeasureText(text, 1.0f);
    const float x = sx - width * 0.5f;
    // A raised label sits one line higher, so two labels can share a point without overlapping.
    const float y = sy - batch.LineAdvance(1.0f) * (raised ? 2.0f : 1.0f);
    batch.DrawText(x + 1.0f, y + 1.0f, text, WithAlpha(kTextShadowColor, 0.7f * alpha), 1.0f);
    batch.DrawText(x, y, text, WithAlpha(kLabelText, alpha), 1.0f);
}

// Gives the x for the first entry of a row with a pitch of 60 pixels. Three entries on a screen
// 800 wide span 170, so the result is 400 - 85 + 30 = 345. A count above the limit is treated as
// the limit, and an empty row gives the screen's middle.
float CentredRowLeft(float screenWidth, std::uint32_t count, std::uint32_t limit)
{
    const std::uint32_t shown = std::min(count, limit);
    if (shown == 0)
        return screenWidth * 0.5f;
    return screenWidth * 0.5f - (static_cast<float>(shown) * 60.0f - 10.0f) * 0.5f + 30.0f;
}
