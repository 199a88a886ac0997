/*
 * Cuts text to a width and builds the decoration of the front-end screens out of plain rectangles,
 * gradients and text added to a UiBatch. Movement is computed afresh on each call from the
 * backdrop clock's elapsed seconds, so blocks and title stand still unless AdvanceBackdropClock
 * runs. The footer, badge and chip pass their text through FitTextToWidth before measuring it, so
 * their boxes follow the shortened text. DrawBigTitle and DrawFooterBar return a y coordinate from
 * which the caller can lay out the rest of the screen.
 */
#include "render/menu_chrome.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/random.h"
#include "core/translation.h"
#include "render/glyph_atlas.h"
#include "render/menu_backdrop.h"
#include "render/ui_batch.h"

// The look shared by the front-end screens: darkened top and bottom with
// slowly rising isometric blocks, framed panels, the big pixel-font title,
// the footer bar, badges and chips.

namespace {

constexpr std::size_t kFloatingBlockCount = 16;
constexpr std::uint32_t kFloatingBlockSeed = 0x9E3779B9u;
constexpr int kBlockKindCount = 6;
constexpr float kLargestBlockSize = 22.0f;

// The colours of the six kinds of floating block; kind 0 is grass.
constexpr std::array<IsoBlockColors, kBlockKindCount> kBlockKinds = {{
    {0xFF4AC06Eu, 0xFF426086u, 0xFF324866u, 0xFF3A9C54u},
    {0xFF9C9896u, 0xFF7A7674u, 0xFF605C5Au, 0},
    {0xFF96CEE2u, 0xFF76AEC4u, 0xFF6090A4u, 0},
    {0xFF5484AAu, 0xFF345676u, 0xFF28425Cu, 0},
    {0xFFE6D278u, 0xFFBE9646u, 0xFF967032u, 0},
    {0xFF6ECEFFu, 0xFF3CA0DEu, 0xFF2878B4u, 0},
}};

// Colours carry their alpha in the top byte, as WithAlpha relies on: 0xC4 here is 196 of 255.
constexpr std::uint32_t kPanelTop = 0xC41E1410u;
constexpr std::uint32_t kPanelBottom = 0xDA140C0Au;
constexpr std::uint32_t kPanelTopEdge = 0x965CC4FFu;
constexpr std::uint32_t kPanelEdge = 0x5A988878u;
constexpr std::uint32_t kShadeTop = 0x78100806u;
// Shares its lower 24 bits with the top and bottom shades and has zero alpha, so those gradients
// change in opacity but not in tint.
constexpr std::uint32_t kShadeClear = 0x00100806u;
constexpr std::uint32_t kShadeBottom = 0x8C100806u;
constexpr std::uint32_t kTitleTop = 0xFFE1FAFFu;
constexpr std::uint32_t kTitleBottom = 0xFF5CC4FFu;
constexpr std::uint32_t kTitleShadow = 0xC8301828u;
constexpr std::uint32_t kSubtitleColor = 0xFFF2ECE6u;
constexpr std::uint32_t kOrnamentColor = 0x5CC4FFu;  // alpha fades along the ornament
constexpr std::uint32_t kGemColor = 0xFF8CDCFFu;
constexpr std::uint32_t kFooterTop = 0x96100A08u;
constexpr std::uint32_t kFooterBottom = 0xDC100A08u;
constexpr std::uint32_t kFooterLine = 0x5A5CC4FFu;
constexpr std::uint32_t kFooterHintColor = 0xFFDCD2C8u;
constexpr std::uint32_t kBadgeFill = 0xEB1C1612u;
constexpr std::uint32_t kBadgeOutline = 0xAA28C8F0u;
constexpr std::uint32_t kBadgeText = 0xFF28C8F0u;
constexpr std::uint32_t kChipFill = 0xF01C1612u;
constexpr std::uint32_t kChipOutlineAlpha = 0xAAu;

constexpr const char* kEllipsis = "...";

struct FloatingBlock {
    float xFraction = 0.0f;
    float phase = 0.0f;  // 0 - 1
    float size = 0.0f;   // 7 - 22
    float speed = 0.0f;  // cycles per second
    std::uint8_t kind = 0;
};

// Every run gets the same blocks, since the seed is fixed and each block takes its five numbers in
// the same order. Inserting a draw would rearrange all that follow.
std::array<FloatingBlock, kFloatingBlockCount> BuildFloatingBlocks()
{
    std::array<FloatingBlock, kFloatingBlockCount> blocks{};
    XorShift32 random;
    random.state = kFloatingBlockSeed;
    const auto next = [&random] { return static_cast<float>(random.Next() & 0xFFFFu) / 65535.0f; };
    for (FloatingBlock& block : blocks) {
        // One number picks both the side and the place on it: 0.4 gives 0.22 and 0.8 gives 0.88.
        // The results lie in 0.02 to 0.27 or 0.73 to 0.98 of the width.
        const float side = next();
        // The blocks keep to the sides of the screen.
        block.xFraction = side < 0.5f ? side * 0.5f + 0.02f : (side - 0.5f) * 0.5f + 0.73f;
        block.phase = next();
        block.size = next() * 15.0f + 7.0f;
        // Between 0.01 and 0.026 cycles per second, so a full rise takes from about 38 to 100
        // seconds.
        block.speed = next() * 0.016f + 0.01f;
        // The remainder keeps the kind a valid index into kBlockKinds: a draw of 0.5 gives 500,
        // and 500 % 6 is kind 2.
        block.kind = static_cast<std::uint8_t>(static_cast<int>(next() * 1000.0f) % kBlockKindCount);
    }
    return blocks;
}

const std::array<FloatingBlock, kFloatingBlockCount>& FloatingBlocks()
{
    static const std::array<FloatingBlock, kFloatingBlockCount> blocks = BuildFloatingBlocks();
    return blocks;
}

// Replaces whatever alpha the colour had; only the low byte of the new alpha counts. 0x5CC4FF with
// 220 becomes 0xDC5CC4FF.
std::uint32_t WithAlpha(std::uint32_t color, std::uint32_t alpha)
{
    return (color & 0x00FFFFFFu) | (alpha & 255u) << 24;
}

// In UTF-8 the second and later bytes of a character have the form 10xxxxxx, that is 0x80 to 0xBF.
bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

}  // namespace

