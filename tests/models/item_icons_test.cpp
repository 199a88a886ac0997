/*
 * Checks how a voxel model becomes a small square icon and how that icon is drawn. The tests
 * rasterize small hand-built models into lists of coloured rectangles, paint those lists back into
 * a pixel grid, and judge the picture by where its colours lie. The drawing tests instead build an
 * icon into a table, draw it into a batch, and compare the batch's quads one by one with the
 * stored rectangles. Rows count downward from the top throughout, so a larger y is lower in the
 * icon.
 */
#include "models/item_icons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "library_fixtures.h"
#include "render/ui_batch.h"

namespace {

using library_test::SolidModel;

// Colours are packed with red in the lowest byte, then green, blue and alpha on top. The outline
// is therefore a near-black with alpha 0xE0 (224), while kRed and kBlue each have a single channel
// at 224 and are opaque.
constexpr std::uint32_t kOutline = 0xE0140F0Cu;
constexpr std::uint32_t kRed = 0xFF0000E0u;
constexpr std::uint32_t kBlue = 0xFFE00000u;

// The grid the rectangles cover, 0 where none does; fails when two rectangles overlap.
std::vector<std::uint32_t> Paint(const std::vector<IconRect>& rects, int grid)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(grid * grid), 0);
    for (const IconRect& r : rects) {
        EXPECT_LE(r.x + r.width, grid);
        EXPECT_LE(r.y + r.height, grid);
        // The expectations above record a failure without stopping, so the loop bounds also stop
        // at the grid edge to keep a rectangle that is too large from writing past the pixels.
        for (int y = r.y; y < r.y + r.height && y < grid; ++y) {
            for (int x = r.x; x < r.x + r.width && x < grid; ++x) {
                // Colour 0 marks an unpainted cell, so an overlap is noticed only because painted
                // rectangles carry a nonzero colour.
                EXPECT_EQ(pixels[static_cast<std::size_t>(y * grid + x)], 0u) << "overlap at " << x << ", " << y;
                pixels[static_cast<std::size_t>(y * grid + x)] = r.color;
            }
        }
    }
    return pixels;
}

struct Centroid {
    double x = 0;
    double y = 0;
    int count = 0;
};

// Channels of a pixel where red (blue) dominates: the lit shade of a red (blue) voxel.
bool IsReddish(std::uint32_t p) { return (p & 255u) > 100u && ((p >> 16) & 255u) < 40u; }
// The limits leave room for shading: a channel of 224 at half brightness is still 112, above 100.
// A grey has equal red and blue, so it can't be above 100 in one and below 40 in the other and
// passes neither test.
bool IsBluish(std::uint32_t p) { return ((p >> 16) & 255u) > 100u && (p & 255u) < 40u; }

// Averages the cell positions that pass the test, skipping empty and outline cells. With no match
// the centre stays at 0, 0, which looks like a real position, so callers assert that count is
// above zero before using it.
Centroid CentroidWhere(const std::vector<std::uint32_t>& pixels, int grid, bool (*test)(std::uint32_t))
{
    Centroid c;
    for (int y = 0; y < grid; ++y) {
        for (int x = 0; x < grid; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y * grid + x)];
            if (p != 0 && p != kOutline && test(p)) {
                c.x += x;
                c.y += y;
                ++c.count;
            }
        }
    }
    if (c.count > 0) {
        c.x /= c.count;
        c.y /= c.count;
    }
    return c;
}

TEST(ItemIcons, AModelWithoutAFilledVoxelHasNoIcon)
{
    ItemIconTable table;
    // Building at indexes 3 and 5 must grow the table to six entries; the ones in between that
    // were never built must be as invalid and empty as these two.
    BuildItemIcon(table, 3, VoxelModel{}, 0, true);
    // Palette index 0 means an empty voxel, so this model has a size but nothing filled.
    BuildItemIcon(table, 5, SolidModel(4, 4, 4, 0, kRed), 0, true);
    ASSERT_EQ(table.icons.size(), 6u);
    for (const ItemIcon& icon : table.icons) {
        EXPECT_FALSE(icon.valid);
        EXPECT_TRUE(icon.rects32.empty());
        EXPECT_TRUE(icon.rects16.empty());
    }
    UiBatch batch;
    EXPECT_FALSE(DrawItemIcon(table, batch, 5, 0, 0, 32, 255));
    // Index 9 lies past the six entries and must be refused just like an invalid icon.
    EXPECT_FALSE(DrawItemIcon(table, batch, 9, 0, 0, 32, 255));
    EXPECT_TRUE(batch.vertices.empty());

    // Starts with one stale rectangle, so an early return that left the list alone would show.
    std::vector<IconRect> out{{1, 1, 1, 1, 1}};
    RasterizeModelIcon(VoxelModel{}, 0, true, 32, out);
    EXPECT_TRUE(out.empty()) << "the list is cleared first";
}

