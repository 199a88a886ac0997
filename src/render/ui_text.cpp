/*
 * Turns UI strings into quads and filled rectangles, and measures them by the same steps. Each
 * draw or measure call translates its text, then walks the bytes with one of two decoders, one
 * code point at a time. The small font samples cells of the atlas texture and honours line feeds;
 * the large font reads the atlas bitmap on the CPU and paints runs of ink. A measure and its draw
 * must share decoder and advance, otherwise centred or wrapped text no longer fits its computed
 * width.
 */
#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/translation.h"
#include "render/glyph_atlas.h"
#include "render/ui_batch.h"

// Text layout of the UI batch: the small font from the atlas cells and the
// large pixel font made from the atlas bitmap. Every text is translated first.

namespace {

constexpr char32_t kLineFeed = 10;
constexpr char32_t kSpace = 32;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kQuestionMark = '?';
constexpr float kCellTexels = static_cast<float>(kGlyphCellSize);
constexpr float kAtlasTexels = static_cast<float>(kGlyphAtlasSize);
// Atlas bytes from this value up count as solid ink and lower ones as nothing, so the large font
// has hard pixel edges.
constexpr int kBitmapInkThreshold = 128;

// Bytes of the form 10xxxxxx, which UTF-8 uses only after a lead byte.
bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0u) == 0x80u;
}

// Decodes the code point at `at` and moves past it. A bad lead byte or a cut
// sequence gives U+FFFD and consumes one byte; overlong forms pass.
char32_t DecodeNext(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80u) {
        ++at;
        return lead;
    }
    int following = 0;
    char32_t value = 0;
    if ((lead & 0xE0u) == 0xC0u) {
        following = 1;
        value = lead & 0x1Fu;
    } else if ((lead & 0xF0u) == 0xE0u) {
        following = 2;
        value = lead & 0x0Fu;
    } else if ((lead & 0xF8u) == 0xF0u) {
        following = 3;
        value = lead & 0x07u;
    } else {
        ++at;
        return kReplacement;
    }
    for (int i = 1; i <= following; ++i) {
        // The bounds test must come first, since the sequence may be cut at the end of the text.
        // Only the lead byte is consumed on failure, so a continuation byte left behind is decoded
        // next and gives its own U+FFFD: E2 82 at the end yields two.
        if (at + i >= text.size() || !IsContinuation(static_cast<unsigned char>(text[at + i]))) {
            ++at;
            return kReplacement;
        }
        // Each continuation byte adds six low bits. For E2 82 AC the value goes 2, then 2 * 64 + 2
        // = 130, then 130 * 64 + 44 = 8364, which is U+20AC.
        value = (value << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
    }
    at += static_cast<std::size_t>(following) + 1;
    return value;
}

// The large font's simpler decoding: two-byte sequences only; any other byte
// of 0x80 or above takes its continuation bytes with it and stands for '?'.
char32_t DecodeNextForBitmap(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80u) {
        ++at;
        return lead;
    }
    if ((lead & 0xE0u) == 0xC0u && at + 1 < text.size() && IsContinuation(static_cast<unsigned char>(text[at + 1]))) {
        const char32_t value = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[at + 1]) & 0x3Fu);
        at += 2;
        return value;
    }
    // Swallowing the continuation bytes makes E2 82 AC a single '?' rather than three, so one
    // unsupported character takes one advance.
    ++at;
    while (at < text.size() && IsContinuation(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    return kQuestionMark;
}

// A negative cell means the atlas has no glyph for the code point. The result can be used as a
// cell index without another check.
int CellOrQuestionMark(char32_t codePoint)
{
    const int cell = GlyphCellOf(codePoint);
    return cell < 0 ? kQuestionMarkCell : cell;
}

// A null translation becomes an empty view, so the loops of the callers simply do not run. The
// view borrows the translated characters and copies nothing.
std::string_view Translated(const char* text)
{
    const char* translated = TranslateText(text);
    return translated == nullptr ? std::string_view{} : std::string_view(translated, std::strlen(translated));
}

// Blends each of the four bytes separately, alpha included, so the byte order of the colour does
// not matter. A channel going from 0 to 200 gives 100 at row 4 of 8; adding 0.5 rounds to nearest.
// `rows` must not be zero.
std::uint32_t WithChannelsBlended(std::uint32_t top, std::uint32_t bottom, int row, int rows)
{
    std::uint32_t color = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float t = static_cast<float>((top >> shift) & 255u);
        const float b = static_cast<float>((bottom >> shift) & 255u);
        const auto channel = static_cast<std::uint32_t>((b - t) * static_cast<float>(row) / static_cast<float>(rows) +
                                                        t + 0.5f);
        color |= (channel & 255u) << shift;
    }
    return color;
}

}  // namespace