std::string FitTextToWidth(const UiBatch& batch, const char* text, float maxWidth, float scale)
{
    // Translation comes before measuring, because the translated text is what has to fit. A null
    // text is treated as empty.
    std::string fitted = TranslateString(text == nullptr ? "" : text);
    if (batch.MeasureText(fitted.c_str(), scale) <= maxWidth) {
        return fitted;
    }
    while (true) {
        // One pass removes one whole character: first its continuation bytes, then the lead byte.
        // An "á" at the end, bytes C3 A1, loses A1 here and C3 below, so no half character is ever
        // measured or returned.
        while (!fitted.empty() && IsContinuation(fitted.back())) {
            fitted.pop_back();
        }
        if (!fitted.empty()) {
            fitted.pop_back();
        }
        // Dropping the spaces puts the dots right after a word: "Nuevo mundo" can end as
        // "Nuevo..." but not as "Nuevo ...".
        while (!fitted.empty() && fitted.back() == ' ') {
            fitted.pop_back();
        }
        const std::string candidate = fitted + kEllipsis;
        if (batch.MeasureText(candidate.c_str(), scale) <= maxWidth) {
            return candidate;
        }
        // This ends the loop when not even the dots fit, as with a negative maxWidth; the result
        // is then wider than asked.
        if (fitted.empty()) {
            return kEllipsis;
        }
    }
}

bool CheckFrontEndReady(std::string& message)
{
    message.clear();
    return true;
}

