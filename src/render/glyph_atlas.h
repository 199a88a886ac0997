#pragma once

#include <array>
#include <cstdint>
#include <string>

// The single font texture of the interface: 16 x 16 cells of 16 x 16 one-byte
// coverage pixels. Cells 0-94 hold code points 32-126, cells 95-190 hold
// 160-255, cells 191-208 the extra punctuation, arrows and letters below, and
// cell 255 is solid white for drawing solid shapes.

inline constexpr int kGlyphAtlasSize = 256;  // pixels on each side
inline constexpr int kGlyphCellSize = 16;    // pixels on each side of a cell
inline constexpr int kGlyphCellsPerRow = kGlyphAtlasSize / kGlyphCellSize;
inline constexpr int kQuestionMarkCell = 31;
inline constexpr int kWhiteCell = 255;
inline constexpr int kFirstExtraCell = 191;
inline constexpr int kDefaultGlyphAdvance = 8;  // pixels
inline constexpr int kMaxGlyphLineHeight = 16;  // pixels
inline constexpr int kInterfaceFontHeightPixels = 12;

// The extra code points in cell order from cell 191.
inline constexpr std::array<char32_t, 18> kExtraGlyphCodePoints = {
    U'\u2026', U'\u2212', U'\u2190', U'\u2191', U'\u2192', U'\u2193', U'\u2013', U'\u2014', U'\u2018',
    U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u20AC', U'\u014D', U'\u016B', U'\u2264', U'\u2265',
};

struct GlyphAtlas {
    std::array<std::uint8_t, kGlyphAtlasSize * kGlyphAtlasSize> pixels{};  // rows top-down
    std::int32_t glyphAdvance = kDefaultGlyphAdvance;
    std::int32_t lineHeight = kMaxGlyphLineHeight;
    bool ready = false;  // set only when rendering succeeded
};

struct GlyphMetrics {
    std::int32_t glyphAdvance = kDefaultGlyphAdvance;
    std::int32_t lineHeight = kMaxGlyphLineHeight;
};

// The cell of a code point, or -1 when it has none.
int GlyphCellOf(char32_t codePoint);

// The atlas metrics from a font's average character width and height: 8 when
// the width is below 1; 16 when the height is below 1, and never above 16.
GlyphMetrics GlyphMetricsFromFont(int averageCharWidth, int height);

// Renders the atlas from the system's monospace face. On failure the atlas
// keeps its defaults (no ink, advance 8, line height 16, not ready).
bool BuildGlyphAtlas(GlyphAtlas& atlas);
// The same from a given font file; the monospace choice is made by the caller.
bool BuildGlyphAtlasFromFont(GlyphAtlas& atlas, const std::string& fontPath, int faceIndex = 0);