// A long thin model, its tip (z 19) red and its base (z 0) blue.
VoxelModel Stick()
{
    // The body uses palette entry 1 in grey, which neither colour test accepts, so only the two
    // end layers are counted.
    VoxelModel model = SolidModel(3, 3, 20, 1, 0xFF808080u);
    model.palette[2] = kRed;
    model.palette[3] = kBlue;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            model.SetVoxel(x, y, 19, 2);
            model.SetVoxel(x, y, 0, 3);
        }
    }
    return model;
}

TEST(ItemIcons, ALongModelLiesFromLowerLeftToUpperRightWithTheChosenEndUp)
{
    for (int grid : {16, 32}) {
        for (bool tipUp : {true, false}) {
            SCOPED_TRACE(testing::Message() << grid << (tipUp ? " tip up" : " tip down"));
            std::vector<IconRect> automatic;
            std::vector<IconRect> diagonal;
            RasterizeModelIcon(Stick(), kIconViewAutomatic, tipUp, grid, automatic);
            RasterizeModelIcon(Stick(), kIconViewDiagonal, tipUp, grid, diagonal);
            ASSERT_FALSE(automatic.empty());
            const std::vector<std::uint32_t> pixels = Paint(automatic, grid);
            EXPECT_EQ(pixels, Paint(diagonal, grid)) << "mode 0 takes the diagonal view";
            const Centroid red = CentroidWhere(pixels, grid, IsReddish);
            const Centroid blue = CentroidWhere(pixels, grid, IsBluish);
            ASSERT_GT(red.count, 0);
            ASSERT_GT(blue.count, 0);
            // tipUp decides which end is on top, but the upper end must be to the right either
            // way. The 0.4 share asks for more than 12.8 cells of separation at grid 32 and 6.4 at
            // grid 16, on both axes.
            const Centroid& upper = tipUp ? red : blue;
            const Centroid& lower = tipUp ? blue : red;
            EXPECT_GT(upper.x - lower.x, grid * 0.4);
            EXPECT_GT(lower.y - upper.y, grid * 0.4);
        }
    }
}

TEST(ItemIcons, APlateIsSeenFromAboveWithItsFrontTowardTheBottomEdge)
{
    VoxelModel plate = SolidModel(10, 2, 10, 1, 0xFF808080u);
    plate.palette[2] = kRed;
    plate.palette[3] = kBlue;
    for (int x = 0; x < 10; ++x) {
        // Only the top layer (y 1) is coloured, so the colours can be found only if the view shows
        // the upper side.
        plate.SetVoxel(x, 1, 9, 2);  // front row
        plate.SetVoxel(x, 1, 0, 3);  // back row
    }
    std::vector<IconRect> automatic;
    std::vector<IconRect> flat;
    RasterizeModelIcon(plate, kIconViewAutomatic, true, 32, automatic);
    RasterizeModelIcon(plate, kIconViewFlat, true, 32, flat);
    const std::vector<std::uint32_t> pixels = Paint(automatic, 32);
    EXPECT_EQ(pixels, Paint(flat, 32)) << "mode 0 takes the flat view";
    const Centroid front = CentroidWhere(pixels, 32, IsReddish);
    const Centroid back = CentroidWhere(pixels, 32, IsBluish);
    ASSERT_GT(front.count, 0);
    ASSERT_GT(back.count, 0);
    // The rows must lie more than 15 of the 32 cells apart with the front one lower; the
    // near-equal x below rules out a turned or slanted plate.
    EXPECT_GT(front.y - back.y, 15.0);
    EXPECT_NEAR(front.x, back.x, 1.0);
}

