/*
 * Turns a monospace font face into the interface's one-byte coverage texture and maps code points
 * to its cells. The builder looks up a face, opens it, draws each supported character through the
 * same mapping that GlyphCellOf gives to callers, then adds the white cell. Work happens in a
 * scratch atlas that replaces the caller's only at the end, with ready set.
 */
#include "render/glyph_atlas.h"

#include <algorithm>
#include <memory>

#include "platform/font_raster.h"

namespace {

constexpr char32_t kFirstAsciiCodePoint = 32;
constexpr char32_t kLastAsciiCodePoint = 126;
constexpr char32_t kFirstLatin1CodePoint = 160;
constexpr char32_t kLastLatin1CodePoint = 255;
// Closes the gap of 127-159: 160 lands in cell 95, right after 126 in cell 94, and 255 in cell
// 190, just before the extra cells.
constexpr int kLatin1CellOffset = 65;  // cell = code point - 65

// The cell must be in 0-255, as nothing is checked here. Cell 97 is column 1, row 6, so its first
// pixel is at 96 * 256 + 16 = 24592.
std::uint8_t* CellPixels(GlyphAtlas& atlas, int cell)
{
    const int x = kGlyphCellSize * (cell % kGlyphCellsPerRow);
    const int y = kGlyphCellSize * (cell / kGlyphCellsPerRow);
    return atlas.pixels.data() + static_cast<std::size_t>(y) * kGlyphAtlasSize + x;
}

void FillWhiteCell(GlyphAtlas& atlas)
{
    std::uint8_t* cell = CellPixels(atlas, kWhiteCell);
    for (int row = 0; row < kGlyphCellSize; ++row) {
        // Rows of one cell lie a whole atlas width apart; a single run of 256 bytes would spill
        // into the neighbouring cells.
        std::fill_n(cell + static_cast<std::size_t>(row) * kGlyphAtlasSize, kGlyphCellSize, std::uint8_t{255});
    }
}

}  // namespace

int GlyphCellOf(char32_t codePoint)
{
    if (codePoint >= kFirstAsciiCodePoint && codePoint <= kLastAsciiCodePoint) {
        return static_cast<int>(codePoint - kFirstAsciiCodePoint);
    }
    if (codePoint >= kFirstLatin1CodePoint && codePoint <= kLastLatin1CodePoint) {
        return static_cast<int>(codePoint) - kLatin1CellOffset;
    }
    // The position in the table decides the cell, so reordering it moves glyphs: U+2212 at index 1
    // gives 192.
    for (std::size_t i = 0; i < kExtraGlyphCodePoints.size(); ++i) {
        if (kExtraGlyphCodePoints[i] == codePoint) {
            return kFirstExtraCell + static_cast<int>(i);
        }
    }
    return -1;
}

GlyphMetrics GlyphMetricsFromFont(int averageCharWidth, int height)
{
    GlyphMetrics metrics;
    metrics.glyphAdvance = averageCharWidth < 1 ? kDefaultGlyphAdvance : averageCharWidth;
    // Only the height is capped: a 20 by 20 font gives advance 20 and line height 16.
    metrics.lineHeight = height < 1 ? kMaxGlyphLineHeight : std::min(height, kMaxGlyphLineHeight);
    return metrics;
}

bool BuildGlyphAtlasFromFont(GlyphAtlas& atlas, const std::string& fontPath, int faceIndex)
{
    atlas.ready = false;
    platform::FixedFontHandle font =
        platform::OpenFixedFont(platform::FontFaceFile{fontPath, faceIndex}, kInterfaceFontHeightPixels);
    if (!font) {
        return false;
    }
    // Rendered into a scratch copy so that a failure leaves the atlas as it was.
    auto rendered = std::make_unique<GlyphAtlas>();
    const platform::FixedFontMetrics fontMetrics = platform::MeasureFixedFont(*font);
    const GlyphMetrics metrics = GlyphMetricsFromFont(fontMetrics.averageCharWidth, fontMetrics.height);
    rendered->glyphAdvance = metrics.glyphAdvance;
    rendered->lineHeight = metrics.lineHeight;

    // Each character is drawn alone into its cell; one the face cannot render stays empty.
    const auto draw = [&](char32_t codePoint) {
        // GlyphCellOf cannot return -1 here, because the loops below pass only code points that it
        // maps.
        platform::DrawGlyphIntoCell(*font, codePoint, CellPixels(*rendered, GlyphCellOf(codePoint)), kGlyphCellSize,
                                    kGlyphAtlasSize);
    };
    for (char32_t c = kFirstAsciiCodePoint; c <= kLastAsciiCodePoint; ++c) {
        draw(c);
    }
    for (char32_t c = kFirstLatin1CodePoint; c <= kLastLatin1CodePoint; ++c) {
        draw(c);
    }
    for (char32_t c : kExtraGlyphCodePoints) {
        draw(c);
    }
    FillWhiteCell(*rendered);
    rendered->ready = true;
    atlas = *rendered;
    return true;
}

bool BuildGlyphAtlas(GlyphAtlas& atlas)
{
    const platform::FontFaceFile face = platform::FindMonospaceFontFile();
    if (face.path.empty()) {
        atlas.ready = false;
        return false;
    }
    return BuildGlyphAtlasFromFont(atlas, face.path, face.index);
}
