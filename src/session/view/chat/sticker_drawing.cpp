/*
 * Turns a sticker's age into size, height and opacity and draws its picture as horizontal runs of
 * colour, with the caption beneath. DrawStickerShow combines the three curves for one show;
 * DrawStickerShows feeds it projected anchors and a scale by distance, DrawOwnSticker a fixed
 * point and scale. DrawStickerImage depends on none of this timing, so it also serves for still
 * pictures.
 */
#include "session/view/chat/sticker_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "render/ui_batch.h"
#include "screens/panel_look.h"

namespace {

constexpr float kStickerRise = 0.55f;  // blocks over the sender's point
constexpr float kPopSeconds = 0.12f;
constexpr float kHopsFrom = 0.24f;
constexpr float kHopsUntil = 0.84f;
constexpr float kHopSeconds = 0.3f;
constexpr float kFadeFrom = 2.7f;
constexpr float kOwnStickerScale = 2.0f;
constexpr std::uint32_t kCaptionGold = PackRgba(255, 214, 92, 255);

bool IsKnown(const screens::StickerList& stickers, std::int32_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < stickers.size();
}

// Replaces the top byte of the colour; `alpha` must be within 0..255, as negative values would
// spill ones into the colour's other bits.
std::uint32_t WithAlpha(std::uint32_t colour, int alpha)
{
    return (colour & 0x00FFFFFFu) | static_cast<std::uint32_t>(alpha) << 24;
}

void DrawCaption(UiBatch& batch, const std::string& caption, float x, float top, int alpha)
{
    const float step = screens::PanelLineStep(batch);
    const std::uint32_t under = PackRgba(20, 14, 28, static_cast<int>(static_cast<float>(alpha) * 0.85f));
    std::size_t start = 0;
    // `start` may equal the size, so a caption ending in a newline still gets its empty last line.
    // For "a\nb" the starts are 0 and 2; the next one, 4, is past the size of 3 and ends the loop.
    for (int line = 0; start <= caption.size(); ++line) {
        std::size_t end = caption.find('\n', start);
        if (end == std::string::npos)
            end = caption.size();
        const std::string text = caption.substr(start, end - start);
        const float left = std::floor(x - batch.MeasureText(text.c_str(), 1.0f) / 2.0f);
        const float y = top + static_cast<float>(line) * step;
        // The dark copy goes first, one pixel down and right, so that the gold text lies over it.
        batch.DrawTextShadowed(left + 1.0f, y + 1.0f, text.c_str(), under, 1.0f);
        batch.DrawTextShadowed(left, y, text.c_str(), WithAlpha(kCaptionGold, alpha), 1.0f);
        start = end + 1;
    }
}

}  // namespace

float StickerPopSize(float seconds)
{
    if (seconds < kPopSeconds)
        return 0.3f + 0.9f * seconds / kPopSeconds;
    // Both branches give 1.2 at 0.12 s, so the size does not jump; halfway through the growth, at
    // 0.06 s, it is 0.75.
    if (seconds < 2.0f * kPopSeconds)
        return 1.2f - 0.2f * (seconds - kPopSeconds) / kPopSeconds;
    return 1.0f;
}

float StickerHop(float seconds)
{
    if (seconds < kHopsFrom || seconds >= kHopsUntil)
        return 0.0f;
    // `g` counts hops: 0..1 is the first, from 0.24 to 0.54 s, and 1..2 the second, up to 0.84 s.
    // The sine is 0 at both ends of each, so the picture lands between them.
    const float g = (seconds - kHopsFrom) / kHopSeconds;
    if (g < 1.0f)
        return 22.0f * std::sin(g * std::numbers::pi_v<float>);
    return 10.0f * std::sin((g - 1.0f) * std::numbers::pi_v<float>);
}

float StickerOpacity(float seconds)
{
    if (seconds <= kFadeFrom)
        return 1.0f;
    // The factor 2 empties the opacity in half a second: at 2.95 s it is 0.5. The maximum keeps a
    // show past its time at 0 instead of negative.
    return std::max(0.0f, (kStickerShowSeconds - seconds) * 2.0f);
}