// Builds a panel with notched corners from three bands: a top and a bottom strip inset by c, and a
// full-width gradient body between them. The c by c corner squares stay unfilled. Each guard skips
// a piece whose width or height would be zero or negative.
void UiBatch::DrawPanel(float x, float y, float w, float h)
{
    // The notch is 6 units, or a quarter of the shorter side on small panels: a 16 by 40 panel
    // gets 4.
    const float c = std::min(6.0f, std::min(w, h) * 0.25f);
    if (w - 2.0f * c > 0.0f && c > 0.0f) {
        FillRect(x + c, y, w - 2.0f * c, c, kPanelTop);
    }
    if (w > 0.0f && h - 2.0f * c > 0.0f) {
        AddGradientRect(x, y + c, w, h - 2.0f * c, kPanelTop, kPanelBottom);
    }
    if (w - 2.0f * c > 0.0f && c > 0.0f) {
        FillRect(x + c, y + h - c, w - 2.0f * c, c, kPanelBottom);
    }
    if (w - 2.0f * c > 0.0f) {
        FillRect(x + c, y, w - 2.0f * c, 1.0f, kPanelTopEdge);
        FillRect(x + c, y + h - 1.0f, w - 2.0f * c, 1.0f, kPanelEdge);
    }
    if (h - 2.0f * c > 0.0f) {
        FillRect(x, y + c, 1.0f, h - 2.0f * c, kPanelEdge);
        FillRect(x + w - 1.0f, y + c, 1.0f, h - 2.0f * c, kPanelEdge);
    }
    // Each notch is traced by one horizontal and one vertical line that meet at its inner corner,
    // joining the straight edges drawn above. With c at 6 each line is 5 long; with c at 1 or less
    // there is nothing to trace.
    const float piece = c - 1.0f;
    if (piece > 0.0f) {
        FillRect(x + 1.0f, y + c - 1.0f, piece, 1.0f, kPanelEdge);
        FillRect(x + w - c, y + c - 1.0f, piece, 1.0f, kPanelEdge);
        FillRect(x + 1.0f, y + h - c, piece, 1.0f, kPanelEdge);
        FillRect(x + w - c, y + h - c, piece, 1.0f, kPanelEdge);
        FillRect(x + c - 1.0f, y + 1.0f, 1.0f, piece, kPanelEdge);
        FillRect(x + w - c, y + 1.0f, 1.0f, piece, kPanelEdge);
        FillRect(x + c - 1.0f, y + h - c, 1.0f, piece, kPanelEdge);
        FillRect(x + w - c, y + h - c, 1.0f, piece, kPanelEdge);
    }
}

void UiBatch::DrawMenuChrome(float width, float height)
{
    // The shades cover the top 42 and the bottom 38 percent of the height, leaving the middle
    // fifth undarkened.
    if (width > 0.0f && height * 0.42f > 0.0f) {
        AddGradientRect(0.0f, 0.0f, width, height * 0.42f, kShadeTop, kShadeClear);
    }
    if (width > 0.0f && height * 0.38f > 0.0f) {
        AddGradientRect(0.0f, height * 0.62f, width, height * 0.38f, kShadeClear, kShadeBottom);
    }
    const float t = BackdropClock().elapsedSeconds;
    for (const FloatingBlock& block : FloatingBlocks()) {
        // Progress of the rise, from 0 at the bottom to just under 1 at the top; the phase spreads
        // the blocks along the way.
        const float h = std::fmod(t * block.speed + block.phase, 1.0f);
        // A block is two sizes tall, so it starts and ends wholly out of view and the jump back to
        // the bottom is not seen. With size 10 and height 720, y runs from 740 to -20.
        const float y = (2.0f * block.size + height) - (4.0f * block.size + height) * h;
        const float x = std::sin(block.phase * 6.28f + t * 0.4f) * 10.0f + width * block.xFraction;
        // Fades in over the first sixth of the rise and out over the last: at h = 0.1 the factor
        // is 0.6.
        const float fade = std::min(1.0f, std::min(h, 1.0f - h) * 6.0f);
        // Larger blocks are more opaque. Size 22 at full fade gives 150, size 11 at fade 0.6 gives
        // 73; the range of 40 to 150 fits the alpha byte.
        const auto alpha =
            static_cast<std::uint32_t>(static_cast<int>(block.size / kLargestBlockSize * fade * 110.0f + 40.0f));
        const IsoBlockColors& kind = kBlockKinds[block.kind];
        IsoBlockColors colors;
        colors.top = WithAlpha(kind.top, alpha);
        colors.left = WithAlpha(kind.left, alpha);
        colors.right = WithAlpha(kind.right, alpha);
        // Zero means no overhang. Giving it an alpha would make it nonzero, and DrawIsoBlock would
        // then draw a black band.
        colors.overhang = kind.overhang != 0 ? WithAlpha(kind.overhang, alpha) : 0;
        DrawIsoBlock(x, y, block.size, colors, block.size < 12.0f ? 1.0f : 2.0f);
    }
}

