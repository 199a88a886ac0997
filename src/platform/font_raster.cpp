/*
 * Finds the system's monospace face through Fontconfig, opens it with FreeType at one pixel height
 * and renders single characters as 8-bit coverage into square cells that the caller supplies. The
 * path and index from the search feed the opening step, which computes the metrics once and keeps
 * them with the face. Drawing later reads the stored ascent to put every glyph on the same
 * baseline. Each handle owns its own FreeType library and face, and drawing overwrites the face's
 * single glyph slot, so calls on one handle must not overlap.
 */
#include "platform/font_raster.h"

#include <algorithm>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

namespace platform {

struct FixedFont {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FixedFontMetrics metrics;
};

namespace {

// FreeType's 26.6 fixed-point pixels to whole pixels, rounded.
int RoundedPixels(FT_Pos value)
{
    // Adding 32, half of 64, turns the flooring shift into rounding to nearest: 90 (1.41 pixels)
    // gives 122 >> 6 = 1, and 100 (1.56 pixels) gives 132 >> 6 = 2.
    return static_cast<int>((value + 32) >> 6);
}

// Pixels of a length in font units at the face's current size, rounded.
int ScaledPixels(FT_Long fontUnits, FT_Fixed scale)
{
    // The scale is a 16.16 factor from font units to 26.6 pixels. With 2048 units per em at 16
    // pixels it is 32768 (one half), so 1900 units become 950, which rounds to 15 pixels.
    return RoundedPixels(FT_MulFix(fontUnits, scale));
}

// The character cell as the system's text layout sees it: the face's own
// Windows ascent and descent when it declares them, else its typographic
// ones; the average width it declares, else the advance of a lower-case x.
FixedFontMetrics ComputeMetrics(FT_Face face)
{
    FixedFontMetrics metrics;
    const FT_Size_Metrics& size = face->size->metrics;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    int descent = 0;
    // A table with both values zero counts as not declaring them. The Windows descent is positive
    // below the baseline, so it needs no sign change.
    if (FT_IS_SCALABLE(face) && os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) {
        metrics.ascent = ScaledPixels(os2->usWinAscent, size.y_scale);
        descent = ScaledPixels(os2->usWinDescent, size.y_scale);
    } else if (FT_IS_SCALABLE(face)) {
        metrics.ascent = ScaledPixels(face->ascender, size.y_scale);
        // FreeType's descender is negative below the baseline; the sign is turned to get a
        // positive distance.
        descent = -ScaledPixels(face->descender, size.y_scale);
    } else {
        // A face with bitmaps only has no outline scale to apply; its size metrics are already in
        // 26.6 pixels.
        metrics.ascent = RoundedPixels(size.ascender);
        descent = -RoundedPixels(size.descender);
    }
    // The sum uses the rounded parts, so the height always equals the whole-pixel ascent plus
    // descent.
    metrics.height = metrics.ascent + descent;
    if (FT_IS_SCALABLE(face) && os2 != nullptr && os2->xAvgCharWidth > 0) {
        metrics.averageCharWidth = ScaledPixels(os2->xAvgCharWidth, size.x_scale);
    } else if (FT_Load_Char(face, 'x', FT_LOAD_DEFAULT) == 0) {
        metrics.averageCharWidth = RoundedPixels(face->glyph->advance.x);
    }
    return metrics;
}

}  // namespace

void FixedFontCloser::operator()(FixedFont* font) const
{
    if (font == nullptr) {
        return;
    }
    // The face goes before the library, because closing the library also frees its faces. The null
    // checks let a font that was only partly opened be closed too.
    if (font->face != nullptr) {
        FT_Done_Face(font->face);
    }
    if (font->library != nullptr) {
        FT_Done_FreeType(font->library);
    }
    delete font;
}

FontFaceFile FindMonospaceFontFile()
{
    FontFaceFile found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("monospace"));
    if (pattern == nullptr) {
        return found;
    }
    // Fontconfig expects the configuration's rules first and the defaults second, both before
    // matching.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) {
        return found;
    }
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
        // The string belongs to the match, so it is copied before the match is destroyed.
        found.path = reinterpret_cast<const char*>(file);
        int index = 0;
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) {
            found.index = index;
        }
    }
    FcPatternDestroy(match);
    return found;
}

FixedFontHandle OpenFixedFont(const FontFaceFile& file, int characterHeightPixels)
{
    if (file.path.empty() || characterHeightPixels <= 0) {
        return nullptr;
    }
    // The handle owns the font from here on, so every early return below releases what was opened
    // so far.
    FixedFontHandle font(new FixedFont);
    if (FT_Init_FreeType(&font->library) != 0) {
        font->library = nullptr;
        return nullptr;
    }
    if (FT_New_Face(font->library, file.path.c_str(), file.index, &font->face) != 0) {
        font->face = nullptr;
        return nullptr;
    }
    // A width of 0 means the same as the height.
    if (FT_Set_Pixel_Sizes(font->face, 0, static_cast<FT_UInt>(characterHeightPixels)) != 0) {
        return nullptr;
    }
    // The scales exist only once the size is set, so the metrics come after it.
    font->metrics = ComputeMetrics(font->face);
    return font;
}

FixedFontMetrics MeasureFixedFont(const FixedFont& font)
{
    return font.metrics;
}

bool DrawGlyphIntoCell(FixedFont& font, char32_t codePoint, std::uint8_t* cell, int cellSize, std::size_t rowStride)
{
    if (cell == nullptr || cellSize <= 0) {
        return false;
    }
    if (FT_Load_Char(font.face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) {
        return false;
    }
    const FT_GlyphSlot glyph = font.face->glyph;
    const FT_Bitmap& bitmap = glyph->bitmap;
    // A glyph without ink still counts as drawn; one with ink in another pixel format is refused.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return bitmap.rows == 0 || bitmap.width == 0;
    }
    const int ascent = font.metrics.ascent;
    const int left = glyph->bitmap_left;
    // bitmap_top counts up from the baseline: with an ascent of 12 and a bitmap_top of 9, the
    // bitmap starts at row 3 of the cell.
    const int top = ascent - glyph->bitmap_top;
    // At least two levels, so the division by levels - 1 below cannot be by zero.
    const int levels = std::max(2, static_cast<int>(bitmap.num_grays));
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const int y = top + static_cast<int>(row);
        if (y < 0 || y >= cellSize) {
            continue;
        }
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::uint8_t* target = cell + static_cast<std::size_t>(y) * rowStride;
        for (unsigned column = 0; column < bitmap.width; ++column) {
            const int x = left + static_cast<int>(column);
            if (x < 0 || x >= cellSize) {
                continue;
            }
            // Stretches the levels to 0..255: with 256 levels a value stays as it is, with 17
            // levels 8 becomes 8 * 255 / 16 = 127.
            const int coverage = source[column] * 255 / (levels - 1);
            // The stronger of old and new ink stays, so the caller must clear a cell before
            // reusing it for another character.
            target[x] = static_cast<std::uint8_t>(std::max<int>(target[x], std::min(coverage, 255)));
        }
    }
    return true;
}

}  // namespace platform