void DrawStickerImage(const screens::StickerList& stickers, UiBatch& batch, std::int32_t index, float centreX,
                      float bottomY, float pixelSize, int alpha)
{
    if (!IsKnown(stickers, index) || alpha == 0)
        return;
    const screens::StickerImage& sticker = stickers[static_cast<std::size_t>(index)];
    const float left = centreX - static_cast<float>(sticker.width) * pixelSize / 2.0f;
    const float top = bottomY - static_cast<float>(sticker.height) * pixelSize;
    const auto scaledAlpha = static_cast<std::uint32_t>(std::clamp(alpha, 0, 255));
    if (pixelSize <= 0.0f)
        return;
    // Every run of some length is a quad; room for them all is made at once.
    const auto drawn = static_cast<std::uint32_t>(std::count_if(
        sticker.runs.begin(), sticker.runs.end(), [](const screens::StickerRun& run) { return run.length > 0; }));
    // Room is reserved for exactly the counted runs and filled one quad at a time, so the count
    // and the loop below must skip the same runs.
    std::uint32_t quad = batch.AddQuadRoom(drawn);
    for (const screens::StickerRun& run : sticker.runs) {
        if (run.length == 0)
            continue;
        const std::uint32_t runAlpha = run.colour >> 24;
        // The run's own alpha is multiplied by the picture's: 128 at a picture alpha of 127 gives
        // 63. The product is at most 65025, far from overflowing.
        const std::uint32_t colour = (run.colour & 0x00FFFFFFu) | (runAlpha * scaledAlpha / 255u) << 24;
        batch.PutSolidQuad(quad++, left + static_cast<float>(run.x) * pixelSize,
                           top + static_cast<float>(run.y) * pixelSize, static_cast<float>(run.length) * pixelSize,
                           pixelSize, colour);
    }
}

void DrawStickerShow(UiBatch& batch, const screens::StickerList& stickers, const StickerShown& show, float anchorX,
                     float anchorY, float scale)
{
    if (!IsKnown(stickers, show.sticker))
        return;
    const float age = show.age;
    const float hop = StickerHop(age);
    const float opacity = StickerOpacity(age);
    const int alpha = static_cast<int>(opacity * 255.0f);
    // The caption hangs from this same hopped bottom, so it jumps along with the picture. The hop
    // is in interface pixels and does not grow with `scale`.
    const float bottom = std::floor(anchorY - hop);
    DrawStickerImage(stickers, batch, show.sticker, std::floor(anchorX), bottom, StickerPopSize(age) * scale, alpha);
    const std::string& caption = stickers[static_cast<std::size_t>(show.sticker)].caption;
    if (!caption.empty() && opacity > 0.0f)
        DrawCaption(batch, caption, anchorX, bottom + 3.0f, alpha);
}

void DrawStickerShows(const std::vector<StickerShown>& shows, UiBatch& batch, const screens::StickerList& stickers,
                      const OverHeadView& view)
{
    for (const StickerShown& show : shows) {
        float distance = 0.0f;
        float sx = 0.0f;
        float sy = 0.0f;
        if (!ProjectSpeaker(view, show.slot, kStickerRise, kStickerFarthest, distance, sx, sy))
            continue;
        // Scale is 2 up to 10 blocks, 1.25 at 16 and 1 from 20 on. The inner maximum keeps a
        // distance of 0 from dividing by zero.
        const float scale = std::max(1.0f, 2.0f * std::min(1.0f, 10.0f / std::max(1.0f, distance)));
        DrawStickerShow(batch, stickers, show, sx, sy, scale);
    }
}

void DrawOwnSticker(const std::vector<StickerShown>& shows, UiBatch& batch, const screens::StickerList& stickers,
                    std::int32_t ownKey, float x, float y)
{
    for (const StickerShown& show : shows) {
        if (show.slot == ownKey)
            DrawStickerShow(batch, stickers, show, x, y, kOwnStickerScale);
    }
}