void UiBatch::DrawText(float x, float y, const char* text, std::uint32_t color, float scale)
{
    if (!atlasReady || text == nullptr) {
        return;
    }
    const std::string_view shown = Translated(text);
    const float size = kCellTexels * scale;
    float penX = x;
    float penY = y;
    std::size_t at = 0;
    while (at < shown.size()) {
        const char32_t codePoint = DecodeNext(shown, at);
        if (codePoint == kLineFeed) {
            // A line feed returns to the starting x, not to 0, and draws nothing.
            penX = x;
            penY += LineAdvance(scale);
            continue;
        }
        // A space skips the quad but still moves the pen below.
        if (codePoint != kSpace) {
            const int cell = CellOrQuestionMark(codePoint);
            const float column = static_cast<float>(cell % kGlyphCellsPerRow) * kCellTexels;
            const float row = static_cast<float>(cell / kGlyphCellsPerRow) * kCellTexels;
            // The sampled rectangle starts half a texel inside the cell, on a texel centre, so
            // filtering does not pull in the neighbouring glyph.
            AddQuad(penX, penY, size, size, (column + 0.5f) / kAtlasTexels, (row + 0.5f) / kAtlasTexels,
                    (column + 15.5f) / kAtlasTexels, (row + 15.5f) / kAtlasTexels, color);
        }
        penX += scale * glyphAdvance;
    }
}

void UiBatch::DrawTextShadowed(float x, float y, const char* text, std::uint32_t color, float scale)
{
    // The shadow goes first so that the text lands on top of it. Its offset is one unit whatever
    // the scale.
    DrawText(x + 1.0f, y + 1.0f, text, kTextShadowColor, scale);
    DrawText(x, y, text, color, scale);
}

// Gives the width of the widest line, spaces included. "ab", a line feed and "abc" measure three
// advances.
float UiBatch::MeasureText(const char* text, float scale) const
{
    if (text == nullptr) {
        return 0.0f;
    }
    const std::string_view shown = Translated(text);
    float widest = 0.0f;
    float line = 0.0f;
    std::size_t at = 0;
    while (at < shown.size()) {
        if (DecodeNext(shown, at) == kLineFeed) {
            widest = std::max(widest, line);
            line = 0.0f;
        } else {
            line += scale * glyphAdvance;
        }
    }
    // The last line has no line feed to close it, so it is compared here.
    return std::max(widest, line);
}

float UiBatch::MeasureBitmapText(const GlyphAtlas& atlas, const char* text, float pixelSize) const
{
    if (text == nullptr) {
        return 0.0f;
    }
    const std::string_view shown = Translated(text);
    // Counts decoded characters, not bytes, because every one of them moves the pen of
    // DrawBitmapText by the same advance.
    std::size_t count = 0;
    std::size_t at = 0;
    while (at < shown.size()) {
        DecodeNextForBitmap(shown, at);
        ++count;
    }
    return static_cast<float>(count) * static_cast<float>(atlas.glyphAdvance) * pixelSize;
}

void UiBatch::DrawBitmapText(const GlyphAtlas& atlas, float x, float y, const char* text, float pixelSize,
                             std::uint32_t topColor, std::uint32_t bottomColor, std::uint32_t shadowColor)
{
    if (!atlas.ready || text == nullptr) {
        return;
    }
    const std::string_view shown = Translated(text);
    // Without the cap a line height above the cell size would read rows of the cell below.
    const int rows = std::min<int>(atlas.lineHeight, kGlyphCellSize);
    const float advance = static_cast<float>(atlas.glyphAdvance) * pixelSize;
    // The whole shadow is drawn before the first letter, so the shadow of one letter never covers
    // the letter before it.
    for (int pass = 0; pass < 2; ++pass) {
        const bool shadow = pass == 0;
        const float offset = shadow ? pixelSize : 0.0f;
        float penX = x;
        std::size_t at = 0;
        while (at < shown.size()) {
            const int cell = CellOrQuestionMark(DecodeNextForBitmap(shown, at));
            const int cellX = kGlyphCellSize * (cell % kGlyphCellsPerRow);
            const int cellY = kGlyphCellSize * (cell / kGlyphCellsPerRow);
            for (int j = 0; j < rows; ++j) {
                const std::uint8_t* row = atlas.pixels.data() + static_cast<std::size_t>(cellY + j) * kGlyphAtlasSize + cellX;
                // Row 0 has exactly the top colour. The last row stops one step short of the
                // bottom colour: with a line height of 8, row 7 is blended 7/8 of the way.
                const std::uint32_t color =
                    shadow ? shadowColor : WithChannelsBlended(topColor, bottomColor, j, atlas.lineHeight);
                int column = 0;
                while (column < kGlyphCellSize) {
                    if (row[column] < kBitmapInkThreshold) {
                        ++column;
                        continue;
                    }
                    const int runStart = column;
                    // Neighbouring ink pixels become one rectangle, which keeps the batch small:
                    // ink in columns 3 to 6 is one rectangle four pixels wide.
                    while (column < kGlyphCellSize && row[column] >= kBitmapInkThreshold) {
                        ++column;
                    }
                    FillRect(penX + offset + static_cast<float>(runStart) * pixelSize,
                             y + offset + static_cast<float>(j) * pixelSize,
                             static_cast<float>(column - runStart) * pixelSize, pixelSize, color);
                }
            }
            penX += advance;
        }
    }
}