TEST(ItemIcons, ASingleVoxelFillsTheGridLessTheOutlineMarginCentredAndOutlined)
{
    for (int grid : {16, 32}) {
        SCOPED_TRACE(grid);
        std::vector<IconRect> rects;
        RasterizeModelIcon(SolidModel(1, 1, 1, 1, 0xFF808080u), kIconViewAutomatic, true, grid, rects);
        std::vector<IconRect> threeQuarter;
        RasterizeModelIcon(SolidModel(1, 1, 1, 1, 0xFF808080u), 9, true, grid, threeQuarter);  // acts as mode 1
        const std::vector<std::uint32_t> pixels = Paint(rects, grid);
        EXPECT_EQ(pixels, Paint(threeQuarter, grid));
        int minX = grid, maxX = -1, minY = grid, maxY = -1;
        for (int y = 0; y < grid; ++y) {
            for (int x = 0; x < grid; ++x) {
                const std::uint32_t p = pixels[static_cast<std::size_t>(y * grid + x)];
                if (p == 0 || p == kOutline)
                    continue;
                // Tracks the bounds of the faces alone, without the outline, since the size and
                // centring checks below concern the model itself.
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
        const int width = maxX - minX + 1;
        const int height = maxY - minY + 1;
        // One outline cell on each side leaves at most grid - 2, which is 30 at grid 32 and 14 at
        // grid 16. The lower limit allows one more cell to be lost.
        EXPECT_GE(std::max(width, height), grid - 3);
        EXPECT_LE(std::max(width, height), grid - 2);
        // Compares the free cells on both sides: minX 1 and maxX 30 at grid 32 leave 1 and 1. A
        // difference of one is allowed because an odd remainder can't be split evenly.
        EXPECT_LE(std::abs(minX - (grid - 1 - maxX)), 1) << "centred across";
        EXPECT_LE(std::abs(minY - (grid - 1 - maxY)), 1) << "centred down";
        // The outline closes the picture on every side.
        const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * grid + x)]; };
        // The scans inward from both edges stop only at a painted cell, so they depend on each row
        // from minY to maxY having one.
        for (int y = minY; y <= maxY; ++y) {
            int left = 0;
            while (at(left, y) == 0) ++left;
            int right = grid - 1;
            while (at(right, y) == 0) --right;
            EXPECT_EQ(at(left, y), kOutline) << y;
            EXPECT_EQ(at(right, y), kOutline) << y;
        }
        // Only columns whose face reaches the topmost or lowest row are checked here. Reading one
        // row beyond needs the free cell that the outline margin leaves.
        for (int x = minX; x <= maxX; ++x) {
            if (at(x, minY) != 0 && at(x, minY) != kOutline) {
                EXPECT_EQ(at(x, minY - 1), kOutline) << x;
            }
            if (at(x, maxY) != 0 && at(x, maxY) != kOutline) {
                EXPECT_EQ(at(x, maxY + 1), kOutline) << x;
            }
        }
    }
}

TEST(ItemIcons, EmissionKeepsFacesBrightAndPaletteAlphaZeroIsOpaque)
{
    struct Case {
        std::uint8_t emission;
        double floor;  // the least share of the colour any face keeps
    };
    // With emission 128 the red of 200 may fall no lower than 159.5 after the half-step rounding
    // allowance. With 255 the limits are 199.5 and 200, so red must stay exactly 200.
    for (const Case c : {Case{0, 0.5}, Case{128, 0.8}, Case{255, 1.0}}) {
        SCOPED_TRACE(static_cast<int>(c.emission));
        // The colour is packed with alpha 0 on purpose, yet each face rectangle must come out with
        // alpha 255.
        VoxelModel model = SolidModel(3, 3, 3, 1, PackRgba(200, 100, 50, 0));
        model.materials[1] = c.emission;
        std::vector<IconRect> rects;
        RasterizeModelIcon(model, kIconViewThreeQuarter, true, 32, rects);
        ASSERT_FALSE(rects.empty());
        int faces = 0;
        for (const IconRect& r : rects) {
            if (r.color == kOutline)
                continue;
            ++faces;
            EXPECT_EQ(r.color >> 24, 255u);
            EXPECT_GE(static_cast<double>(r.color & 255u), 200 * c.floor - 0.5);
            EXPECT_GE(static_cast<double>((r.color >> 8) & 255u), 100 * c.floor - 0.5);
            EXPECT_LE(r.color & 255u, 200u);
        }
        EXPECT_GT(faces, 0);
    }
}

TEST(ItemIcons, RowsOfEqualRunsMergeIntoOneRectangle)
{
    // An emissive cube seen flat is one uniform square: one rectangle inside its outline.
    VoxelModel model = SolidModel(8, 8, 1, 1, kRed);
    model.materials[1] = 255;
    std::vector<IconRect> rects;
    RasterizeModelIcon(model, kIconViewFlat, true, 32, rects);
    std::size_t face = 0;
    int faceRects = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].color != kOutline) {
            face = i;
            ++faceRects;
        }
    }
    // Guards the index below: without a face rectangle, face would still be 0 and point at an
    // outline rectangle or past an empty list.
    ASSERT_GE(faceRects, 1);
    EXPECT_LE(faceRects, 3) << "the face and at most a sliver of a side";
    EXPECT_GE(rects[face].height, 20);
    // No rectangle continues straight below another of the same run: those would have merged.
    for (const IconRect& a : rects) {
        for (const IconRect& b : rects) {
            // Comparing a rectangle with itself is harmless, as its y can't equal its own lower
            // edge while its height is above zero.
            EXPECT_FALSE(a.x == b.x && a.width == b.width && a.color == b.color && b.y == a.y + a.height);
        }
    }
    // A merged rectangle grows downward but keeps its place in the list, so the starting rows
    // never decrease; equal rows are allowed for runs side by side.
    EXPECT_TRUE(std::is_sorted(rects.begin(), rects.end(),
                               [](const IconRect& a, const IconRect& b) { return a.y < b.y; }))
        << "rectangles stay in the order they were started";
}