// Draws a cube as vertical strips, in pairs working outwards from the centre line. The figure is
// two sizes tall and 0.866 sizes wide on each side; a smaller step gives smoother slanted edges
// for more rectangles.
void UiBatch::DrawIsoBlock(float centreX, float topY, float size, const IsoBlockColors& colors, float step)
{
    // Written as a negation so that a NaN step returns here too.
    if (!(step > 0.0f)) {
        return;  // strips of no width would never cover the block
    }
    const float e = size;
    const float d = step;
    const float overhang = colors.overhang != 0 ? e * 0.22f : 0.0f;
    const float halfWidth = e * 0.866f;
    // Rounded up so the last strip reaches the edge: size 20 with step 2 has a half width of 17.32
    // and takes 9 strips on each side. A size of zero or less takes none.
    const int strips = static_cast<int>(std::ceil(halfWidth / d));
    for (int i = 0; i < strips; ++i) {
        // How far the top face's edge has moved in at the middle of this strip. For size 20 and
        // step 2 it grows from about 0.6 beside the centre to 9.8 at the rim, where the top face
        // has almost no height left.
        const float t = (static_cast<float>(i) + 0.5f) * d / halfWidth * e * 0.5f;
        const float lefts[2] = {centreX - static_cast<float>(i + 1) * d, centreX + static_cast<float>(i) * d};
        const std::uint32_t sides[2] = {colors.left, colors.right};
        for (int s = 0; s < 2; ++s) {
            const float sx = lefts[s];
            if (e - 2.0f * t > 0.0f) {
                FillRect(sx, topY + t, d, e - 2.0f * t, colors.top);
            }
            if (e > 0.0f) {
                // The side starts exactly where the top face ends, since t + (e - 2t) = e - t.
                // Translucent blocks therefore show no seam or double blend there.
                FillRect(sx, topY + e - t, d, e, sides[s]);
            }
            if (overhang > 0.0f) {
                // Drawn after the side, because it lies over the side's upper part.
                FillRect(sx, topY + e - t, d, overhang, colors.overhang);
            }
        }
    }
}

float UiBatch::DrawBigTitle(const GlyphAtlas& atlas, float width, float y, const char* title, float pixelSize,
                            const char* subtitle)
{
    const float titleWidth = MeasureBitmapText(atlas, title, pixelSize);
    const float titleHeight = 16.0f * pixelSize;
    const float x0 = (width - titleWidth) * 0.5f;

    // Two grass blocks bob on either side of the title.
    const float t = BackdropClock().elapsedSeconds;
    // A block stands 2 * 0.42 = 0.84 of the title's height, and blockTop centres it on the title.
    // For a title 80 high the block size is 33.6 and the block begins 6.4 below y.
    const float blockSize = titleHeight * 0.42f;
    const float step = pixelSize < 4.0f ? 1.0f : 2.0f;
    // The two blocks take this with opposite signs, so one sinks while the other rises.
    const float bob = std::sin(t * 1.6f) * pixelSize * 0.8f;
    const float blockTop = y + (titleHeight - 2.0f * blockSize) * 0.5f;
    DrawIsoBlock(x0 - 1.6f * blockSize, blockTop + bob, blockSize, kBlockKinds[0], step);
    DrawIsoBlock(x0 + titleWidth + 1.6f * blockSize, blockTop - bob, blockSize, kBlockKinds[0], step);

    DrawBitmapText(atlas, x0, y, title, pixelSize, kTitleTop, kTitleBottom, kTitleShadow);

    // From here v is the running y position; without a subtitle the ornament moves up into its
    // place.
    float v = y + titleHeight + pixelSize;
    if (subtitle != nullptr) {
        v += 10.0f;
        DrawTextShadowed((width - MeasureText(subtitle, 1.0f)) * 0.5f, v, subtitle, kSubtitleColor, 1.0f);
        v += lineHeight + 2.0f;
    }
    v += 8.0f;
    // Each half of the ornament is 32 pieces long and spans 30 percent of the width, at most 260
    // units.
    const float s = std::min(260.0f, width * 0.3f) / 32.0f;
    for (int i = 0; i < 32; ++i) {
        const auto alpha = static_cast<std::uint32_t>((1.0f - static_cast<float>(i) / 32.0f) * 220.0f);
        const std::uint32_t color = WithAlpha(kOrnamentColor, alpha);
        // Pieces are half a unit wider than their spacing, so neighbours overlap and leave no gaps
        // at fractional positions. Alpha falls from 220 at the centre to 6 at the tips.
        FillRect(width / 2.0f + static_cast<float>(i) * s, v - 1.0f, s + 0.5f, 2.0f, color);
        FillRect(width / 2.0f - static_cast<float>(i) * s - s, v - 1.0f, s + 0.5f, 2.0f, color);
    }
    // Drawn last to cover the point where both halves meet; the returned y lies one unit below it.
    FillRect(width / 2.0f - 3.0f, v - 3.0f, 6.0f, 6.0f, kGemColor);
    return v + 4.0f;
}

