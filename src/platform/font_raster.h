// The interface font: the fixed-pitch face the system's font configuration
// names "monospace", rasterised with antialiasing as white-on-black coverage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// A font file and the face inside it (collections hold several).
struct FontFaceFile {
    std::string path;  // empty when nothing was found
    int index = 0;
};

// One face opened at one character height; only this layer sees inside it.
struct FixedFont;
struct FixedFontCloser {
    void operator()(FixedFont* font) const;
};
using FixedFontHandle = std::unique_ptr<FixedFont, FixedFontCloser>;

// Whole-pixel metrics of an opened face.
struct FixedFontMetrics {
    int averageCharWidth = 0;  // the face's average character width
    int height = 0;            // ascent plus descent
    int ascent = 0;            // from the top of the character cell to the baseline
};

// The file of the face the font configuration chooses for "monospace"; an
// empty path when there is no font configuration or no face at all.
FontFaceFile FindMonospaceFontFile();

// Opens a face with a character (em) height in pixels; null when the file
// cannot be read as a font or the size cannot be set.
FixedFontHandle OpenFixedFont(const FontFaceFile& file, int characterHeightPixels);

FixedFontMetrics MeasureFixedFont(const FixedFont& font);

// Draws one character with its character cell's top-left corner at the top-left
// of a cellSize x cellSize block of one-byte coverage (0 background, 255 full
// ink) that starts at `cell` with rows `rowStride` bytes apart. Ink outside the
// block is cut. A character the face lacks draws the face's missing-glyph
// shape. False when the glyph cannot be rendered.
bool DrawGlyphIntoCell(FixedFont& font, char32_t codePoint, std::uint8_t* cell, int cellSize, std::size_t rowStride);

}  // namespace platform