struct DrawnQuad {
    float x, y, w, h;
    std::uint32_t color;
};

// Takes four vertices per quad, with the first and third as opposite corners, and repacks the
// first corner's colour in the IconRect byte order so the two can be compared directly.
std::vector<DrawnQuad> Quads(const UiBatch& batch)
{
    std::vector<DrawnQuad> quads;
    for (std::size_t i = 0; i + 3 < batch.vertices.size(); i += 4) {
        const UiVertex& a = batch.vertices[i];
        const UiVertex& c = batch.vertices[i + 2];
        EXPECT_FLOAT_EQ(a.u, kWhiteTexel);
        quads.push_back({a.x, a.y, c.x - a.x, c.y - a.y,
                         static_cast<std::uint32_t>(a.r) | (static_cast<std::uint32_t>(a.g) << 8) |
                             (static_cast<std::uint32_t>(a.b) << 16) | (static_cast<std::uint32_t>(a.a) << 24)});
    }
    return quads;
}

TEST(ItemIcons, DrawingPicksTheListAndScaleBySizeAndSitsOnWholePixels)
{
    ItemIconTable table;
    BuildItemIcon(table, 2, SolidModel(2, 2, 2, 1, kRed), kIconViewAutomatic, true);
    ASSERT_TRUE(table.icons[2].valid);
    struct Case {
        float size;
        bool large;
        float scale;
        float origin;  // from the square's corner at (10.3, 20.3)
    };
    // Sizes from 32 up use the 32 list, smaller ones the 16 list. From 16 up the scale is a whole
    // number and the rest is split: 40 draws at scale 1 with (40 - 32) / 2 = 4 of margin, and 31
    // gives (31 - 16) / 2 = 7.5. Below 16 the icon shrinks to fit, so 8 gives 0.5.
    const Case cases[] = {
        {40, true, 1.0f, 4.0f}, {64, true, 2.0f, 0.0f}, {20, false, 1.0f, 2.0f},
        {8, false, 0.5f, 0.0f}, {32, true, 1.0f, 0.0f}, {31, false, 1.0f, 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        UiBatch batch;
        ASSERT_TRUE(DrawItemIcon(table, batch, 2, 10.3f, 20.3f, c.size, 255));
        const std::vector<IconRect>& rects = c.large ? table.icons[2].rects32 : table.icons[2].rects16;
        const std::vector<DrawnQuad> quads = Quads(batch);
        ASSERT_EQ(quads.size(), rects.size());
        // The corner is rounded to a whole pixel after the margin is added: for size 31, 10.3 +
        // 7.5 + 0.5 = 18.3 gives 18. Only this origin is sure to be whole; at scale 0.5 a
        // rectangle's edges may fall between pixels.
        const float x0 = std::floor(10.3f + c.origin + 0.5f);
        const float y0 = std::floor(20.3f + c.origin + 0.5f);
        for (std::size_t i = 0; i < rects.size(); ++i) {
            EXPECT_FLOAT_EQ(quads[i].x, x0 + rects[i].x * c.scale);
            EXPECT_FLOAT_EQ(quads[i].y, y0 + rects[i].y * c.scale);
            EXPECT_FLOAT_EQ(quads[i].w, rects[i].width * c.scale);
            EXPECT_FLOAT_EQ(quads[i].h, rects[i].height * c.scale);
            EXPECT_EQ(quads[i].color, rects[i].color);
        }
    }
}

TEST(ItemIcons, AlphaFadesEachRectangleInWholeNumbers)
{
    ItemIconTable table;
    BuildItemIcon(table, 0, SolidModel(2, 2, 2, 1, kRed), kIconViewAutomatic, true);
    UiBatch batch;
    ASSERT_TRUE(DrawItemIcon(table, batch, 0, 0, 0, 32, 128));
    const std::vector<DrawnQuad> quads = Quads(batch);
    const std::vector<IconRect>& rects = table.icons[0].rects32;
    ASSERT_EQ(quads.size(), rects.size());
    bool sawOutline = false;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // Fading changes alpha alone; the colour channels are not multiplied by it.
        EXPECT_EQ(quads[i].color & 0x00FFFFFFu, rects[i].color & 0x00FFFFFFu);
        EXPECT_EQ(quads[i].color >> 24, ((rects[i].color >> 24) * 128u) / 255u);
        if (rects[i].color == kOutline) {
            sawOutline = true;
            // The division drops the fraction: 224 * 128 / 255 = 112.4 becomes 112, while an
            // opaque face gets exactly 128.
            EXPECT_EQ(quads[i].color >> 24, 112u);
        }
    }
    // Without this the fixed outline value above could go unchecked if no outline were drawn.
    EXPECT_TRUE(sawOutline);
}

}  // namespace