// Returns the bar's top edge even when the width is not positive and nothing is drawn, so a layout
// can rely on it.
float UiBatch::DrawFooterBar(float width, float height, const char* hint)
{
    const float lineAdvance = LineAdvance(1.0f);
    const float barHeight = lineAdvance + 30.0f;
    const float top = height - barHeight;
    if (width > 0.0f) {
        AddGradientRect(0.0f, top, width, barHeight, kFooterTop, kFooterBottom);
        FillRect(0.0f, top, width, 1.0f, kFooterLine);
        if (hint != nullptr) {
            const std::string shown = FitTextToWidth(*this, hint, width - 32.0f, 1.0f);
            DrawTextShadowed(16.0f, top + (barHeight - lineAdvance) * 0.5f, shown.c_str(), kFooterHintColor, 1.0f);
        }
    }
    return top;
}

void UiBatch::DrawNoticeBadge(float width, float y, const char* text)
{
    const float lineAdvance = LineAdvance(1.0f);
    // Taking 64 off the width and adding 32 of padding leaves at least 16 units free on either
    // side whenever the text fits.
    const std::string shown = FitTextToWidth(*this, text, width - 64.0f, 1.0f);
    const float badgeWidth = MeasureText(shown.c_str(), 1.0f) + 32.0f;
    const float badgeHeight = lineAdvance + 14.0f;
    const float x = (width - badgeWidth) * 0.5f;
    FillRect(x, y, badgeWidth, badgeHeight, kBadgeFill);
    DrawRectOutline(x, y, badgeWidth, badgeHeight, 1.0f, kBadgeOutline);
    DrawTextShadowed(x + 16.0f, y + 7.0f, shown.c_str(), kBadgeText, 1.0f);
}

// Has to be drawn after DrawFooterBar, whose gradient would otherwise be laid over the chip.
void UiBatch::DrawFooterChip(float width, float height, const char* text, std::uint32_t color)
{
    const float lineAdvance = LineAdvance(1.0f);
    // Keeps the chip in the right half: at width 1280 the text gets at most 592, the chip 616, and
    // its left edge is then at 652.
    const std::string shown = FitTextToWidth(*this, text, width * 0.5f - 48.0f, 1.0f);
    const float chipWidth = MeasureText(shown.c_str(), 1.0f) + 24.0f;
    const float chipHeight = lineAdvance + 12.0f;
    const float x = width - chipWidth - 12.0f;
    // The bar is lineAdvance + 30 high and the chip lineAdvance + 12, which leaves 9 above and
    // below; 30 - 9 = 21. Changing either height means changing this number.
    const float y = height - lineAdvance - 21.0f;  // centred in the footer bar
    FillRect(x, y, chipWidth, chipHeight, kChipFill);
    DrawRectOutline(x, y, chipWidth, chipHeight, 1.0f, WithAlpha(color, kChipOutlineAlpha));
    DrawTextShadowed(x + 12.0f, y + 6.0f, shown.c_str(), color, 1.0f);
}
