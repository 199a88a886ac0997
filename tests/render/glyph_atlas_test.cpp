/*
 * Renders a font into the glyph atlas and checks the cell mapping, the metrics, the inked pixels
 * and the result of a failed build. The tests that look at pixels share one atlas, built on first
 * use by SystemAtlas, and assert that it is ready before reading it. GlyphCellOf leads from a
 * character to its cell, and the pixel helpers lead from the cell to its square in the image. The
 * failure test uses atlases of its own, so the shared one stays unchanged.
 */
#include "render/glyph_atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "support/temp_folder.h"

namespace {

// The atlas rendered once from the system's monospace face.
const GlyphAtlas& SystemAtlas()
{
    // Building happens once per process. The result of the build is not checked here, so callers
    // must look at ready, which tells whether there are glyphs to examine.
    static const std::unique_ptr<GlyphAtlas> atlas = [] {
        auto built = std::make_unique<GlyphAtlas>();
        BuildGlyphAtlas(*built);
        return built;
    }();
    return *atlas;
}

std::uint8_t PixelAt(const GlyphAtlas& atlas, int x, int y)
{
    // Pixels are one byte each, stored row after row from the top.
    return atlas.pixels[static_cast<std::size_t>(y) * kGlyphAtlasSize + x];
}

int InkedPixels(const GlyphAtlas& atlas, int cell)
{
    int inked = 0;
    // Cells fill the image row by row. With sixteen to a row, cell 33 (the letter A) sits in
    // column 1 of row 2.
    const int x0 = kGlyphCellSize * (cell % kGlyphCellsPerRow);
    const int y0 = kGlyphCellSize * (cell / kGlyphCellsPerRow);
    for (int y = 0; y < kGlyphCellSize; ++y) {
        for (int x = 0; x < kGlyphCellSize; ++x) {
            // Even the faintest antialiased pixel counts, which makes the checks for empty cells
            // strict.
            inked += PixelAt(atlas, x0 + x, y0 + y) > 0 ? 1 : 0;
        }
    }
    return inked;
}

bool CellsEqual(const GlyphAtlas& atlas, int a, int b)
{
    for (int y = 0; y < kGlyphCellSize; ++y) {
        for (int x = 0; x < kGlyphCellSize; ++x) {
            if (PixelAt(atlas, kGlyphCellSize * (a % 16) + x, kGlyphCellSize * (a / 16) + y) !=
                PixelAt(atlas, kGlyphCellSize * (b % 16) + x, kGlyphCellSize * (b / 16) + y)) {
                return false;
            }
        }
    }
    return true;
}

void ExpectUntouchedDefaults(const GlyphAtlas& atlas)
{
    EXPECT_FALSE(atlas.ready);
    EXPECT_EQ(atlas.glyphAdvance, 8);
    EXPECT_EQ(atlas.lineHeight, 16);
    EXPECT_TRUE(std::all_of(atlas.pixels.begin(), atlas.pixels.end(), [](std::uint8_t p) { return p == 0; }));
}

TEST(GlyphAtlas, CodePointsMapToTheirCells)
{
    // Printable ASCII maps to the code minus 32, so A is 65 - 32 = 33. The codes 0x7F to 0x9F have
    // no cell, and Latin-1 closes that gap by subtracting 65: é is 233 - 65 = 168. Selected
    // symbols follow from 191 on, and a character without a cell gives -1.
    const struct {
        char32_t codePoint;
        int cell;
    } cases[] = {
        {U' ', 0},      {U'?', 31},     {U'A', 33},     {U'~', 94},     {0x7F, -1},     {0x80, -1},
        {0x9F, -1},     {0xA0, 95},     {U'¡', 96},     {U'é', 168},    {U'ÿ', 190},    {U'\u2026', 191},
        {U'\u2212', 192}, {U'\u20AC', 204}, {U'\u2265', 208}, {U'\t', -1},  {0xFFFD, -1},   {0x1F600, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GlyphCellOf(c.codePoint), c.cell) << "U+" << std::hex << static_cast<std::uint32_t>(c.codePoint);
    }
}

TEST(GlyphAtlas, FontMetricsFollowTheLimits)
{
    // A width of zero or less falls back to 8. The height is capped at 16, so 19 becomes 16, and a
    // height of 0 also gives 16.
    const struct {
        int averageWidth;
        int height;
        std::int32_t advance;
        std::int32_t lineHeight;
    } cases[] = {
        {7, 14, 7, 14}, {0, 14, 8, 14}, {-2, 14, 8, 14}, {7, 19, 7, 16}, {7, 16, 7, 16}, {7, 0, 7, 16}, {1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        const GlyphMetrics metrics = GlyphMetricsFromFont(c.averageWidth, c.height);
        EXPECT_EQ(metrics.glyphAdvance, c.advance) << c.averageWidth << " x " << c.height;
        EXPECT_EQ(metrics.lineHeight, c.lineHeight) << c.averageWidth << " x " << c.height;
    }
}

TEST(GlyphAtlas, SystemFaceFillsTheLayoutWithAWhiteCell)
{
    const GlyphAtlas& atlas = SystemAtlas();
    ASSERT_TRUE(atlas.ready) << "no monospace face could be rendered";
    EXPECT_EQ(PixelAt(atlas, 248, 248), 255);
    EXPECT_EQ(InkedPixels(atlas, kWhiteCell), kGlyphCellSize * kGlyphCellSize);
    for (int y = 240; y < 256; ++y) {
        for (int x = 240; x < 256; ++x) {
            // InkedPixels accepts a faint grey, so this loop demands full white across the whole
            // last cell.
            ASSERT_EQ(PixelAt(atlas, x, y), 255) << x << ", " << y;
        }
    }
    // A 12-pixel fixed-pitch face: narrower than its height, no taller than a cell.
    EXPECT_GE(atlas.glyphAdvance, 5);
    EXPECT_LE(atlas.glyphAdvance, 9);
    EXPECT_GE(atlas.lineHeight, 12);
    EXPECT_LE(atlas.lineHeight, 16);
}

TEST(GlyphAtlas, PrintableAndSpanishLettersHaveInkAndTheRestIsEmpty)
{
    const GlyphAtlas& atlas = SystemAtlas();
    ASSERT_TRUE(atlas.ready);
    // The loop starts after the space, whose cell has to stay blank.
    for (char32_t c = U'!'; c <= U'~'; ++c) {
        EXPECT_GT(InkedPixels(atlas, GlyphCellOf(c)), 0) << static_cast<char>(c);
    }
    for (char32_t c : {U'á', U'é', U'í', U'ó', U'ú', U'ñ', U'¿', U'¡', U'ü', U'Ñ', U'\u2026', U'\u20AC'}) {
        EXPECT_GT(InkedPixels(atlas, GlyphCellOf(c)), 0) << "U+" << std::hex << static_cast<std::uint32_t>(c);
    }
    // Accented letters are their own glyphs, not copies of the plain ones.
    EXPECT_FALSE(CellsEqual(atlas, GlyphCellOf(U'á'), GlyphCellOf(U'a')));
    EXPECT_FALSE(CellsEqual(atlas, GlyphCellOf(U'ñ'), GlyphCellOf(U'n')));
    EXPECT_FALSE(CellsEqual(atlas, GlyphCellOf(U'¿'), GlyphCellOf(U'?')));
    EXPECT_EQ(InkedPixels(atlas, GlyphCellOf(U' ')), 0);
    EXPECT_EQ(InkedPixels(atlas, GlyphCellOf(0xA0)), 0);
    // The mapping ends at cell 208, so the cells from there up to the white one must hold no stray
    // pixels.
    for (int cell = 209; cell < kWhiteCell; ++cell) {
        EXPECT_EQ(InkedPixels(atlas, cell), 0) << cell;
    }
}

TEST(GlyphAtlas, GlyphsSitOnACommonBaseline)
{
    const GlyphAtlas& atlas = SystemAtlas();
    ASSERT_TRUE(atlas.ready);
    // The bottom ink row of a letter without a descender, counted from the cell top.
    const auto lowestInkRow = [&atlas](char32_t c) {
        const int cell = GlyphCellOf(c);
        int lowest = -1;
        for (int y = 0; y < kGlyphCellSize; ++y) {
            for (int x = 0; x < kGlyphCellSize; ++x) {
                // The threshold ignores faint antialiased edges that could push the result a row
                // down.
                if (PixelAt(atlas, kGlyphCellSize * (cell % 16) + x, kGlyphCellSize * (cell / 16) + y) > 128) {
                    lowest = y;
                }
            }
        }
        return lowest;
    };
    const int baseline = lowestInkRow(U'x');
    EXPECT_GT(baseline, 4);
    EXPECT_LT(baseline, atlas.lineHeight);
    for (char32_t c : {U'A', U'H', U'0', U'm', U'é'}) {
        // One row of play allows for round shapes such as 0, which may dip slightly below flat
        // ones.
        EXPECT_NEAR(lowestInkRow(c), baseline, 1) << static_cast<std::uint32_t>(c);
    }
    EXPECT_GT(lowestInkRow(U'g'), baseline);
}

TEST(GlyphAtlas, AFontThatCannotBeOpenedLeavesTheDefaults)
{
    testing_support::TempFolder folder;
    const std::string notAFont = folder.File("fuente.ttf");
    ASSERT_TRUE(testing_support::WriteBytes(notAFont, "esto no es una fuente"));
    for (const std::string& path : {folder.File("no_existe.ttf"), notAFont, std::string()}) {
        auto atlas = std::make_unique<GlyphAtlas>();
        EXPECT_FALSE(BuildGlyphAtlasFromFont(*atlas, path)) << path;
        // Defaults must survive a failed build, because text layout can still read the advance and
        // line height.
        ExpectUntouchedDefaults(*atlas);
    }
}

}  // namespace
