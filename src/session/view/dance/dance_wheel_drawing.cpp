/*
 * Draws the open wheel: a box in the centre with the group's name and page number, the page's
 * entries on a circle around it, and for a chosen sticker its caption below. DrawDanceWheel checks
 * the page and group first, then packs the shared layout into a WheelFrame that the helpers read.
 * Entries are numbered across groups, and the selection uses the same numbers, so sticker entries
 * are converted to registry indices before drawing.
 */
#include "session/view/dance/dance_wheel_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string_view>

#include "core/vector_math.h"
#include "models/pose/emote_table.h"
#include "render/ui_batch.h"
#include "session/play/dance/dance_wheel.h"
#include "session/view/chat/sticker_drawing.h"

namespace {

constexpr std::uint32_t kCentreFill = PackRgba(12, 10, 18, 190);
constexpr std::uint32_t kGoldText = PackRgba(255, 214, 92, 255);
constexpr std::uint32_t kWhiteText = PackRgba(255, 255, 255, 255);
constexpr std::uint32_t kHintText = PackRgba(170, 170, 190, 255);
constexpr std::uint32_t kChosenFill = PackRgba(70, 52, 20, 220);
constexpr std::uint32_t kChosenEdge = PackRgba(255, 214, 92, 255);
constexpr std::uint32_t kEntryFill = PackRgba(12, 10, 18, 170);
constexpr std::uint32_t kEntryEdge = PackRgba(90, 90, 110, 200);
constexpr std::uint32_t kLabelText = PackRgba(235, 235, 245, 255);
constexpr std::uint32_t kCaptionFill = PackRgba(12, 10, 18, 200);

constexpr char kPageHint[] = "rueda: página";
constexpr float kCentreBoxMinWidth = 110.0f;
constexpr float kChosenStickerBox = 92.0f;
constexpr float kStickerBox = 80.0f;
constexpr float kStickerBoxMargin = 14.0f;
constexpr float kChosenPixelCap = 1.6f;
constexpr float kPixelCap = 1.3f;
constexpr float kEmoteBoxMinWidth = 84.0f;
constexpr float kCaptionBelowCircle = 58.0f;

// Where the wheel is drawn and what it shows this frame.
struct WheelFrame {
    float cx = 0.0f;
    float cy = 0.0f;
    float line = 0.0f;  // the panels' line step
    // The page and group are references into the wheel, so a frame must not outlive the call or a
    // change to those lists.
    const WheelPage& page;
    const WheelGroup& group;
    std::int32_t groupStart = 0;
    std::int32_t selection = -1;
};

void DrawBox(UiBatch& batch, float x, float y, float width, float height, bool chosen)
{
    batch.FillRect(x, y, width, height, chosen ? kChosenFill : kEntryFill);
    batch.DrawRectOutline(x, y, width, height, chosen ? 2.0f : 1.0f, chosen ? kChosenEdge : kEntryEdge);
}

void DrawCentre(UiBatch& batch, const WheelFrame& frame, std::size_t pageCount, std::uint32_t page)
{
    const float cx = frame.cx;
    const float cy = frame.cy;
    const float line = frame.line;
    const char* name = frame.group.name.c_str();
    const float nameWidth = batch.MeasureText(name, 1.0f);
    const float boxWidth = std::max(kCentreBoxMinWidth, nameWidth + 20.0f);
    // The box holds three rows, starting 1.5 lines above the centre, with a margin of 6 above and
    // below. Its width follows the name once that is wider than 90.
    batch.FillRect(std::floor(cx - boxWidth / 2.0f), std::floor(cy - 1.5f * line) - 6.0f, boxWidth, 3.0f * line + 12.0f,
                   kCentreFill);
    batch.DrawTextShadowed(std::floor(cx - nameWidth / 2.0f), std::floor(cy - 1.5f * line), name, kGoldText, 1.0f);
    char counter[32];
    // Pages count from 0 inside and from 1 on the screen. Two ten-digit numbers with the separator
    // take 23 characters, so the buffer is large enough.
    std::snprintf(counter, sizeof counter, "%u / %u", page + 1, static_cast<unsigned>(pageCount));
    batch.DrawTextShadowed(std::floor(cx - batch.MeasureText(counter, 1.0f) / 2.0f), std::floor(cy - line / 2.0f),
                           counter, kWhiteText, 1.0f);
    batch.DrawTextShadowed(std::floor(cx - batch.MeasureText(kPageHint, 1.0f) / 2.0f), std::floor(cy + line / 2.0f),
                           kPageHint, kHintText, 1.0f);
}

void DrawStickerEntry(UiBatch& batch, const screens::StickerList& stickers, std::int32_t index, float ex, float ey,
                      bool chosen)
{
    const float side = chosen ? kChosenStickerBox : kStickerBox;
    DrawBox(batch, std::floor(ex - side / 2.0f), std::floor(ey - side / 2.0f), side, side, chosen);
    // `index` is used unchecked here; the caller passes only what StickerIndexOf has accepted.
    const screens::StickerImage& sticker = stickers[static_cast<std::size_t>(index)];
    const float pixel = WheelStickerPixelSize(sticker.width, sticker.height, chosen);
    // DrawStickerImage takes the bottom edge, so half the drawn height is added to centre the
    // picture in its box.
    DrawStickerImage(stickers, batch, index, ex, ey + static_cast<float>(sticker.height) * pixel / 2.0f, pixel, 255);
}

void DrawEmoteEntry(UiBatch& batch, const char* label, float ex, float ey, bool chosen, const WheelFrame& frame)
{
    const float labelWidth = batch.MeasureText(label, 1.0f);
    // The box widens with its label, and the chosen entry gets more padding, so it stands out by
    // size as well as by colour.
    const float width = std::floor(std::max(kEmoteBoxMinWidth, labelWidth + (chosen ? 26.0f : 18.0f)));
    const float height = frame.line + (chosen ? 16.0f : 12.0f);
    DrawBox(batch, std::floor(ex - width / 2.0f), std::floor(ey - height / 2.0f), width, height, chosen);
    batch.DrawTextShadowed(std::floor(ex - labelWidth / 2.0f), std::floor(ey - frame.line / 2.0f), label,
                           chosen ? kGoldText : kLabelText, 1.0f);
}

void DrawCaption(UiBatch& batch, const std::string& caption, float radius, const WheelFrame& frame)
{
    const std::string line = WheelCaptionLine(caption);
    const float width = batch.MeasureText(line.c_str(), 1.0f);
    const float x = std::floor(frame.cx - width / 2.0f);
    // Measured from the circle, not from the lowest entry: a chosen sticker box reaches 46 below
    // its centre and the caption's fill starts at 54, leaving a gap of 8.
    const float y = frame.cy + radius + kCaptionBelowCircle;
    batch.FillRect(x - 8.0f, y - 4.0f, width + 16.0f, frame.line + 8.0f, kCaptionFill);
    batch.DrawTextShadowed(x, y, line.c_str(), kGoldText, 1.0f);
}

// The registry index of the frame group's entry `entry`; -1 when the registry has no such sticker.
std::int32_t StickerIndexOf(const screens::StickerList& stickers, const WheelFrame& frame, std::int32_t entry)
{
    // With a group start of 20, entry 23 is sticker 3. A group of emotes gives -1 for any entry,
    // which is also what keeps emotes without a caption.
    const std::int32_t index = entry - frame.groupStart;
    if (!frame.group.stickers || index < 0 || static_cast<std::size_t>(index) >= stickers.size())
        return -1;
    return index;
}

}  // namespace

float WheelStickerPixelSize(std::int32_t width, std::int32_t height, bool chosen)
{
    const float box = chosen ? kChosenStickerBox : kStickerBox;
    // The 1 in the list avoids a division by zero for a picture without size.
    const float largest = static_cast<float>(std::max({width, height, 1}));
    // The longer side must fit the box less its margin, and the cap stops small pictures from
    // growing too much. A 64 × 64 picture gets 66 / 64 = 1.03, or 1.22 when chosen; a 32 × 48 one
    // would get 1.375 and is held at 1.3.
    return std::min((box - kStickerBoxMargin) / largest, chosen ? kChosenPixelCap : kPixelCap);
}

std::string WheelCaptionLine(const std::string& caption)
{
    std::string line = caption;
    // The caption's box is one line high, so line breaks become spaces.
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

void DrawDanceWheel(UiBatch& batch, const DanceWheel& wheel, const screens::StickerList& stickers, float width,
                    float height)
{
    // The page must be known to be valid before it indexes `pages` below.
    if (!wheel.open || !WheelPageValid(wheel))
        return;
    const WheelPage& page = wheel.pages[wheel.page];
    // The group indexes two lists, so it is checked against both.
    if (page.group >= wheel.groups.size() || page.group >= wheel.groupStarts.size())
        return;
    // The values are matched to WheelFrame's fields by position; a reordered field needs the same
    // change here.
    const WheelFrame frame{std::floor(width * 0.5f),
                           std::floor(height * 0.5f),
                           batch.lineHeight + 2.0f,
                           page,
                           wheel.groups[page.group],
                           wheel.groupStarts[page.group],
                           WheelSelection(wheel)};
    const float radius = frame.group.stickers ? kWheelStickerRadius : kWheelEmoteRadius;
    std::size_t emoteCount = 0;
    const EmoteDefinition* emotes = DanceList(emoteCount);

    DrawCentre(batch, frame, wheel.pages.size(), wheel.page);
    for (std::uint32_t i = 0; i < page.count; ++i) {
        // Places are 45 degrees apart whatever the page's count. Entry 0 is at the top and the
        // rest go clockwise, so entry 2 is on the right. A ninth entry would land on the first.
        const float angle = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / 8.0f;
        const float ex = std::floor(frame.cx + std::sin(angle) * radius);
        const float ey = std::floor(frame.cy - std::cos(angle) * radius);
        const auto entry = static_cast<std::int32_t>(page.first + i);
        const bool chosen = entry == frame.selection;
        if (frame.group.stickers) {
            // A sticker the registry lacks leaves its place empty, and the others do not move up.
            const std::int32_t index = StickerIndexOf(stickers, frame, entry);
            if (index >= 0)
                DrawStickerEntry(batch, stickers, index, ex, ey, chosen);
            continue;
        }
        // Emotes are looked up by the entry number itself, without subtracting the group's start
        // as stickers do. A number past the list still gets its box, with an empty label.
        const char* label = static_cast<std::size_t>(entry) < emoteCount ? emotes[entry].spanishName : "";
        DrawEmoteEntry(batch, label, ex, ey, chosen, frame);
    }
    if (frame.selection < 0)
        return;
    // The caption follows the selection rather than the loop above, so it is converted and checked
    // again here.
    const std::int32_t chosen = StickerIndexOf(stickers, frame, frame.selection);
    if (chosen >= 0)
        DrawCaption(batch, stickers[static_cast<std::size_t>(chosen)].caption, radius, frame);
}
